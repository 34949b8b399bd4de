// An arpeggio through eleven hours of song, in blocks of 20 ms, with 16 input notes a second (32 a bar) and 2 chords a
// bar. A late block must cost what an early one does.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <limits>
#include <span>

#include "Durnival/engine/Durnival.h"
#include "bench/Allocations.h"
#include "bench/Band.h"
#include "bench/Clocks.h"
#include "tests/host/Track.h"

namespace {

constexpr int kResolution = 1000;  // at the host's 120 beats a minute, 2 ticks a millisecond
constexpr Tick kBar = 4 * kResolution;
constexpr Tick kBlock = 40;
constexpr Tick kNoteSpacing = 125;
constexpr int kBars = 20000;
constexpr std::size_t kBlocksPerBar = kBar / kBlock;
constexpr int kEarlyBar = 100;  // the hundred bars from each of these are compared
constexpr int kLateBar = kBars - 100;

StyleDat* AddLoop(StyleKind kind, std::initializer_list<int> keys) {
    auto style = std::make_unique<StyleDat>(StyleDat{.kind = kind, .timebase = 1920});
    StyleTrack& track = style->AddTrack({.length = 4 * 1920});
    for (int step = 0; step < 16; ++step) {
        track.events.push_back(MakeNoteEvent(step * 480, 0, keys.begin()[step % keys.size()], 100, 900));
    }
    return addStyle(std::move(style));
}

void Arrange(CDurnival& filter, ArpNotesSource source) {
    constexpr int kUp = 12, kUpDown = 60, kPlayNotes = 3;
    const ArrangerLock lock;
    addStyle(std::make_unique<StyleDat>());
    ArpPreset* preset = addArpeggioPreset(std::make_unique<ArpPreset>(ArpPreset{
        .pattern = AddLoop(StyleKind::Arpeggio, {kUp, kUpDown, kUpDown, kPlayNotes}),
        .keyLow = 48,
        .keyHigh = 84,
        .notesSource = source,
        .phraseStyle = AddLoop(StyleKind::Phrase, {60, 64, 67, 71}),
    }));
    Arrangement& arrangement = filter.State().Current();
    arrangement.Insert(TBandStrg::ForArpeggio(0, kResolution, preset));
    for (int half = 0; half < 2 * kBars; ++half) {
        arrangement.Insert(TBandStrg::ForChord(half * kBar / 2, kResolution, {.root = std::uint8_t(half * 5 % 12)}));
    }
}

/// An accompaniment, a phrase that lasts the whole song, and a short one in every bar.
void AddBand(CDurnival& filter) {
    const ArrangerLock lock;
    Libraries().styles.Replace(getStyle(0), Band());
    for (int bar = 0; bar < kBars; ++bar) {
        filter.State().Current().Insert(TBandStrg::ForPhrase(bar * kBar, kResolution, getPhraseStyle(0), 0,
                                                             PhraseLengthType::Repetitions, bar == 0 ? kBars : 1));
    }
}

double MegabytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1e6;
}

/// What one pass through the song has made, and what it has taken from the heap since the early bars.
struct Pass {
    std::size_t heard = 0;
    std::size_t allocations = 0;
    double megabytesAdded = 0;
};

/// Times each block.
Pass PlaySong(IMfxEventFilter& filter, std::vector<Lap>& times) {
    host::EventQueue input;
    host::EventQueue output;
    Pass pass;
    std::size_t allocations = 0;
    double megabytes = 0;
    for (int block = 0, note = 0; block < std::ssize(times); ++block) {
        const Tick from = block * kBlock;
        if (std::size_t(block) == kEarlyBar * kBlocksPerBar) {
            allocations = AllocationCount();
            megabytes = MegabytesInUse();
        }
        input.records.clear();
        output.records.clear();
        for (; note * kNoteSpacing < from + kBlock; ++note) {
            input.records.push_back(MakeNoteEvent(note * kNoteSpacing, 0, 48 + note * 7 % 36, 100, 470));
        }
        times[block] = Time([&] { filter.OnEvents(from, from + kBlock - 1, &input, &output); });
        pass.heard += output.records.size();
    }
    pass.allocations = AllocationCount() - allocations;
    pass.megabytesAdded = MegabytesInUse() - megabytes;
    return pass;
}

/// The microseconds of one clock, the fastest first.
std::vector<double> Sorted(std::span<const Lap> laps, double Lap::*clock) {
    std::vector<double> times;
    for (const Lap& lap : laps) times.push_back(lap.*clock);
    std::ranges::sort(times);
    return times;
}

void ArpeggioThroughASong(benchmark::State& state) {
    host::Context context;
    context.ticksPerQuarter = kResolution;
    const auto filter = com::Make<CDurnival>();
    host::Track track{com::Ptr<IUnknown>{filter->Unknown()}, context};
    Arrange(*filter, ArpNotesSource(state.range(0)));
    if (state.range(1)) AddBand(*filter);

    std::vector<Lap> times(kBars * kBlocksPerBar);
    std::vector<double> fastest(times.size(), std::numeric_limits<double>::infinity());
    std::optional<double> afterFirstStop;
    for (auto _ : state) {
        WarmHeap(64);
        const double before = MegabytesInUse();
        track.Start();
        const Pass pass = PlaySong(track.Filter(), times);
        state.counters["events"] = double(pass.heard);
        state.counters["MB_added"] = MegabytesInUse() - before;
        state.counters["allocations_from_bar100"] = double(pass.allocations);
        state.counters["B/bar"] = pass.megabytesAdded * 1e6 / (kBars - kEarlyBar);
        track.Stop();
        if (!afterFirstStop) afterFirstStop = MegabytesInUse();
        for (std::size_t block = 0; block < times.size(); ++block) {
            fastest[block] = std::min(fastest[block], times[block].threadMicroseconds);
        }
    }
    state.counters["MB_growth"] = MegabytesInUse() - *afterFirstStop;
    const BarsOfBlocks bars{fastest, kBlocksPerBar};
    state.counters["us_mean_early"] = bars.Mean(kEarlyBar, kEarlyBar + 100);
    state.counters["mean_late/mean_early"] = bars.Mean(kLateBar, kBars) / bars.Mean(kEarlyBar, kEarlyBar + 100);
    state.counters["us_worst_early"] = bars.Slowest(kEarlyBar, kEarlyBar + 100);
    state.counters["us_worst_late"] = bars.Slowest(kLateBar, kBars);
    state.counters["worst_late/worst_early"] = bars.Slowest(kLateBar, kBars) / bars.Slowest(kEarlyBar, kEarlyBar + 100);
    state.counters["us_worst_from_bar100"] = bars.Slowest(kEarlyBar, kBars);  // a stall between the two would show here

    // Of the last time through: what the host waited for, and what the processor spent on it.
    const std::vector<double> wall = Sorted(times, &Lap::wallMicroseconds);
    const std::vector<double> cpu = Sorted(times, &Lap::threadMicroseconds);
    state.counters["us_99.9%"] = wall[wall.size() * 999 / 1000];
    state.counters["us_99.9%_cpu"] = cpu[cpu.size() * 999 / 1000];
    state.counters["us_max_cpu"] = cpu.back();

    const ArrangerLock lock;
    Libraries().presets.Clear();
    for (const auto kind : {StyleKind::Style, StyleKind::Arpeggio, StyleKind::Phrase}) Libraries().Of(kind).Clear();
}

BENCHMARK(ArpeggioThroughASong)
    ->ArgNames({"source", "band"})
    ->ArgsProduct({{0, 1, 2, 3}, {0}})
    ->Args({0, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
