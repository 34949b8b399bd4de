/*
 * Derives what the engine adds to an arrangement and swaps the result in only if it differs. A
 * rebuild works on a copy: it drops the old hidden events, picks guitar grips for the chords in a
 * forward and a backward pass, and adds a return to a main variation after each fill or intro that
 * no other variation follows in time. Lengths come from the style in force, and bars from the
 * host's meter map. Without a usable map nothing new is derived.
 */
#include "Durnival/engine/HiddenEvents.h"

#include <algorithm>
#include <optional>

#include "Durnival/data/GuitarVoicings.h"
#include "Durnival/data/StyleLibrary.h"
#include "shared/DebugLog.h"

namespace {

using enum ArrangementEventType;

/// Answers `StyleAtTime` for rising times in one walk.
class StyleWalk {
public:
    StyleWalk(const TBandStrgList& events, int ticksPerQuarter) : events_(events), ticksPerQuarter_(ticksPerQuarter) {}

    StyleDat* At(Tick time) {
        // The walk never goes back, so the times asked for must not fall, and the events must be
        // in order of time. A change exactly at `time` already counts.
        for (; next_ < events_.size() && events_[next_].GetTimeAt(ticksPerQuarter_) <= time; ++next_) {
            if (events_[next_].type == StyleChange) style_ = events_[next_].style;
        }
        return style_;
    }

private:
    // Refers to the caller's list, which must outlive the walk and not change during it.
    const TBandStrgList& events_;
    int ticksPerQuarter_;
    std::size_t next_ = 0;
    StyleDat* style_ = getStyle(0);
};

// True if another variation of any kind comes after `index` and no later than `end`. One exactly
// at `end` counts too, as it takes over just where the return would have stood.
bool VariationFollowsBy(const TBandStrgList& events, std::size_t index, Tick end, int ticksPerQuarter) {
    while (++index < events.size() && events[index].GetTimeAt(ticksPerQuarter) <= end) {
        if (events[index].type == Variation) return true;
    }
    return false;
}

/// The main variation after a fill or an intro. One that the style lacks would leave the band silent: then the one
/// that played before the fill goes on, or with none before, the style's lowest.
int ReturnAfter(int id, const StyleDat& style, std::optional<int> lastMain, bool autoVariation) {
    // With automatic variation, a fill's own number names what follows: fill 3 leads to variation
    // 3. Otherwise the last main variation goes on, and the number serves only if there was none.
    const int named = lastMain && !autoVariation ? *lastMain : NumberOf(id);
    if (style.HasVariation(named)) return named;
    std::optional<int> lowest;
    for (const auto& track : style.tracks) {
        if (IsVariationId(track->variation) && KindOf(track->variation) == VariationKind::Variation)
            lowest = std::min(lowest.value_or(track->variation), track->variation);
    }
    // A style without any main variation offers no substitute, so the name stands.
    if (!lowest) return named;
    return lastMain.value_or(*lowest);
}

/// Nothing when a fill or an intro has no style to take its length from.
std::optional<TBandStrgList> FindReturns(const TBandStrgList& events, bool autoVariation, const HostContext& host) {
    const int ticksPerQuarter = host.TicksPerQuarter();
    StyleWalk styles{events, ticksPerQuarter};
    std::optional<int> lastMain;
    TBandStrgList returns;
    for (std::size_t index = 0; index < events.size(); ++index) {
        const int id = events[index].variation;
        if (events[index].type != Variation || !IsVariationId(id) || KindOf(id) == VariationKind::Ending) continue;
        if (KindOf(id) == VariationKind::Variation) {
            lastMain = id;
            continue;
        }
        const Tick time = events[index].GetTimeAt(ticksPerQuarter);
        const StyleDat* style = styles.At(time);
        if (!style) return std::nullopt;
        // From the style's resolution to the host's: 1920 ticks at 480 a quarter become 3840 at
        // 960.
        const Tick length = ScaleTicks(style->GetPatternLength(id), style->timebase, ticksPerQuarter);
        // Counted from the bar line, not from the fill. With bars of 3840 ticks, a fill of one bar
        // that enters at 5760 ends at 7680, the next bar line, and not at 9600.
        const Tick end = ClampTicks(std::int64_t{StartOfBar(host, time)} + length);
        if (VariationFollowsBy(events, index, end, ticksPerQuarter)) continue;
        const int next = ReturnAfter(id, *style, lastMain, autoVariation);
        // Returns go to a list of their own, because the loop and the style walk are still reading
        // `events`.
        returns.emplace_back(TBandStrg::ForVariation(end, ticksPerQuarter, next)).SetHidden(true);
    }
    return returns;
}

/// Each chord takes the grip nearest to the one before.
void ChooseVoicings(TBandStrgList& events) {
    int position = 0;
    for (TBandStrg& event : events) {
        if (event.type != Chord) continue;
        const GuitarVoicing found = FindGuitarVoicing(event.chord.root, event.chord.type, position);
        position = found.position;
        event.chord.voicing = found.shape >= 0 ? found : GuitarVoicing{};
    }
}

/// Then, from the end, it gives way to a grip that is nearer to the one after.
void SmoothVoicings(TBandStrgList& events) {
    int next = -1;
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (event->type != Chord) continue;
        GuitarVoicing& voicing = event->chord.voicing;
        // `next` is -1 until a chord has been met, so the last chord keeps its grip.
        if (next >= 0 && voicing.shape >= 0) {
            const GuitarVoicing found = FindGuitarVoicing(event->chord.root, event->chord.type, next);
            // Only a strictly nearer grip wins. With the next chord at 5, a grip at 7 replaces one
            // at 2, but not one at 3.
            if (found.shape >= 0 && std::abs(next - found.position) < std::abs(next - voicing.position))
                voicing = found;
        }
        next = voicing.position;
    }
}

