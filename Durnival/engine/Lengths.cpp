/*
 * Converts between a phrase's length value and ticks, where the type decides whether the value is
 * a duration, a number of repetitions or an end position, and finds the bar in which a list of
 * events begins. Products and differences are made in 64 bits and clamped.
 */
#include "Durnival/engine/Lengths.h"

namespace {

/// Negative without a resolution.
Tick PatternTicks(int ticksPerQuarter, const StyleDat* phrase, int variation) {
    if (!phrase) return 0;
    const std::int64_t length = phrase->GetPatternLength(variation);
    return ticksPerQuarter < 1 ? ClampTicks(-length) : ScaleTicks(length, phrase->timebase, ticksPerQuarter);
}

}  // namespace

Tick LengthValueToTicks(int ticksPerQuarter, const StyleDat* phrase, Tick start, int variation, PhraseLengthType type,
                        int value) {
    switch (type) {
    case PhraseLengthType::Duration:
        return value;
    case PhraseLengthType::Repetitions:
        return ClampTicks(std::int64_t{value} * PatternTicks(ticksPerQuarter, phrase, variation));
    case PhraseLengthType::Thru:
        // The value is an end position: 7680 with a start of 1920 lasts 5760 ticks.
        return ClampTicks(std::int64_t{value} - start);
    }
    return 0;
}

int TicksToLengthValue(int ticksPerQuarter, const StyleDat* phrase, Tick start, int variation, PhraseLengthType type,
                       Tick ticks) {
    switch (type) {
    case PhraseLengthType::Duration:
        return ticks;
    case PhraseLengthType::Repetitions: {
        const Tick pattern = PatternTicks(ticksPerQuarter, phrase, variation);
        // With a pattern of 1920, 5000 ticks make 2 repetitions. A missing phrase gives 0 and must
        // not be divided by; a negative pattern length ends up as 1.
        return pattern == 0 ? 1 : std::max(1, ClampTicks(std::int64_t{ticks} / pattern));
    }
    case PhraseLengthType::Thru:
        return ClampTicks(std::int64_t{start} + ticks);
    }
    return 0;
}

Tick FirstEventTimeOnBar(std::span<const MfxEvent> events, Tick barLength) {
    for (const MfxEvent& event : events) {
        if (!event.IsChannelEvent() || event.type == MfxEventType::Wheel) continue;
        // With bars of 1920, an event at 4000 gives 3840. Without a bar length, its own time is
        // returned.
        return barLength > 0 ? event.time - event.time % barLength : event.time;
    }
    return 0;
}
