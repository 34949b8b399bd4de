// One pattern of a style: the events of one channel in one variation, and the rules by which they follow the chords.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Durnival/data/ChordRecord.h"
#include "shared/EventList.h"

/// A stored file may hold other values, which play untransposed.
enum class TrackMode : std::int32_t {
    Drum,
    NoTranspose,
    Transpose,
    Melodic,
    Harmonic,
    Guitar,
    RootTranspose,
    BassMelodic,
    BassHarmonic,
    Arpeggiator,
};

/// What becomes of a note that still sounds when the arrangement changes.
enum class NoteOffMode : std::int32_t { Cut, Ignore, Trigger };

/// The duration of a note whose note-off never came.
inline constexpr std::uint32_t kOpenDuration = 0xFFFFFFFF;

/// Where a note ends; any other event's time. An open note adds nothing to a pattern's length.
inline Tick EndOf(const MfxEvent& event) {
    return ClampTicks(std::int64_t{event.time} + (event.IsNote() ? Tick(event.note.duration) : 0));
}

/// A channel event whose channel, and key or controller number, can index a table.
bool IsPatternEvent(const MfxEvent& event);

/// Converts times and durations from one timebase to another. Open notes stay open.
void RescaleEvents(std::span<MfxEvent> events, int from, int to);

/// Names one track of a style for as long as the process lives. An index shifts, and an address is used again.
enum class TrackId : std::uint32_t {};

/// Times, lengths and tolerances are in ticks of the style's timebase.
struct StyleTrack {
    static constexpr std::uint8_t kNoWrap = 12;

    std::array<int, kKeyCount> CountNotesPerKey() const;
    void UpdateAverageKey();

    /// Takes the channel events of `source`, each `offset` ticks earlier.
    void ReplaceEvents(std::span<const MfxEvent> source, Tick offset);
    /// Lengthens the notes that the sustain pedal holds, and removes the pedal.
    void ApplySustainPedal();
    /// Starts the pattern with the usual controllers and a patch, as far as it has none of its own.
    void AddMissingControllers();

    std::string name;
    std::uint8_t channel = 0;
    std::uint8_t wrap = 7;  ///< chords with a root from this pitch class up play an octave lower
    std::uint8_t velocityMin = 0;
    std::uint8_t velocityMax = 127;
    std::uint8_t noteLow = 0;
    std::uint8_t noteHigh = 127;
    Tick startTolerance = 0;
    Tick stopTolerance = 0;
    std::uint8_t trackFlag = 0;  ///< only carried from file to file
    int sourceChord = 11;        ///< the chord type that the pattern was written for; below `kChordTypeCount`
    std::uint8_t sourceKey = 0;  ///< and its root, a pitch class
    NoteOffMode noteOffMode = NoteOffMode::Trigger;
    ChordTypeMask chordPlayMask = -1;  ///< negative until a command or a reader has set it; plays for every chord
    TrackMode mode = TrackMode::Melodic;
    int variation = 0;
    EventVector events;  ///< channel events only
    Tick length = 0;
    int averageKey = 0;
    std::vector<std::string> extraCommands;  ///< command texts that meant nothing to the MIDI import
    TrackId id{};                            ///< given by `StyleDat::AddTrack`
};
