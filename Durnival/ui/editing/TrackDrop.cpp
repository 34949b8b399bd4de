// What becomes of MIDI data that is dropped on the list of tracks, or on that of events.
#include "Durnival/data/formats/CommandText.h"
#include "Durnival/engine/Lengths.h"
#include "Durnival/ui/editing/TrackImport.h"
#include "platform/Prompts.h"
#include "shared/Text.h"

namespace {

constexpr char kCaption[] = "Durnival";
constexpr char kNothingUseful[] = "There are no useful midi events in the data you dragged";
constexpr char kNoStyle[] = "Drag and Drop not possible.\n\nNo style selected.";

// Returns false in every case, so that a caller can show the message and report "nothing changed"
// in one statement.
bool Refuse(const TrackSelection& selection, const std::string& text, const char* caption = kCaption) {
    platform::ShowMessage(text, caption, platform::Icon::Information, selection.owner);
    return false;
}

/// The track begins with the bar in which the dropped music does.
void TakeEvents(const StyleDat& style, StyleTrack& track, const EventVector& events) {
    // The bar length is the style's, so the events must have been rescaled to its timebase before
    // this.
    track.ReplaceEvents(events, FirstEventTimeOnBar(events, style.BarLength()));
}

// Pairs the dropped tracks that have events with the marked ones in order. There must be at least
// as many marked as dropped, since `marked` is indexed without a check.
bool ReplaceMarked(const TrackSelection& selection, DroppedMidi& dropped) {
    return selection.Edit([&](StyleDat& style) {
        // Done inside the edit, where the style is known to exist and its timebase is read under
        // the lock.
        dropped.RescaleEventTimes(style.timebase);
        for (int n = 0; const EventVector* events : dropped.TracksWithEvents(kMusicalKinds)) {
            // `n` moves on even if a marked track has gone, so the others keep their partners:
            // with the second of three deleted, the third still gets the third dropped track.
            if (StyleTrack* track = style.FindTrack(selection.marked[n++])) TakeEvents(style, *track, *events);
        }
        style.UpdateTrackLengths(TrackLengths::Recompute);
    });
}

/// Adds what is wrong with the command texts to `complaints`.
void AddDroppedTrack(StyleDat& style, const DroppedMidi& dropped, const EventVector& events,
                     std::vector<std::string>& complaints) {
    StyleTrack& track = style.AddTrack({});
    TakeEvents(style, track, events);
    for (const MfxEvent& event : events) {
        // Only an unnamed track takes a name, so a later track name does not replace an earlier
        // one.
        if (track.name.empty() && dropped.Accepts({.trackName = true}, event)) track.name = dropped.TextOf(event);
        if (!dropped.Accepts({.plainText = true}, event)) continue;
        // A complaint does not end the loop; the texts that follow are still read.
        if (const auto complaint = ReadCommand(style, dropped.TextOf(event), track)) complaints.push_back(*complaint);
    }
}

bool AddAsNewTracks(const TrackSelection& selection, DroppedMidi& dropped) {
    if (!platform::AskYesNo("There are no tracks marked in the track list.\n\nDo you want to set up new tracks?",
                            kCaption, platform::Icon::Question, selection.owner)) {
        return false;
    }
    std::vector<std::string> complaints;
    // If the style vanished while the question was open, this returns false with no complaints
    // gathered, and nothing is added.
    const bool changed = selection.Edit([&](StyleDat& style) {
        dropped.RescaleEventTimes(style.timebase);
        for (const EventVector* events : dropped.TracksWithEvents(kMusicalKinds)) {
            AddDroppedTrack(style, dropped, *events, complaints);
        }
        // Once for all tracks, after the last has its events.
        style.UpdateTrackLengths(TrackLengths::Recompute);
    });
    // Shown only now, because `Edit` has released the lock by the time it returns; a box opened
    // inside it would hold up other users of the lock.
    for (const std::string& complaint : complaints) ShowCommandError(complaint);
    return changed;
}

}  // namespace

// Picks by count what a drop on the track list does. With none marked it offers new tracks, with
// equal counts it replaces, and otherwise, say 2 marked and 3 dragged, it refuses.
bool TakeDroppedTracks(const TrackSelection& selection, DroppedMidi& dropped) {
    // Counts only tracks with events of the musical kinds, the same filter that the later loops
    // use, so the counts match what is paired.
    const int dragged = dropped.CountTracksWithEvents(kMusicalKinds);
    const int marked = int(selection.marked.size());

    if (dragged == 0) return Refuse(selection, kNothingUseful);
    // Checked before the marks, so that the offer to add tracks is not made without a style to
    // hold them.
    if (!selection.style.Get()) return Refuse(selection, kNoStyle);
    if (marked == 0) return AddAsNewTracks(selection, dropped);
    if (marked == dragged) return ReplaceMarked(selection, dropped);
    return Refuse(selection,
                  Format("The numer of dragged tracks and marked tracks do not match.\n\n"
                         "Marked tracks in Durnival: %d\nDragged tracks (effectively): %d\n\nOperation canceled",
                         marked, dragged),
                  "Durnival Information");
}

// Accepts exactly one dropped track, but any number of marked ones above zero.
bool TakeDroppedEvents(const TrackSelection& selection, DroppedMidi& dropped) {
    const int dragged = dropped.CountTracksWithEvents(kMusicalKinds);
    if (dragged == 0) return Refuse(selection, kNothingUseful);
    if (dragged > 1) return Refuse(selection, "Only one track can be dragged into the event list");
    if (!selection.style.Get()) return Refuse(selection, kNoStyle);
    if (selection.marked.empty()) return Refuse(selection, "Drag and Drop not possible.\n\nNo track selected.");
    // With a single dropped track only `marked[0]` is used; further marked tracks stay as they
    // are.
    return ReplaceMarked(selection, dropped);
}
