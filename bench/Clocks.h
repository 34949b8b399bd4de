// The time of one call, twice: as the host waits for it, and as the processor spends it on this thread. On a busy
// machine the first includes whatever else was scheduled meanwhile; the second does not.
#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <span>
#include <vector>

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

/// The times of a song's blocks, looked at bar by bar. Bars count from 0; `to` is the first bar left out.
struct BarsOfBlocks {
    std::span<const double> blocks;
    int blocksPerBar;

    std::span<const double> Of(int from, int to) const {
        return blocks.subspan(std::size_t(from) * blocksPerBar, std::size_t(to - from) * blocksPerBar);
    }
    double Slowest(int from, int to) const { return std::ranges::max(Of(from, to)); }
    /// Without the slowest thousandth: a busy machine makes some blocks slower, but none faster.
    double Mean(int from, int to) const {
        const std::span<const double> blocks = Of(from, to);
        std::vector<double> times{blocks.begin(), blocks.end()};
        std::ranges::sort(times);
        times.resize(times.size() * 999 / 1000);
        return std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    }
};
