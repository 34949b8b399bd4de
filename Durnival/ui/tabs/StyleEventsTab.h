// The tab "Edit - Event Data": the events of one track, in a grid. [user-interface thread]
#pragma once

#include "Durnival/ui/MidiDragDrop.h"
#include "Durnival/ui/controls/StyleChooser.h"
#include "Durnival/ui/editing/EventSheet.h"
#include "Durnival/ui/tabs/EditorTab.h"
#include "platform/ui/Grid.h"

class CStyleEvents final : public EditorTab {
public:
    explicit CStyleEvents(EditorPage& page);

    void RebuildStyleList();

    /// Rebuilds the track list if the tab shows `style`, which is only good for comparing.
    void StyleChanged(const StyleDat* style);

private:
    /// Returns whether it has changed anything. [lock held]
    using TrackChange = std::function<bool(StyleDat&, StyleTrack&)>;

    // StyleEventsTab.cpp: what is shown.
    void OnInitDialog() override;
    void OnCommand(int id, int code) override;
    ui::Answer OnNotify(NMHDR& header) override;
    ui::Answer OnMessage(const ui::Message& message) override;
    void SelectStyle();
    void SelectTrack();
    void RebuildTrackList();
    void ShowTrack();
    /// Null when none is chosen, or it has been deleted. Safe to use for as long as the caller holds the lock.
    StyleTrack* CurrentTrack() const;

    // StyleEventsEditing.cpp
    void OnCellEdited(const ui::GridEdit& edit);
    void InsertEvents();
    void DeleteEvents();
    void NewEvent();
    void CopyEvents();
    void CopyTrack();
    void OnDrop();
    /// Changes the current track, shows it and tells the page; or shows that another page has deleted it.
    void Edit(const TrackChange& change);
    void AnnounceEvents() const;
    /// Tells the user when there is none.
    bool RequireTrack();
    std::optional<Tick> AskTime(const char* prompt, Tick proposal);
    std::optional<Tick> FirstSelectedTime() const;
    EventSheet::Keys SelectedKeys() const { return sheet_.KeysOf(grid_.SelectedRows()); }

    StyleChooser styles_;
    TrackId track_{};
    std::vector<TrackId> listedTracks_;
    EventSheet sheet_;  ///< the grid is refilled after each change of it, before any message is handled
    ui::CGridCtrl grid_;
    com::Ptr<CMidiDragDrop> dropTarget_ = com::Make<CMidiDragDrop>();
};
