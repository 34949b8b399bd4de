// The buttons of the tab "Arrangement". The rows may be refilled while one waits for the user, so each takes the ids of
// its events first.
#include "Durnival/data/stored/FailureReport.h"
#include "Durnival/data/stored/RecordFiles.h"
#include "Durnival/ui/dialogs/InputTime.h"
#include "Durnival/ui/dialogs/RemoteOptions.h"
#include "Durnival/ui/tabs/ArrangementTab.h"
#include "Durnival/ui/tabs/ArrangementTabIds.h"

// Each entry pairs a control and a notification code with its handler; entries without a code wait
// for a click. The list of tracks uses CBN_SELENDOK, so that only a confirmed choice switches the
// arrangement. Without a filter no command runs.
void CArrangement::OnCommand(int id, int code) {
    static constexpr struct {
        int id;
        void (CArrangement::*run)(CDurnival&);
        int code = BN_CLICKED;
    } kCommands[]{
        {IDC_ARR_TRACK, &CArrangement::OnSelectArrangement, CBN_SELENDOK},
        {IDC_ARR_SHARED_OPTIONS, &CArrangement::OnSharedOptions},
        {IDC_ARR_INSERT, &CArrangement::OnInsertNew},
        {IDC_ARR_DELETE, &CArrangement::OnDelete},
        {IDC_ARR_MOVE, &CArrangement::OnMove},
        {IDC_ARR_DUPLICATE, &CArrangement::OnDuplicate},
        {IDC_ARR_COPY, &CArrangement::OnCopy},
        {IDC_ARR_PASTE, &CArrangement::OnPaste},
        {IDC_ARR_STYLE_TEST, &CArrangement::OnStyleTest},
        {IDC_ARR_LOAD, &CArrangement::OnLoadArr},
        {IDC_ARR_SAVE, &CArrangement::OnSaveArr},
        {IDC_ARR_SKIP, &CArrangement::OnSkipSwitch},
    };
    const com::Ptr<CDurnival> filter = Filter();
    for (const auto& command : kCommands) {
        if (filter && command.id == id && command.code == code) return (this->*command.run)(*filter);
    }
}

// Does not refresh the rows itself, unlike the commands that edit events; the posted message takes
// care of that.
void CArrangement::OnSelectArrangement(CDurnival& filter) {
    SelectArrangement(filter, Combo(IDC_ARR_TRACK).Selection());
    PostToPage(UWM_ARRANGEMENT_CHANGED);
}

void CArrangement::OnSharedOptions(CDurnival& filter) {
    if (!IsSharedTrack(rows_.Track())) return;
    // Shared arrangements are numbered after the local ones. Track `kLocalTrackCount` + 2 has
    // index 2 here and appears as number 3 in the dialog.
    const int shared = rows_.Track() - kLocalTrackCount;
    CRemoteOptions dialog;
    dialog.number = shared + 1;
    {
        // The lock covers only the copying of the mask. Held during the dialog, it would block
        // every other user of the lock until the user answers.
        const ArrangerLock lock;
        dialog.mask = Libraries().SharedArrangementMask[shared];
    }
    if (!dialog.DoModal(Handle())) return;
    {
        const ArrangerLock lock;
        // The filter may have changed to a local arrangement while the dialog was open, and the
        // new mask is then dropped. `shared` remains the index for which the dialog was opened.
        if (IsSharedTrack(filter.State().currentTrack)) Libraries().SharedArrangementMask[shared] = dialog.mask;
    }
    Edited();
}

void CArrangement::OnInsertNew(CDurnival& filter) {
    // Proposes the time of the first selected event, or 0 when nothing is selected.
    const Tick proposed = FirstSelectedTime(filter).value_or(0);
    const std::optional<Tick> time = AskTime("Time of new event", proposed, HostTimeInfo(filter), Handle());
    if (!time) return;
    InsertNewEvent(filter, *time);
    EditedByButton();
}

void CArrangement::OnDelete(CDurnival& filter) {
    DeleteEvents(filter, SelectedEvents());
    EditedByButton();
}

