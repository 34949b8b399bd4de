// The accompaniment alone: 8 tracks, 2 chords a bar, 1,000 bars, in blocks of a sixteenth.
#include <benchmark/benchmark.h>

#include "Durnival/engine/Durnival.h"
#include "bench/Allocations.h"
#include "bench/Band.h"
#include "tests/host/Track.h"

namespace {

constexpr int kResolution = 480;
constexpr Tick kBar = 4 * kResolution;
// 480 / 4 = 120 ticks, so a bar of 1920 has 16 blocks and the song 16,000.
constexpr Tick kBlock = kResolution / 4;
constexpr int kBars = 1000;

// The caller owns the output, so one queue serves every pass.
std::int64_t PlaySong(IMfxEventFilter& filter, host::EventQueue& output) {
    host::EventQueue input;
    std::int64_t notes = 0;
    for (Tick from = 0; from < kBars * kBar; from += kBlock) {
        output.records.clear();
        // The end is inclusive: 0 to 119, then 120 to 239, so no tick is played twice.
        filter.OnEvents(from, from + kBlock - 1, &input, &output);
        notes += std::ranges::count_if(output.records, &MfxEvent::IsNote);
    }
    return notes;
}

void Accompaniment(benchmark::State& state) {
    host::Context context;
    const auto filter = com::Make<CDurnival>();
    host::Track track{com::Ptr<IUnknown>{filter->Unknown()}, context};
    {
        // Held while the style and chords go in, and released before playback starts.
        const ArrangerLock lock;
        addStyle(Band());
        for (int half = 0; half < 2 * kBars; ++half) {
            // Steps of 5 modulo 12 go through all twelve roots: 0, 5, 10, 3 and so on. Chords lie
            // 960 ticks apart.
            const ChordRecord chord{.root = std::uint8_t(half * 5 % 12), .type = std::uint8_t(half % kChordTypeCount)};
            filter->State().Current().Insert(TBandStrg::ForChord(half * kBar / 2, kResolution, chord));
        }
    }
    track.Start();
    host::EventQueue output;
    const std::size_t cold = AllocationCount();
    // An untimed first pass, so that what is allocated only once stays out of the measured loop.
    PlaySong(track.Filter(), output);
    state.counters["allocations_cold"] = double(AllocationCount() - cold);  // shows that the count sees them

    std::int64_t notes = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        notes += PlaySong(track.Filter(), output);
        allocations += AllocationCount() - before;
    }
    // As a rate, the total is divided by the elapsed time.
    state.counters["notes"] = {double(notes), benchmark::Counter::kIsRate};
    state.counters["allocations"] = double(allocations);

    // The style library is shared, so it is emptied for whichever benchmark runs next.
    const ArrangerLock lock;
    Libraries().styles.Clear();
}

BENCHMARK(Accompaniment)->Unit(benchmark::kMillisecond);

}  // namespace
