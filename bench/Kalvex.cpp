// Kalvex through its host interfaces: a four-part track with a controller, in blocks of a quarter note.
#include "Kalvex/Kalvex.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <limits>
#include <vector>

#include "bench/Allocations.h"
#include "bench/Clocks.h"
#include "tests/host/Track.h"

namespace {

constexpr Tick kBlock = 480;
constexpr int kBlocksPerBar = 4;
constexpr int kSixteenth = 8;

struct Rig {
    explicit Rig(const SplitSettings& settings) { filter->SetSettings(settings); }

    /// Four chords of four notes, played a little loosely, and four controllers.
    void FillBlock(int block) {
        input.records.clear();
        for (int step = 0; step < 4; ++step) {
            const Tick time = block * kBlock + step * kBlock / 4;
            input.records.push_back(MakeControlEvent(time, 0, 11, 100 + step));
            for (int voice = 0; voice < 4; ++voice) {
                input.records.push_back(MakeNoteEvent(time + voice, 0, 48 + (voice * 17 + step * 5) % 36, 100, 150));
            }
        }
    }

    /// The blocks of a song from its start, each in a queue of its own, as the host fills them.
    std::deque<host::EventQueue> Song(int blocks) {
        std::deque<host::EventQueue> song;
        for (int block = 0; block < blocks; ++block) {
            FillBlock(block);
            song.emplace_back(input.records);
        }
        return song;
    }

    void Split(int block) { Split(block, input); }
    void Split(int block, host::EventQueue& queue) {
        output.records.clear();
        track.Filter().OnEvents(block * kBlock, (block + 1) * kBlock - 1, &queue, &output);
    }

    /// What a filter that changes nothing costs at the least.
    void Copy() { Copy(input); }
    void Copy(host::EventQueue& queue) {
        IMfxEventQueue* from = &queue;
        IMfxEventQueue* to = &output;
        benchmark::DoNotOptimize(from);  // a filter cannot see through the host's queues either
        benchmark::DoNotOptimize(to);
        output.records.clear();
        ForEachInQueue<MfxEvent>(from, [&](const MfxEvent& event) { to->Add(&event); });
    }

    host::Context context;
    com::Ptr<CKalvex> filter = com::Make<CKalvex>();
    host::Track track{com::Ptr<IUnknown>{filter->Unknown()}, context};
    host::EventQueue input;
    host::EventQueue output;
};

/// Also counts the allocations, after one block to warm up.
template <class Block>
void MeasureBlocks(benchmark::State& state, Block block) {
    block();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        block();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = double(allocations);
}

void PlainCopy(benchmark::State& state) {
    Rig rig{{}};
    rig.FillBlock(0);
    MeasureBlocks(state, [&] { rig.Copy(); });
}

/// The ratio to a plain copy comes from a song of 2,000 blocks, played through twenty times by each in turn, so that a
/// machine that grows busier or quieter in the meantime weighs on both alike. Of each, the fastest time through.
void KalvexTrackSplit(benchmark::State& state) {
    Rig rig{{.track = {TrackSplitType(state.range()), NonNoteHandling::Unchanged, kSixteenth}}};
    rig.FillBlock(0);
    MeasureBlocks(state, [&] { rig.Split(0); });

    std::deque<host::EventQueue> song = rig.Song(2000);
    const auto timeThrough = [&](auto play) {
        rig.track.Stop();
        const double start = ThreadMicroseconds();
        for (int block = 0; block < std::ssize(song); ++block) play(block, song[block]);
        return ThreadMicroseconds() - start;
    };
    double split = std::numeric_limits<double>::infinity();
    double copy = split;
    for (int round = 0; round < 20; ++round) {
        split = std::min(split, timeThrough([&](int block, host::EventQueue& queue) { rig.Split(block, queue); }));
        copy = std::min(copy, timeThrough([&](int, host::EventQueue& queue) { rig.Copy(queue); }));
    }
    state.counters["x_copy"] = split / copy;
}

void KalvexLiveSplit(benchmark::State& state) {
    Rig rig{{.live = {LiveSplitType(state.range()), NonNoteHandling::Duplicate}}};
    host::DataQueue input{{{0, kNoteOn, 60, 90},
                           {0, kNoteOn, 64, 90},
                           {1, kControlChange, 1, 5},
                           {2, kNoteOff, 60, 0},
                           {2, kNoteOff, 64, 0}}};
    host::DataQueue output;
    MeasureBlocks(state, [&] {
        output.records.clear();
        rig.track.Filter().OnInput(&input, &output);
    });
}

/// From bar 1 to bar 20,000, three times through, each time by a new filter, as a song played after loading the
/// project. A block's time is its fastest of the three, in the processor's time of this thread: a busy machine makes
/// none faster. `worst_late/worst_early` compares the slowest block of bars 19,900 to 20,000 with the slowest of bars
/// 100 to 200. Each time through begins with a heap that has given all its free memory back, so that the filter's lists
/// take fresh pages from the system when they grow, early in the song as late.
void KalvexOverlapThroughASong(benchmark::State& state) {
    constexpr int kBars = 20000;
    std::vector<double> fastest(kBars * kBlocksPerBar, std::numeric_limits<double>::infinity());
    std::size_t allocations = 0;
    for (auto _ : state) {
        WarmHeap(64);
        Rig rig{{.track = {TrackSplitType::Overlap}}};
        std::size_t before = 0;
        for (int block = 0; block < std::ssize(fastest); ++block) {
            if (block == 100 * kBlocksPerBar) before = AllocationCount();
            rig.FillBlock(block);
            const double start = ThreadMicroseconds();
            rig.Split(block);
            fastest[block] = std::min(fastest[block], ThreadMicroseconds() - start);
        }
        allocations = AllocationCount() - before;
    }
    const BarsOfBlocks bars{fastest, kBlocksPerBar};
    state.counters["us_mean_early"] = bars.Mean(100, 200);
    state.counters["us_worst_early"] = bars.Slowest(100, 200);
    state.counters["us_worst_late"] = bars.Slowest(19900, 20000);
    state.counters["worst_late/worst_early"] = bars.Slowest(19900, 20000) / bars.Slowest(100, 200);
    state.counters["us_worst_from_bar100"] = bars.Slowest(100, kBars);  // a stall between the two would show here
    state.counters["allocations_from_bar100"] = double(allocations);
}

BENCHMARK(PlainCopy);
BENCHMARK(KalvexTrackSplit)->ArgName("type")->DenseRange(0, 4);
BENCHMARK(KalvexLiveSplit)->ArgName("type")->Arg(int(LiveSplitType::SameTime))->Arg(int(LiveSplitType::Overlap));
BENCHMARK(KalvexOverlapThroughASong)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