void CArrangement::OnMove(CDurnival& filter) {
    const std::vector<ArrangementEventId> events = SelectedEvents();
    // Gives nothing both without a selection and after a cancelled question, so one test covers
    // the two. `OnDuplicate` relies on the same.
    const auto offset = AskOffsetOfSelection(filter, "New time of first event", "Select events to move first");
    if (!offset) return;
    MoveEvents(filter, events, *offset);
    EditedByButton();
}

void CArrangement::OnDuplicate(CDurnival& filter) {
    const std::vector<ArrangementEventId> events = SelectedEvents();
    const auto offset =
        AskOffsetOfSelection(filter, "Time of first duplicated event", "Select events for duplication first");
    if (!offset) return;
    DuplicateEvents(filter, events, *offset);
    EditedByButton();
}

void CArrangement::OnCopy(CDurnival& filter) {
    clipboard_.Copy(filter, SelectedEvents());
}

void CArrangement::OnPaste(CDurnival& filter) {
    const std::optional<Tick> proposed = clipboard_.FirstTime(filter);
    // An empty clipboard has no first time, so no question is asked. It leaves by the same way as
    // a cancelled one.
    const auto offset = proposed ? AskOffset(filter, "Time of first event", *proposed) : std::nullopt;
    if (!offset) return;
    clipboard_.Paste(filter, *offset);
    EditedByButton();
}

void CArrangement::OnStyleTest(CDurnival& filter) {
    const char* question = "Are you sure to insert variation events\nfor all available style variations?";
    if (!platform::AskYesNo(question, "Style Test", platform::Icon::Question, Handle())) return;
    // Uses `Edited` and not `EditedByButton`, so the focus is not cleared here.
    if (InsertStyleTest(filter)) Edited();
}

// `genHidden` runs only if loading did not throw. The rows are refreshed even after a failure, so
// that the grid shows whatever the state holds by then.
void CArrangement::OnLoadArr(CDurnival& filter) {
    const auto path = platform::AskFileToOpen(ArrangementFileDialog(Handle()));
    if (!path) return;
    try {
        LoadArrangementFile(*path, filter.State());
        filter.genHidden();
    } catch (...) {
        ReportFailure("Severe Error (OnLoadArr)", Handle());
    }
    Edited();
}

// Saving leaves the events as they are, so there is no refresh.
void CArrangement::OnSaveArr(CDurnival& filter) {
    const auto path = platform::AskFileToSave(ArrangementFileDialog(Handle()));
    if (!path) return;
    try {
        SaveArrangementFile(*path, filter.State(), HostResolution(filter));
    } catch (...) {
        ReportFailure("Severe Error (OnSaveArr)", Handle());
    }
}

void CArrangement::OnSkipSwitch(CDurnival& filter) {
    filter.SetSkipSwitch(Item(IDC_ARR_SKIP).IsChecked());
}

// The first of the selected rows sets the time, which is computed at the host's resolution, so it
// can be compared with what the user enters in `AskTime`.
std::optional<Tick> CArrangement::FirstSelectedTime(const CDurnival& filter) const {
    const std::vector<int> selected = grid_.SelectedRows();
    if (selected.empty()) return std::nullopt;
    return rows_[selected.front()].event.GetTimeAt(HostResolution(filter));
}

// The first time is widened to 64 bits before subtracting, since the result may be negative. With
// 960 proposed, an answer of 1440 gives 480 and an answer of 480 gives -480.
std::optional<std::int64_t> CArrangement::AskOffset(const CDurnival& filter, const char* prompt, Tick proposed) const {
    const std::optional<Tick> time = AskTime(prompt, proposed, HostTimeInfo(filter), Handle());
    return time ? std::optional{std::int64_t{*time} - proposed} : std::nullopt;
}

// Only a missing selection is explained to the user; cancelling the question stays silent.
std::optional<std::int64_t> CArrangement::AskOffsetOfSelection(const CDurnival& filter, const char* prompt,
                                                               const char* noSelection) const {
    if (const std::optional<Tick> first = FirstSelectedTime(filter)) return AskOffset(filter, prompt, *first);
    platform::ShowMessage(noSelection, "Error", platform::Icon::None, Handle());
    return std::nullopt;
}

// Clears the focus after the refresh, whereas edits made in the grid itself set it to a cell.
void CArrangement::EditedByButton() {
    Edited();
    Focus({});
}
