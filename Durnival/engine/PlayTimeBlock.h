#pragma once

#include "shared/Ticks.h"

/// Where and when the song started, from which the position at any later moment follows.
struct PlayTimeBlock {
    /// The song's position at a reading of `platform::TickCount`, before any wrap at the loop's end.
    std::int32_t MsecsAt(std::uint32_t tickCount) const {
        return std::int32_t(tickCount - startTickCount + startMsecs);
    }

    Tick startTicks = -1;  ///< of the start or the loop's restart; realtime generation moves it on
    std::int32_t startMsecs = -1;
    Tick firstStartTicks = 0;  ///< of the start, whatever loops came since
    std::uint32_t startTickCount = -1;
    std::int32_t loopStartMsecs = -1;  ///< both -1 until the song has looped
    std::int32_t loopEndMsecs = -1;
    bool playing = false;
    bool stopped = false;  ///< from the stop until the live path has ended its notes
};
