// The current arrangement in the host's ticks, laid out so that what holds at any time is found by a binary search.
// [lock held]
#pragma once

#include <optional>

#include "Durnival/data/FilterState.h"
#include "Durnival/engine/PhraseList.h"
#include "shared/HostContext.h"

/// What holds from one tick that has events to the next.
struct ArrangementState {
    Tick from = std::numeric_limits<Tick>::min();
    ChordRecord chord = kNoChord;
    bool chordChanged = false;    ///< at `from`
    bool chordLive = false;       ///< it was played live
    bool chordRestrikes = false;  ///< its coming makes held notes sound anew
    int variation = 0;
    Tick variationStart = 0;  ///< where the patterns count from: the start of the bar of the variation's event
    int muteMask = kAllChannels;
    std::span<const Pattern> patterns;  ///< of the style and the variation
    std::size_t nextEvent = 0;          ///< the first after `from`
};

/// An event in its place in the song, with what a sounding note has to know about it.
struct TimedEvent {
    Tick time;
    ArrangementEventType type;
    ChordRecord chord;
    std::size_t index;  ///< in the arrangement
};

/// The ticks [from, end) of one state.
struct Passage {
    const ArrangementState& state;
    std::span<const TimedEvent> coming;
    Tick from;
    Tick end;
    bool chordChanged;  ///< at `from`, or too recently to have been heard
};

/// It points into the libraries, so `Refresh` it every time the lock has been taken.
class Timeline {
public:
    /// Rebuilds the hidden events and itself if anything that they depend on has changed. True when that has changed
    /// hidden events.
    bool Refresh(FilterState& state, const HostContext& host);

    /// For the one change that it cannot notice: that of the host's meters.
    void Invalidate() { source_.reset(); }

    int TicksPerQuarter() const { return source_ ? source_->ticksPerQuarter : kNoResolution; }
    PhraseList& Phrases() { return phrases_; }
    /// The events of the ticks [from, thru].
    std::span<const TimedEvent> EventsIn(Tick from, Tick thru) const;

    /// Cuts the ticks [from, end) at the events. `chordChanged` counts the first chord as new in any case.
    template <class Play>
    void ForEachPassage(Tick from, Tick end, bool chordChanged, Play play) const {
        for (auto state = StateAtTime(from); from < end; ++state, chordChanged = false) {
            const Tick until = state + 1 == states_.end() ? end : std::min(end, state[1].from);
            const bool changed = chordChanged || (state->chordChanged && state->from == from);
            play(Passage{*state, std::span{events_}.subspan(state->nextEvent), from, until, changed});
            from = until;
        }
    }

private:
    struct Source {
        std::uint64_t arrangementRevision;
        std::uint64_t libraryRevision;
        int track;
        int ticksPerQuarter;
        bool autoVariation;
        bool hasMeters;

        bool operator==(const Source&) const = default;
    };

    std::vector<ArrangementState>::const_iterator StateAtTime(Tick time) const;
    void Rebuild(const Arrangement& arrangement, const HostContext& host);

    std::optional<Source> source_;
    PatternCache patterns_;
    std::vector<TimedEvent> events_;
    std::vector<ArrangementState> states_{1};
    PhraseList phrases_;
};
