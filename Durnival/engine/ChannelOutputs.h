#pragma once

#include <array>

#include "shared/EventList.h"

/// What generation makes of one range of ticks, a list for each MIDI channel. Emptied between ranges, never freed.
///
/// It also rations the work. Loops, phrases and arpeggios multiply each other, so a small damaged file could ask for
/// millions of events a beat. The ration is far beyond any music: a MIDI cable carries some 500 in that time.
class ChannelOutputs : public std::array<EventList, kChannelCount> {
public:
    /// Empties the lists for the ticks [from, thru].
    void Begin(Tick from, Tick thru, int ticksPerQuarter) {
        for (EventList& events : *this) ClearEventList(events);
        const std::int64_t ticks = std::max<std::int64_t>(std::int64_t{thru} - from + 1, 0);
        stepsLeft_ = kStepsAtOnce + kStepsAQuarter * ticks / std::max(ticksPerQuarter, 1);
    }

    /// Call it before each event that is played or passed over. False once the range has had its share.
    bool TakeStep() { return --stepsLeft_ >= 0; }

private:
    static constexpr int kStepsAtOnce = 8192;
    static constexpr int kStepsAQuarter = 8192;

    std::int64_t stepsLeft_ = 0;
};