void AddHiddenEvents(TBandStrgList& events, bool autoVariation, const HostContext& host) {
    if (!HasUsableMeterMap(host)) {
        DEBUG_LOG("CDurnival::genHidden TicksToMBT failed");
        return;
    }
    ChooseVoicings(events);
    const auto returns = FindReturns(events, autoVariation, host);
    // The grips chosen so far stay, without the backward pass.
    if (!returns) return;
    SmoothVoicings(events);
    events.insert(events.end(), returns->begin(), returns->end());
}

// Compares position by position and treats two visible events as equal whatever they hold, so a
// new grip alone makes no difference here. Lists of different length are never the same.
bool SameHiddenEvents(const TBandStrgList& a, const TBandStrgList& b) {
    return std::ranges::equal(
        a, b, [](const TBandStrg& x, const TBandStrg& y) { return (!x.IsHidden() && !y.IsHidden()) || x == y; });
}

}  // namespace

StyleDat* StyleAtTime(const Arrangement& arrangement, Tick time, int ticksPerQuarter) {
    return StyleWalk{arrangement.Events(), ticksPerQuarter}.At(time);
}

Tick StartOfBar(const HostContext& host, Tick time) {
    int measure = 0, beat = 0, tick = 0;
    // The measure is kept, and beat 1 with tick 0 gives its first tick.
    if (!host.meterMap || FAILED(host.meterMap->TicksToMBT(time, &measure, &beat, &tick))) return time;
    return host.meterMap->MBTToTicks(measure, 1, 0);
}

bool HasUsableMeterMap(const HostContext& host) {
    constexpr Tick kAnyTime = 1234;
    int measure = 0, beat = 0, tick = 0;
    // Only E_INVALIDARG marks the map as unusable. On any other failure the work goes on, and
    // StartOfBar falls back to the time it was given.
    return host.meterMap && host.meterMap->TicksToMBT(kAnyTime, &measure, &beat, &tick) != E_INVALIDARG;
}

bool RebuildHiddenEvents(FilterState& state, const HostContext& host) {
    Arrangement& current = state.Current();
    TBandStrgList events = current.Events();
    // Old returns must go first. Left in, they would count as variations that follow a fill, and
    // the new returns would be missing.
    std::erase_if(events, [](const TBandStrg& event) { return event.IsHidden(); });
    AddHiddenEvents(events, state.autoVariation, host);

    Arrangement rebuilt{std::move(events)};
    if (rebuilt.Events() == current.Events()) return false;
    // Must come before the move below, which empties `rebuilt`. If only grips changed, the
    // arrangement is still replaced, but the result is false.
    const bool hiddenChanged = !SameHiddenEvents(rebuilt.Events(), current.Events());
    current = std::move(rebuilt);
    return hiddenChanged;
}
