// The tab "Arrangement": one of the filter's 32 arrangements, with a row for each event. [user-interface thread]
#pragma once

#include "Durnival/ui/MidiDragDrop.h"
#include "Durnival/ui/editing/ArrangementCommands.h"
#include "Durnival/ui/tabs/EditorTab.h"
#include "platform/ui/Grid.h"

class CArrangement final : public EditorTab {
public:
    explicit CArrangement(EditorPage& page);

    /// The libraries have changed, or the filter is another: the lists of choices, then the rows.
    void RefreshAll();
    /// Focus, selection and an open editor stay with their events.
    void RefreshRows();

    /// Scrolls to the chord that has just been played live.
    void ShowLiveChord(Tick time);

private:
    // ArrangementTab.cpp: the window and its grid.
    void OnInitDialog() override;
    ui::Answer OnNotify(NMHDR& header) override;
    ui::Answer OnMessage(const ui::Message& message) override;
    void OnEditEnded(CDurnival& filter, const ui::GridEdit& edit);
    void OnInsertKey(CDurnival& filter, ui::CellId cell);
    void OnDeleteKey(CDurnival& filter, ui::CellId cell);
    void ShowTrack();
    void ShowTitles();
    /// Shows the rows at once, and has the page share them.
    void Edited();
    void Focus(ui::CellId cell);
    std::vector<ArrangementEventId> SelectedEvents() const { return rows_.IdsOf(grid_.SelectedRows()); }

    // ArrangementTabCommands.cpp: the buttons.
    void OnCommand(int id, int code) override;
    void OnSelectArrangement(CDurnival& filter);
    void OnSharedOptions(CDurnival& filter);
    void OnInsertNew(CDurnival& filter);
    void OnDelete(CDurnival& filter);
    void OnMove(CDurnival& filter);
    void OnDuplicate(CDurnival& filter);
    void OnCopy(CDurnival& filter);
    void OnPaste(CDurnival& filter);
    void OnStyleTest(CDurnival& filter);
    void OnLoadArr(CDurnival& filter);
    void OnSaveArr(CDurnival& filter);
    void OnSkipSwitch(CDurnival& filter);
    std::optional<Tick> FirstSelectedTime(const CDurnival& filter) const;
    /// How far the answer lies from `proposed`.
    std::optional<std::int64_t> AskOffset(const CDurnival& filter, const char* prompt, Tick proposed) const;
    std::optional<std::int64_t> AskOffsetOfSelection(const CDurnival& filter, const char* prompt,
                                                     const char* noSelection) const;
    void EditedByButton();

    ArrangementRows rows_;
    ui::CGridCtrl grid_;
    int shownTrack_ = -1;
    std::optional<ArrangementEventType> titledType_;
    ArrangementClipboard clipboard_;
    com::Ptr<CMidiDragDrop> dropTarget_ = com::Make<CMidiDragDrop>();
};
