// What the keys, the buttons and a drop do on the tab "Edit - Event Data".
#include "Durnival/ui/dialogs/CopyQuestions.h"
#include "Durnival/ui/dialogs/InputTime.h"
#include "Durnival/ui/editing/TrackImport.h"
#include "Durnival/ui/tabs/StyleEventsTab.h"
#include "platform/Prompts.h"

namespace {

/// What the Insert key adds when nothing is selected.
MfxEvent InsertedNote() {
    return MakeNoteEvent(0, 0, 64, 100, 120);
}

}  // namespace

// A cancelled edit leaves the track alone. Otherwise the cell's column number is cast to
// EventColumn, so the grid's columns must stand in the order of that enum. SetField's result
// decides whether the page is told.
void CStyleEvents::OnCellEdited(const ui::GridEdit& edit) {
    if (edit.Cancelled()) return;
    Edit([&](StyleDat& style, StyleTrack& track) {
        return sheet_.SetField(style, track, edit.key, EventColumn(edit.cell.column), edit.value.number);
    });
    // A new time may have moved the row. After a click, though, the rows must stay under the pointer.
    if (edit.endKey != 0 && grid_.FocusCell().IsValid()) grid_.ShowRow(grid_.FocusCell().row);
}

// Selected events are copied with a shift of 0 ticks, so the copies get the times of their
// originals. The keys are fetched before Edit, which refills the grid they are read from.
void CStyleEvents::InsertEvents() {
    const EventSheet::Keys keys = SelectedKeys();
    Edit([&](StyleDat& style, StyleTrack& track) {
        keys.empty() ? sheet_.Add(style, track, InsertedNote()) : sheet_.Copy(style, track, keys, 0);
        return true;
    });
}

void CStyleEvents::DeleteEvents() {
    const EventSheet::Keys keys = SelectedKeys();
    Edit([&](StyleDat& style, StyleTrack& track) {
        sheet_.Erase(style, track, keys);
        return true;
    });
}

void CStyleEvents::NewEvent() {
    if (!RequireTrack()) return;
    const std::optional<Tick> time = AskTime("Time of new event", FirstSelectedTime().value_or(0));
    if (!time) return;
    // Dropped before Edit refills the grid, so no focus cell of the old rows is carried over.
    grid_.SetFocusCell({});
    Edit([&](StyleDat& style, StyleTrack& track) {
        // The remainder brings a channel number at or above kChannelCount back into the range of
        // channels.
        sheet_.Add(style, track, InitMfxEvent(MfxEventType::Note, *time, track.channel % kChannelCount));
        return true;
    });
}

void CStyleEvents::CopyEvents() {
    if (!RequireTrack()) return;
    const std::optional<Tick> first = FirstSelectedTime();
    if (!first)
        return platform::ShowMessage("Select events for duplication first", "Error", platform::Icon::None, Handle());
    const EventSheet::Keys keys = SelectedKeys();  // now: a refresh behind the dialog may select another row
    const std::optional<Tick> time = AskTime("Time of first duplicated event", *first);
    if (!time) return;
    grid_.SetFocusCell({});
    Edit([&](StyleDat& style, StyleTrack& track) {
        // The shift is a difference, so it can be negative: with the first selected event at 480,
        // an answer of 960 gives 480 and an answer of 240 gives -240. Widening before the
        // subtraction keeps the sign even if Tick is unsigned.
        sheet_.Copy(style, track, keys, std::int64_t{*time} - *first);
        return true;
    });
}

void CStyleEvents::CopyTrack() {
    const std::optional<CopyTarget> target = AskTrackCopy(styles_.Watch(), track_, Handle());
    // The question is asked without the lock, so the track is looked up again afterwards. A
    // cancelled question and a track that has gone both give null here, and nothing is copied.
    if (const ArrangerLock lock; const StyleTrack* track = target ? CurrentTrack() : nullptr) {
        StyleDat& style = *styles_.Current();
        const MemberEdit edit{style};
        // Taking over the copy's id makes the rebuild below select the copy instead of the
        // original.
        track_ = DuplicateTrack(style, *track, *target).id;
        PostToPage(UWM_STYLE_CHANGED, WPARAM(&style));
    }
    RebuildStyleList();
}

void CStyleEvents::OnDrop() {
    const com::Ptr<DroppedMidi> dropped = dropTarget_->Dropped();
    TrackSelection selection{.style = styles_.Watch(), .owner = Handle()};
    // With no current track the drop is still offered, with nothing marked.
    if (CurrentTrack()) selection.marked = {track_};
    if (TakeDroppedEvents(selection, *dropped)) {
        grid_.SetFocusCell({});
        AnnounceEvents();
    }
    RebuildStyleList();
}

// The change runs under the lock and is shown after its release. The grid is refilled even if
// nothing changed, which puts the stored value back into a cell whose input was refused. If the
// track has gone, the change is not called and the lists are rebuilt.
void CStyleEvents::Edit(const TrackChange& change) {
    bool changed = false;
    if (const ArrangerLock lock; StyleTrack* track = CurrentTrack()) changed = change(*styles_.Current(), *track);
    CurrentTrack() ? ShowTrack() : RebuildStyleList();
    if (changed) AnnounceEvents();
}

// The message carries bare addresses, and no lock holds the objects until it is handled.
void CStyleEvents::AnnounceEvents() const {
    PostToPage(UWM_STYLE_EVENTS_CHANGED, WPARAM(styles_.Current()), LPARAM(CurrentTrack()));
}

bool CStyleEvents::RequireTrack() {
    if (CurrentTrack()) return true;
    // Rebuilt first, so that the box does not stand over a track that has gone.
    RebuildStyleList();
    platform::ShowMessage("No style track selected.", "Error", platform::Icon::None, Handle());
    return false;
}

std::optional<Tick> CStyleEvents::AskTime(const char* prompt, Tick proposal) {
    // Without the leading colons the name would find this member, which hides the free function.
    return ::AskTime(prompt, proposal, sheet_.Notation().time, Handle());
}

// An empty result, unlike a time of 0, lets CopyEvents tell a missing selection from an event at
// the very start.
std::optional<Tick> CStyleEvents::FirstSelectedTime() const {
    const std::vector<int> rows = grid_.SelectedRows();
    if (rows.empty()) return std::nullopt;
    return Tick{sheet_.EventAt(rows.front()).time};
}
