// What is one arranger filter's own in a project. The global lock guards it.
#pragma once

#include <array>

#include "Durnival/data/Arrangement.h"
#include "shared/NoteValues.h"

/// A filter has sixteen arrangements of its own, then its copies of the sixteen shared ones.
inline constexpr int kLocalTrackCount = 16;
inline constexpr int kSharedTrackCount = 16;
inline constexpr int kTrackCount = kLocalTrackCount + kSharedTrackCount;

constexpr bool IsSharedTrack(int track) {
    return track >= kLocalTrackCount && track < kTrackCount;
}

/// A stored state may hold another value, with which the filter does nothing.
enum class FilterMode : std::int32_t { ReadControlEvents, WriteControlEvents, Generate, Bypass };

/// What becomes of the chords played live when the song stops.
enum class LiveChordTreatment : std::uint8_t { Keep, Delete, Ask };

struct LiveOptions {
    /// A range of the keyboard that steers the arranger.
    struct Input {
        bool on = true;
        bool muted = true;  ///< its notes are not heard while the song plays
        std::uint8_t keyLow = 0;
        std::uint8_t keyHigh = 127;
        QuantizeIndex quantize = 4;

        bool operator==(const Input&) const = default;
    };

    Input chord{.keyHigh = 59};
    std::uint8_t chordChannel = 0;
    LiveChordTreatment chordTreatment = LiveChordTreatment::Delete;
    Input arpeggio;
    bool realtime = false;  ///< generate on the live path, so that a chord is followed at once
    Tick lookAhead = 0;

    bool operator==(const LiveOptions&) const = default;
};

struct FilterState {
    Arrangement& Current() { return arrangements[currentTrack]; }
    const Arrangement& Current() const { return arrangements[currentTrack]; }

    std::array<Arrangement, kTrackCount> arrangements;
    int currentTrack = 0;
    FilterMode mode = FilterMode::Generate;
    bool autoVariation = false;  ///< a fill or intro leads to the variation of its own number
    LiveOptions live;
};
