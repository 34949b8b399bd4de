// What the tab "Arrangement" costs with 10,000 chords. Playback waits for the whole of an edit, but only for the
// copying at the start of a refresh.
#include <benchmark/benchmark.h>

#include "Durnival/ui/editing/ArrangementFields.h"
#include "tests/host/Track.h"

namespace {

constexpr int kRows = 10'000;

struct LongSong {
    LongSong() {
        const ArrangerLock lock;
        for (int bar = 0; bar < kRows; ++bar) {
            const ChordRecord chord{.root = std::uint8_t(bar * 5 % 12), .type = std::uint8_t(bar % kChordTypeCount)};
            filter->State().Current().Insert(TBandStrg::ForChord(bar * 1920, 480, chord));
        }
    }

    host::Context context;
    com::Ptr<CDurnival> filter = com::Make<CDurnival>();
    host::Track track{com::Ptr<IUnknown>{filter->Unknown()}, context};
};

void ArrangementEditOfTheLastRow(benchmark::State& state) {
    const LongSong song;
    ArrangementRows rows;
    rows.Refresh(*song.filter);
    ui::RowKey key = rows[kRows - 1].id.key;
    for (int velocity = 0; state.KeepRunning(); ++velocity) {
        key = EditArrangementEvent(*song.filter, {key}, ArrangementField::Velocity, {1 + velocity % 127}).key.value();
    }
}
BENCHMARK(ArrangementEditOfTheLastRow)->Unit(benchmark::kMillisecond);

void ArrangementRefresh(benchmark::State& state) {
    const LongSong song;
    while (state.KeepRunning()) ArrangementRows{}.Refresh(*song.filter);
}
BENCHMARK(ArrangementRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
