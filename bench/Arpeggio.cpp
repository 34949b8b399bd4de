// An arpeggio through more than an hour of song, in blocks of 20 ms, with 16 input notes a second and 2 chords a bar.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <limits>
#include <numeric>
#include <span>

#include "Durnival/engine/Durnival.h"
#include "bench/Band.h"
#include "bench/Clocks.h"
#include "tests/host/Track.h"

namespace {

constexpr int kResolution = 1000;  // at the host's 120 beats a minute, 2 ticks a millisecond
constexpr Tick kBar = 4 * kResolution;
constexpr Tick kBlock = 40;
constexpr Tick kNoteSpacing = 125;
constexpr int kBars = 2100;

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

/// Times each block, and returns how many events came out.
std::size_t PlaySong(IMfxEventFilter& filter, std::vector<Lap>& times) {
    host::EventQueue input;
    host::EventQueue output;
    std::size_t heard = 0;
    for (int block = 0, note = 0; block < std::ssize(times); ++block) {
        const Tick from = block * kBlock;
        input.records.clear();
        output.records.clear();
        for (; note * kNoteSpacing < from + kBlock; ++note) {
            input.records.push_back(MakeNoteEvent(note * kNoteSpacing, 0, 48 + note * 7 % 36, 100, 470));
        }
        times[block] = Time([&] { filter.OnEvents(from, from + kBlock - 1, &input, &output); });
        heard += output.records.size();
    }
    return heard;
}

/// The microseconds of one clock, the fastest first.
std::vector<double> Sorted(std::span<const Lap> laps, double Lap::*clock) {
    std::vector<double> times;
    for (const Lap& lap : laps) times.push_back(lap.*clock);
    std::ranges::sort(times);
    return times;
}

/// The mean over the hundred bars around `bar`, of each block's fastest time, without the slowest thousandth of them:
/// a busy machine makes some blocks slower, but none faster.
double MeanAround(std::span<const double> fastest, int bar) {
    constexpr std::size_t kBlocksPerBar = kBar / kBlock;
    const auto bars = fastest.subspan(std::size_t(bar - 50) * kBlocksPerBar, 100 * kBlocksPerBar);
    std::vector<double> near{bars.begin(), bars.end()};
    std::ranges::sort(near);
    near.resize(near.size() * 999 / 1000);
    return std::accumulate(near.begin(), near.end(), 0.0) / double(near.size());
}

void ArpeggioThroughASong(benchmark::State& state) {
    host::Context context;
    context.ticksPerQuarter = kResolution;
    const auto filter = com::Make<CDurnival>();
    host::Track track{com::Ptr<IUnknown>{filter->Unknown()}, context};
    Arrange(*filter, ArpNotesSource(state.range(0)));
    if (state.range(1)) AddBand(*filter);

    std::vector<Lap> times(kBars * kBar / kBlock);
    std::vector<double> fastest(times.size(), std::numeric_limits<double>::infinity());
    std::optional<double> afterFirstStop;
    for (auto _ : state) {
        const double before = MegabytesInUse();
        track.Start();
        state.counters["events"] = double(PlaySong(track.Filter(), times));
        state.counters["MB_added"] = MegabytesInUse() - before;
        track.Stop();
        if (!afterFirstStop) afterFirstStop = MegabytesInUse();
        for (std::size_t block = 0; block < times.size(); ++block) {
            fastest[block] = std::min(fastest[block], times[block].threadMicroseconds);
        }
    }
    state.counters["MB_growth"] = MegabytesInUse() - *afterFirstStop;
    const double bar100 = MeanAround(fastest, 100);
    state.counters["us_bar100"] = bar100;
    state.counters["bar2000/bar100"] = MeanAround(fastest, 2000) / bar100;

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
