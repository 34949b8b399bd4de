// What the buttons of the tab "Edit - Track Data" do, and a drop on it.
#include "Durnival/data/ChordTypes.h"
#include "Durnival/ui/editing/TrackImport.h"
#include "Durnival/ui/tabs/StyleTracksTab.h"
#include "Durnival/ui/tabs/StyleTracksTabIds.h"

namespace {

using enum StyleTrackFields::OtherChecks;

// OnButton searches this table before its switch, so another button that sets a field takes a row
// here and no case there.
constexpr std::pair<int, TrackField> kSetButtons[]{
    {IDC_TRACKS_SET_NAME, TrackField::Name},
    {IDC_TRACKS_SET_CHANNEL, TrackField::Channel},
    {IDC_TRACKS_SET_MODE, TrackField::Mode},
    {IDC_TRACKS_SET_VARIATION, TrackField::Variation},
    {IDC_TRACKS_SET_WRAP, TrackField::Wrap},
    {IDC_TRACKS_SET_VELOCITY, TrackField::Velocity},
    {IDC_TRACKS_SET_KEYS, TrackField::NoteRange},
    {IDC_TRACKS_SET_START_TOLERANCE, TrackField::StartTolerance},
    {IDC_TRACKS_SET_STOP_TOLERANCE, TrackField::StopTolerance},
    {IDC_TRACKS_SET_SOURCE, TrackField::SourceChord},
    {IDC_TRACKS_SET_NOTE_OFF, TrackField::NoteOff},
    {IDC_TRACKS_SET_CHORDS, TrackField::ChordPlay},
};

constexpr std::pair<int, ChordGroup> kGroupButtons[]{
    {IDC_TRACKS_CHORDS_ALL, kAllChords},     {IDC_TRACKS_CHORDS_7, kAllSevenths},
    {IDC_TRACKS_CHORDS_MAJOR, kMajorChords}, {IDC_TRACKS_CHORDS_MAJOR_7, kMajorSevenths},
    {IDC_TRACKS_CHORDS_MINOR, kMinorChords}, {IDC_TRACKS_CHORDS_MINOR_7, kMinorSevenths},
};

}  // namespace

// The style is checked before any button is looked up, since each of them works on the current
// style or on inputs meant for it. An id found in neither table nor in the switch does nothing.
void CStyletracks::OnButton(int id) {
    if (!styles_.Current()) return RefreshStyleList();  // another page has deleted it

    for (const auto& [button, field] : kSetButtons) {
        if (id == button) return OnSet(field);
    }
    for (const auto& [button, group] : kGroupButtons) {
        // Group buttons add to the checks already set: pressing major and then minor leaves both
        // groups checked.
        if (id == button) return fields_.SetChordChecks(group.types, kStay);
    }
    switch (id) {
    case IDC_TRACKS_CHORDS_NONE:
        return fields_.SetChordChecks(0, kGo);
    case IDC_TRACKS_CHORDS_FROM_LIST:
        return OnChordsFromList();
    case IDC_TRACKS_MARK:
    case IDC_TRACKS_UNMARK:
        return list_.MarkMatching(Item(IDC_TRACKS_MATCH).Text(), id == IDC_TRACKS_MARK);
    case IDC_TRACKS_MARK_ALL:
    case IDC_TRACKS_MARK_NONE:
        return list_.MarkAll(id == IDC_TRACKS_MARK_ALL);
    case IDC_TRACKS_NEW:
        return EditCurrentStyle(Fill::kRebuild, AddNewTrack);
    case IDC_TRACKS_DELETE:
        return OnDeleteTracks();
    case IDC_TRACKS_REPLACE:
        return OnImportReplace();
    case IDC_TRACKS_APPEND:
        return OnImportAppend();
    }
}

void CStyletracks::SortTracks(TrackOrder less) {
    // Sorting keeps the same tracks, so the rows are updated and not rebuilt.
    EditCurrentStyle(Fill::kUpdate, [&](StyleDat& style) { SortStyleTracks(style, less); });
}

void CStyletracks::ConsolidateVariations() {
    EditCurrentStyle(Fill::kUpdate, ConsolidateStyle);
}

// Applies one field of the inputs to the marked tracks. Their ids go on to Finish, so the same
// tracks are marked again after the list is filled.
void CStyletracks::OnSet(TrackField field) {
    const com::Ptr<CDurnival> filter = Filter();
    // Without a filter the list of drum groups is empty, and the field is set all the same.
    const auto drumGroups = filter ? filter->DrumGroups() : std::vector<DrumGroupEntry>{};
    const TrackSelection selection = Selection();
    const bool changed = SetTrackField(selection, field, fields_.Read(), drumGroups);
    Finish(selection, changed, Fill::kUpdate, selection.marked);
}

void CStyletracks::OnChordsFromList() {
    // With no mask to be had from the marked tracks, the checks stay as they are; otherwise they
    // are replaced.
    if (const auto mask = FirstMarkedChordPlay(Selection())) fields_.SetChordChecks(*mask, kGo);
}

void CStyletracks::OnDeleteTracks() {
    const TrackSelection selection = Selection();
    // The deletion runs while the arguments are evaluated, before Finish. No ids are passed for
    // marking, because the deleted tracks have no rows left.
    Finish(selection, DeleteMarkedTracks(selection), Fill::kRebuild);
}

void CStyletracks::OnImportReplace() {
    const TrackSelection selection = Selection();
    Finish(selection, ImportAndReplace(selection), Fill::kRebuild);
}

void CStyletracks::OnImportAppend() {
    const TrackSelection selection = Selection();
    const std::optional<std::vector<TrackId>> result = ImportAndAppend(selection);
    // Kept in a variable because Finish takes a span, which does not own the ids. No result counts
    // as no change, while an empty vector counts as a change with nothing to mark.
    const std::vector<TrackId> appended = result.value_or(std::vector<TrackId>{});
    Finish(selection, result.has_value(), Fill::kRebuild, appended);
    // The window is tested again, since Finish returns early when the page was closed during the
    // import.
    if (window_ && !appended.empty()) list_.ScrollTo(appended.back());
}

void CStyletracks::OnDropTracks() {
    const com::Ptr<DroppedMidi> dropped = dropTarget_->Dropped();
    const TrackSelection selection = Selection();
    Finish(selection, TakeDroppedTracks(selection, *dropped), Fill::kRebuild, selection.marked);
}

// Takes a snapshot of the style, the marked ids and the window. The methods work on this copy, so
// a choice that changes while a dialog is open does not redirect the edit.
TrackSelection CStyletracks::Selection() const {
    std::vector<TrackId> marked = getMarkedStyleTracks();
    const ArrangerLock lock;
    return {Watched{styles_.Current()}, std::move(marked), window_};
}

void CStyletracks::EditCurrentStyle(Fill fill, const std::function<void(StyleDat&)>& edit) {
    const TrackSelection selection = Selection();
    Finish(selection, selection.Edit(edit), fill);
}

// The common end of the edits here. A deleted style is shown as gone even if nothing changed;
// without a change the list and its marks are left alone. The ids in toMark must stay alive until
// this returns.
void CStyletracks::Finish(const TrackSelection& selection, bool changed, Fill fill, std::span<const TrackId> toMark) {
    if (!window_) return;  // the host has closed the page under a box
    if (!styles_.Current()) return RefreshStyleList();
    if (!changed) return;
    FillTrackList(fill);
    // Marked after the filling, because the marks are set on the new rows.
    list_.MarkRows(toMark);
    // Names the style that was edited, which is the one in the selection.
    PostToPage(UWM_STYLE_CHANGED, WPARAM(selection.style.Get()));
}
