// A preset made ready to play, with its own copy of all that it needs from the libraries.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "Durnival/data/ArpPreset.h"
#include "Durnival/data/StyleTrack.h"

/// Between a pattern's ticks and the host's. It counts in doubles, which are exact for every time in a song and do not
/// overflow at any tempo factor.
struct ArpClock {
    double ToHost(double ticks) const { return std::round(std::floor(ticks * host / pattern) * 100 / tempoFactor); }
    double ToPattern(double ticks) const { return ticks * tempoFactor / 100 * pattern / host; }

    /// The host's time of a place in a pattern that began at `origin`.
    Tick TimeOf(Tick origin, double place) const { return Saturate(origin + ToHost(place)); }

    static Tick Saturate(double ticks) { return Tick(std::clamp<double>(ticks, -kLastTick, kLastTick)); }

    int host = 1;  ///< ticks per quarter
    int pattern = 1;
    double tempoFactor = 100;
};

/// Events that repeat, in pattern ticks.
struct ArpLoop {
    /// Calls `visit(event, time, place)` for all that falls into [from, thru] when the loop began at `origin`. `place`
    /// counts the pattern ticks since then. Every time follows from its place alone, whatever the range.
    /// It stops early when `visit` answers false.
    template <class Visit>
    void ForEach(const ArpClock& clock, Tick origin, Tick from, Tick thru, Visit&& visit) const {
        if (events.empty()) return;
        const double firstPass = std::max(std::floor(clock.ToPattern(from - 1.0 - origin) / length), 0.0);
        for (double pass = firstPass;; ++pass) {
            const auto placeOf = [&](const MfxEvent& event) { return pass * length + event.time; };
            const auto timeOf = [&](const MfxEvent& event) { return origin + clock.ToHost(placeOf(event)); };
            for (auto event = std::ranges::lower_bound(events, double(from), {}, timeOf); event != events.end();
                 ++event) {
                const double time = timeOf(*event);
                if (time > thru || !visit(*event, Tick(time), placeOf(*event))) return;
            }
        }
    }

    EventVector events;  ///< at times from 0 to `length`; none unless a pass lasts a host tick or more
    Tick length = 0;
};

/// It points at no library member, so nothing dangles when one goes.
struct ArpProgram {
    /// Plays nothing.
    ArpProgram() = default;
    /// [lock held]
    ArpProgram(const ArpPreset& source, int ticksPerQuarter);

    bool UsesPhrase() const { return preset.UsesPhrase(); }
    bool UsesArrangementChords() const {
        return preset.notesSource == ArpNotesSource::Arrangement ||
               preset.notesSource == ArpNotesSource::PhraseWithArrangementChords;
    }

    /// The phrase's notes of one quantised time.
    std::span<const MfxEvent> PhraseGroup(int index) const;

    ArpPreset preset;  ///< without its pointers
    ArpClock clock;
    ArpLoop pattern;
    std::optional<Tick> pedalTime;  ///< where the pattern first presses the sustain pedal
    std::uint32_t longestNote = 0;

    ArpLoop phrase;                 ///< notes by time and key
    std::vector<int> phraseGroups;  ///< the index of each group's first note
    StyleTrack phraseRules;         ///< the phrase's track without its events: how its notes follow the chord
};

/// For a sustain pedal event: whether it presses the pedal.
std::optional<bool> PedalStateOf(const MfxEvent& event);
