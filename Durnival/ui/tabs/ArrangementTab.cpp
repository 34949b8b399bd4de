/*
 * Shows the filter's current arrangement in a grid and carries out the edits made there. An edit
 * changes the filter first; `Edited` then reads the rows again and informs the page, and `Focus`
 * puts the cursor where it belongs. The grid's cells, the track list and the column titles all
 * draw on `rows_`, so a row number or reference taken before a refresh may no longer fit after it.
 */
#include "Durnival/ui/tabs/ArrangementTab.h"

#include "Durnival/ui/editing/ArrangementFields.h"
#include "Durnival/ui/tabs/ArrangementCells.h"
#include "Durnival/ui/tabs/ArrangementTabIds.h"
#include "platform/Prompts.h"
#include "shared/Text.h"

namespace {

using enum ui::Alignment;

// The untitled columns mean something different for each event type, and `ShowTitles` names them
// after the focused event.
constexpr ui::GridColumn kColumns[kArrangementColumnCount]{
    {"Nr.", 40, kCenter}, {"Time", 80, kCenter}, {"Type", 100, kCenter}, {"", 90}, {"", 90}, {"", 90}, {"", 90},
};

struct Refusal {
    ArrangementEventType type;
    const char* event;
    const char* caption;
};

constexpr Refusal kRefusals[]{
    {ArrangementEventType::StyleChange, "style change", "Error: No style loaded"},
    {ArrangementEventType::Arpeggiator, "arpeggio change", "Error: No arpeggios presets loaded"},
    {ArrangementEventType::Phrase, "phrase style change", "Error: No phrase styles loaded"},
};

// `type` must be listed in `kRefusals`, because the result of the search is dereferenced without a
// test.
void ExplainRefusal(ArrangementEventType type, HWND owner) {
    const Refusal& refusal = *std::ranges::find(kRefusals, type, &Refusal::type);
    platform::ShowMessage(Format("No style loaded.\n\nUnable to insert %s.", refusal.event), refusal.caption,
                          platform::Icon::Warning, owner);
}

}  // namespace

CArrangement::CArrangement(EditorPage& page) : EditorTab(IDD_ARRANGEMENT, page) {}

void CArrangement::OnInitDialog() {
    // The window is new, so what was shown in the last one no longer counts. Track -1 differs from
    // any real one and makes `ShowTrack` fill the controls, while an empty type matches the blank
    // titles of the new columns.
    shownTrack_ = -1;
    titledType_.reset();
    grid_.Attach(Item(IDC_ARR_GRID).Handle(), kColumns, [this](int row) { return ArrangementCells(rows_, row); });
    const ui::ComboBox tracks = Combo(IDC_ARR_TRACK);
    // Local arrangements come first, then the shared ones, so that the position in the list is the
    // track number used by `ShowTrack` and `OnSelectArrangement`.
    for (int number = 1; number <= kLocalTrackCount; ++number) tracks.Add(Format("Local arrangement %d", number));
    for (int number = 1; number <= kSharedTrackCount; ++number) tracks.Add(Format("Shared arrangement %d", number));
    dropTarget_->RegisterPage(Handle(), UWM_DROP_ARRANGEMENT);
    RefreshAll();
}

void CArrangement::RefreshAll() {
    // Starting from empty rows makes `Refresh` build the lists of choices anew as well.
    rows_ = {};
    RefreshRows();
}

void CArrangement::RefreshRows() {
    if (!Handle()) return;  // closed while a command waited for the user
    if (const com::Ptr<CDurnival> filter = Filter()) {
        rows_.Refresh(*filter);
        Item(IDC_ARR_SKIP).SetChecked(filter->SkipSwitch());
    } else {
        rows_ = {};
    }
    // The order matters: the titles depend on the focused row, which must already fit the new
    // rows, and `ShowTrack` may still clear the focus.
    grid_.Refill(rows_.Keys());
    ShowTrack();
    ShowTitles();
}

void CArrangement::ShowLiveChord(Tick time) {
    grid_.ShowRow(rows_.FirstRowFrom(time));
}

void CArrangement::ShowTrack() {
    // Only on a change: live chords bring refreshes while the user may be choosing from the list.
    if (std::exchange(shownTrack_, rows_.Track()) == rows_.Track()) return;
    Combo(IDC_ARR_TRACK).Select(shownTrack_);
    Item(IDC_ARR_SHARED_OPTIONS).Enable(IsSharedTrack(shownTrack_));
    // The old focus and scroll position belonged to another arrangement.
    grid_.SetFocusCell({});
    grid_.ShowRow(0);
}

