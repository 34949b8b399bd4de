// Musical time. A tick is a fraction of a quarter note; the resolution says which.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

using Tick = std::int32_t;

inline constexpr Tick kLastTick = std::numeric_limits<Tick>::max();

/// The resolution of a host that offers no tempo map.
inline constexpr int kNoResolution = -1;

/// Brings the result of 64-bit arithmetic back into range, by saturation.
constexpr Tick ClampTicks(std::int64_t ticks) {
    return Tick(std::clamp<std::int64_t>(ticks, std::numeric_limits<Tick>::min(), kLastTick));
}

/// `ticks` of resolution `from` in resolution `to`, truncated toward zero; unchanged when either is not positive.
constexpr Tick ScaleTicks(std::int64_t ticks, int from, int to) {
    return ClampTicks(from == to || from < 1 || to < 1 ? ticks : ticks * to / from);
}
