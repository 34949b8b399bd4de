// The tab "Edit - Track Data": the user marks tracks of one style in a list, and edits them in bulk.
// [user-interface thread]
#pragma once

#include "Durnival/ui/MidiDragDrop.h"
#include "Durnival/ui/controls/StyleChooser.h"
#include "Durnival/ui/controls/TrackList.h"
#include "Durnival/ui/editing/TrackCommands.h"
#include "Durnival/ui/tabs/EditorTab.h"
#include "Durnival/ui/tabs/StyleTrackFields.h"

class CStyletracks final : public EditorTab {
public:
    explicit CStyletracks(EditorPage& page);

    void RefreshStyleList();

    /// Rebuilds the track list if it shows this style, which is any library member and only good for comparing.
    void StyleChanged(const StyleDat* style);

    // The commands of the page's second menu. Without a current style they do nothing. [no lock held]
    void SortTracks(TrackOrder less);
    void ConsolidateVariations();

private:
    enum class Fill { kRebuild, kUpdate };

    void OnInitDialog() override;
    void OnCommand(int id, int code) override;
    ui::Answer OnNotify(NMHDR& header) override;
    ui::Answer OnMessage(const ui::Message& message) override;

    // What is shown: StyleTracksTab.cpp
    void OnSelectStyle();
    void ShowCurrentStyle();
    void FillTrackList(Fill fill);
    void EnableControls() const;
    void ClearFields();
    std::optional<StyleKind> CurrentKind() const;
    std::vector<TrackId> getMarkedStyleTracks() const;

    // What the buttons do: StyleTracksEditing.cpp
    void OnButton(int id);
    void OnSet(TrackField field);
    void OnChordsFromList();
    void OnDeleteTracks();
    void OnImportReplace();
    void OnImportAppend();
    void OnDropTracks();
    TrackSelection Selection() const;
    void EditCurrentStyle(Fill fill, const std::function<void(StyleDat&)>& edit);
    /// Ends every command: shows a changed style with these tracks marked, and tells the page.
    void Finish(const TrackSelection& selection, bool changed, Fill fill, std::span<const TrackId> toMark = {});

    StyleChooser styles_;
    TrackList list_;
    StyleTrackFields fields_{*this};
    com::Ptr<CMidiDragDrop> dropTarget_ = com::Make<CMidiDragDrop>();
};