// Without a focused cell the titles go blank. They are set only when the type differs from the one
// last titled, so moving between events of the same type costs nothing.
void CArrangement::ShowTitles() {
    const ui::CellId focus = grid_.FocusCell();
    const auto type = focus.IsValid() ? std::optional{rows_[focus.row].event.type} : std::nullopt;
    if (std::exchange(titledType_, type) == type) return;
    for (int column = kFirstPayloadColumn; column < kArrangementColumnCount; ++column) {
        grid_.SetColumnTitle(column, type ? TitleAt(*type, column) : "");
    }
}

void CArrangement::Edited() {
    RefreshRows();
    PostToPage(UWM_ARRANGEMENT_CHANGED, ARR_EDIT_LOCAL);
}

void CArrangement::Focus(ui::CellId cell) {
    // The window may have closed while a dialog of the running command was open.
    if (!Handle()) return;
    grid_.SetFocusCell(cell);
    ShowTitles();
}

ui::Answer CArrangement::OnMessage(const ui::Message& message) {
    if (message.id == WM_DESTROY) {
        // The grid is emptied first, since its callback reads `rows_`. The function then returns
        // an empty answer, because the message is not the drop message below.
        grid_.Refill({});
        rows_ = {};  // they hold the host's meter map
    }
    if (message.id != UWM_DROP_ARRANGEMENT) return {};
    if (const com::Ptr<CDurnival> filter = Filter()) {
        InsertDroppedEvents(*filter, *dropTarget_->Dropped());
        Edited();
    }
    return 0;
}

ui::Answer CArrangement::OnNotify(NMHDR& header) {
    const com::Ptr<CDurnival> filter = Filter();
    if (header.idFrom != IDC_ARR_GRID || !filter) return {};
    switch (header.code) {
    case ui::kGridFocusMoved:
        ShowTitles();
        return 0;
    case ui::kGridEditEnded:
        // The notification code tells which structure `header` really is, so each case must cast
        // to the type that belongs to its code.
        OnEditEnded(*filter, static_cast<const ui::GridEdit&>(header));
        return 0;
    case ui::kGridInsert:
        OnInsertKey(*filter, static_cast<const ui::GridNotification&>(header).cell);
        return 0;
    case ui::kGridDelete:
        OnDeleteKey(*filter, static_cast<const ui::GridNotification&>(header).cell);
        return 0;
    default:
        return {};
    }
}

void CArrangement::OnEditEnded(CDurnival& filter, const ui::GridEdit& edit) {
    if (edit.Cancelled()) return;
    // `row` refers into `rows_`, which `Edited` refreshes, so it must not be used after that call.
    // The field also has to be found from the type the event had before the edit.
    const ArrangementRows::Row& row = rows_[edit.cell.row];
    const ArrangementField field = FieldAt(row.event.type, edit.cell.column);
    const ArrangementEditResult result = EditArrangementEvent(filter, row.id, field, EntryOf(edit.value));
    Edited();
    // A new time may have moved the event to another row, so it is looked up by its key. The
    // message about a refusal comes last, when rows and focus are in order again.
    if (result.key) Focus({rows_.RowWith(*result.key, edit.cell.row), edit.cell.column});
    if (result.refusedType) ExplainRefusal(*result.refusedType, Handle());
}

void CArrangement::OnInsertKey(CDurnival& filter, ui::CellId cell) {
    // Read before the insertion. Only the first event of an empty arrangement takes the focus, on
    // its time; otherwise the focus is left to the refresh.
    const bool first = rows_.Count() == 0;
    InsertEventCopy(filter, cell.IsValid() ? std::optional{rows_[cell.row].id} : std::nullopt);
    Edited();
    if (first) Focus({0, kArrangementTimeColumn});
}

void CArrangement::OnDeleteKey(CDurnival& filter, ui::CellId cell) {
    // Taken before the deletion, as `Edited` changes the count. With 5 rows, the focus on row 4
    // and rows 2 to 4 deleted, the new focus is min(4, 3, 1) = 1, the last row left. Deleting the
    // only row gives -1.
    const int lastButOne = rows_.Count() - 2;
    DeleteEvents(filter, SelectedEvents());
    Edited();
    Focus({std::min({cell.row, lastButOne, rows_.Count() - 1}), cell.column});
}
