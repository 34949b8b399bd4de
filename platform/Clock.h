// Clocks. [any thread]
#pragma once

#include <cstdint>

namespace platform {

/// Milliseconds since the system started. Wraps after 49 days, so compare only differences.
std::uint32_t TickCount();

struct TimeOfDay {
    int hour;
    int minute;
    int second;
    int millisecond;
};

TimeOfDay LocalTime();

}  // namespace platform
