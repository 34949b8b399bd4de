/*
 * Gathers the events, name, markers and commands of a MIDI file while the reader calls in. Channel
 * messages pass through the assembler, which hands over its events at the track's end. The next
 * track start moves that track into the style, so the last one waits in `currentTrack` for
 * `EndOfFile` or the caller. A track without events never reaches the style.
 */
#include "Durnival/data/formats/TrackImporter.h"

#include <algorithm>
#include <utility>

#include "Durnival/data/formats/CommandText.h"

namespace {

// Time counts too, so a note on the same key and channel later in the track is kept.
bool IsMarkerNote(const MfxData& message) {
    if (message.Channel() != kMarkerNote.channel || message.data1 != kMarkerNote.key) return false;
    if (message.data2 != kMarkerNote.velocity) return false;
    return (message.IsNoteOn() && message.time == 0) || (message.IsNoteOff() && message.time == kMarkerNote.duration);
}

}  // namespace

void LinkMarkers(std::vector<Marker>& markers) {
    // Starts of 0, 1920 and 3840 give ends of 1920, 3840 and the open end.
    for (std::size_t next = 1; next < markers.size(); ++next) markers[next - 1].end = markers[next].start;
}

std::span<const MfxEvent> EventsOf(const Marker& marker, std::span<const MfxEvent> events) {
    const auto timeOf = [](const MfxEvent& event) { return event.time; };
    const auto first = std::ranges::lower_bound(events, marker.start, {}, timeOf);
    // Searching from `first` gives an empty span, not a reversed one, when a marker ends before it
    // starts.
    return {first, std::ranges::lower_bound(first, events.end(), marker.end, {}, timeOf)};
}

void TrackImporter::EndOfFile() {
    FinishTrack();
    style_.UpdateTrackLengths(TrackLengths::AsTheyAre);
    style_.NameUnnamedChannels();
}

void TrackImporter::Header(int division) {
    style_.timebase = division;
}

void TrackImporter::TrackStart() {
    // Must come before `FinishTrack`, which empties `currentTrack` even when it drops the track.
    if (currentTrack.events.empty()) std::ranges::move(currentTrack.extraCommands, std::back_inserter(orphanCommands));
    FinishTrack();
}

void TrackImporter::Message(const MfxData& message) {
    if (!IsMarkerNote(message)) assembler_.Add(message);
}

void TrackImporter::Text(Tick time, MetaType type, std::string_view text) {
    if (type == MetaType::TrackName) currentTrack.name = text;
    if (type == MetaType::Marker) markers.push_back({.start = time, .text = std::string{text}});
    if (type != MetaType::Text) return;
    if (const auto complaint = ReadCommand(style_, text, currentTrack)) ShowCommandError(*complaint);
}

void TrackImporter::TimeSignature(Tick, int numerator, int denominator) {
    // Both lines test the numerator, so 0/8 becomes 4/4, not 4/8.
    style_.numerator = numerator != 0 ? numerator : 4;
    style_.denominator = numerator != 0 ? denominator : 4;
    if (!style_.HasUsableMeter()) throw Failure{"Meter"};
}

void TrackImporter::FinishTrack() {
    StyleTrack track = std::exchange(currentTrack, {});
    if (track.events.empty()) return;
    track.length = style_.MeasureTrack(track);
    if (track.chordPlayMask < 0) track.chordPlayMask = kAllChordTypes;
    SortEvents(track.events, EventOrder::ByTimeThenType);
    track.UpdateAverageKey();
    style_.channelUsed[track.channel] = true;
    style_.AddTrack(std::move(track));
}
