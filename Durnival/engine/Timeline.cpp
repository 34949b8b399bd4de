/*
 * Walks the arrangement in time order and lays it out as a row of states, each with the chord,
 * variation, mutes and patterns that hold until the next tick with events. A refresh first
 * compares its sources with those of the last run; on a difference it rebuilds the hidden events
 * and then the states, which depend on them. The lookups are binary searches, so both rows must
 * stay sorted by time.
 */
#include "Durnival/engine/Timeline.h"

#include "Durnival/data/StyleLibrary.h"
#include "Durnival/engine/HiddenEvents.h"

namespace {

/// A value, and since when it holds. Of two at one time the first stays.
template <class T>
struct Latest {
    bool Set(const T& next, Tick nextTime) {
        // As `time` begins at -1, an event at tick 0 is accepted.
        if (nextTime <= time) return false;
        previous = std::exchange(value, next);
        previousTime = std::exchange(time, nextTime);
        return true;
    }

    T value;
    T previous = value;
    Tick time = -1;
    Tick previousTime = -1;
};

/// Follows an arrangement from its start.
class StateWalk {
public:
    /// True when it has changed the chord.
    bool AdvanceState(const TBandStrg& event, Tick time, const HostContext& host) {
        switch (event.type) {
        case ArrangementEventType::Chord:
            // A chord that is refused must not change chordLive_ either, or the flag would belong
            // to another chord than the value.
            if (!chord_.Set(event.chord, time)) return false;
            chordLive_ = event.IsLive();
            return true;
        case ArrangementEventType::Variation:
            // The time kept is the start of the bar, so a second variation event in the same bar
            // is ignored.
            variation_.Set(event.variation, StartOfBar(host, time));
            break;
        case ArrangementEventType::Mute:
            mute_.Set(event.muteMask, time);
            break;
        case ArrangementEventType::StyleChange:
            if (event.style) style_.Set(event.style, time);
            break;
        default:
            break;
        }
        return false;
    }

    void CopyTo(ArrangementState& state, PatternCache& patterns) const {
        const bool repeated = ChordRecord::SameChord(chord_.value, chord_.previous);
        // A repeated chord restrikes only if the chord before it is no older than the variation
        // and the style before the present ones. The same chord at 0 and 3840 restrikes if there
        // are no such events; with variations from bars at 1920 and 3840 it does not, as 0 is less
        // than 1920.
        const bool previousIsRecent = chord_.previousTime >= std::max(variation_.previousTime, style_.previousTime);
        state.chord = chord_.value;
        state.chordLive = chordLive_;
        state.chordRestrikes = chord_.value.valid && (!repeated || previousIsRecent);
        state.variation = variation_.value;
        // Until a variation event comes the time is -1, and the patterns count from 0.
        state.variationStart = std::max(variation_.time, 0);
        state.muteMask = mute_.value;
        state.patterns = patterns.Of(style_.value, variation_.value);
    }

private:
    Latest<ChordRecord> chord_{kNoChord};
    bool chordLive_ = false;
    Latest<int> variation_{0};
    Latest<int> mute_{kAllChannels};
    Latest<const StyleDat*> style_{getStyle(0)};
};

/// An event without a resolution may stand elsewhere in the arrangement than it is heard.
std::vector<const TBandStrg*> InHostOrder(const Arrangement& arrangement, int ticksPerQuarter) {
    std::vector<const TBandStrg*> order;
    order.reserve(arrangement.Events().size());
    for (const TBandStrg& event : arrangement.Events()) order.push_back(&event);
    const auto time = [&](const TBandStrg* event) { return event->GetTimeAt(ticksPerQuarter); };
    // The sort is stable because the first of two events at one tick wins in Latest.
    if (!std::ranges::is_sorted(order, {}, time)) std::ranges::stable_sort(order, {}, time);
    return order;
}

}  // namespace

bool Timeline::Refresh(FilterState& state, const HostContext& host) {
    // Once meters have been seen, hasMeters stays true while source_ is set, so their first
    // appearance causes a rebuild but their absence later does not.
    Source source{.arrangementRevision = state.Current().Revision(),
                  .libraryRevision = Libraries().revision,
                  .track = state.currentTrack,
                  .ticksPerQuarter = host.TicksPerQuarter(),
                  .autoVariation = state.autoVariation,
                  .hasMeters = (source_ && source_->hasMeters) || HasUsableMeterMap(host)};
    if (source_ == source) return false;

    // Read before source_ is emptied. Patterns depend on the libraries alone, so they survive an
    // edit of the arrangement.
    const bool patternsHold = source_ && source_->libraryRevision == source.libraryRevision;
    source_.reset();  // in case memory runs out half way
    if (!patternsHold) patterns_.Clear();
    const bool hiddenChanged = RebuildHiddenEvents(state, host);
    Rebuild(state.Current(), host);
    // Rebuilding hidden events can edit the arrangement and raise its revision. With the old
    // number, the next call would rebuild again for nothing.
    source.arrangementRevision = state.Current().Revision();
    source_ = source;
    return hiddenChanged;
}

std::span<const TimedEvent> Timeline::EventsIn(Tick from, Tick thru) const {
    const auto first = std::ranges::lower_bound(events_, from, {}, &TimedEvent::time);
    return {first, std::ranges::upper_bound(first, events_.end(), thru, {}, &TimedEvent::time)};
}

std::vector<ArrangementState>::const_iterator Timeline::StateAtTime(Tick time) const {
    // The first state begins at the lowest Tick, so there is one to step back to for any later
    // time.
    return std::ranges::upper_bound(states_, time, {}, &ArrangementState::from) - 1;
}

void Timeline::Rebuild(const Arrangement& arrangement, const HostContext& host) {
    const int ticksPerQuarter = host.TicksPerQuarter();
    events_.clear();
    phrases_.Clear();
    states_.assign(1, {});

    StateWalk walk;
    // The first state holds the defaults, for the ticks before the first event.
    walk.CopyTo(states_.back(), patterns_);
    for (const TBandStrg* event : InHostOrder(arrangement, ticksPerQuarter)) {
        const Tick time = event->GetTimeAt(ticksPerQuarter);
        events_.push_back({time, event->type, event->chord, std::size_t(event - arrangement.Events().data())});
        if (event->type == ArrangementEventType::Phrase) phrases_.Add(*event, ticksPerQuarter, patterns_);

        // Events at one tick share a state. Events at 0, 480 and 480 give three states with the
        // initial one, and the last has a nextEvent of 3.
        ArrangementState& state = time > states_.back().from ? states_.emplace_back() : states_.back();
        state.from = time;
        state.nextEvent = events_.size();
        // Collected with |=, or a mute after a chord at the same tick would hide the chord change.
        state.chordChanged |= walk.AdvanceState(*event, time, host);
        walk.CopyTo(state, patterns_);
    }
}
