// The time of one call, twice: as the host waits for it, and as the processor spends it on this thread. On a busy
// machine the first includes whatever else was scheduled meanwhile; the second does not.
#pragma once

#include <time.h>

#include <chrono>

struct Lap {
    double wallMicroseconds;
    double threadMicroseconds;
};

inline double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

template <class Work>
Lap Time(Work work) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double threadStart = ThreadMicroseconds();
    work();
    const double thread = ThreadMicroseconds() - threadStart;
    return {std::chrono::duration<double, std::micro>{std::chrono::steady_clock::now() - wallStart}.count(), thread};
}
