// Reading and writing must take time in proportion to the file: a tenth of the events, a tenth of the time.
#include <benchmark/benchmark.h>

#include "Durnival/data/formats/MidiExport.h"
#include "Durnival/data/formats/MidiImport.h"
#include "Durnival/data/formats/StyleFile.h"

namespace {

/// One track of notes and sustain pedal. Thousands of its notes sound at a time, which is what makes pairing dear.
StyleDat LongStyle(std::int64_t eventCount) {
    StyleDat style;
    EventVector& events = style.AddTrack({}).events;
    for (int i = 0; i < eventCount; ++i) {
        events.push_back(i % 10 == 0 ? MakeControlEvent(i * 10, 0, kSustainPedal, i % 20 == 0 ? 127 : 0)
                                     : MakeNoteEvent(i * 10, i % 3, 36 + i % 48, 100, 100'000));
    }
    return style;
}

template <class Work>
void Measure(benchmark::State& state, Work work) {
    for (auto _ : state) benchmark::DoNotOptimize(work());
    state.SetItemsProcessed(state.iterations() * state.range());
}

void ExportMidiFile(benchmark::State& state) {
    Measure(state, [style = LongStyle(state.range())] { return WriteCommandMidi(style); });
}

void ImportMidiFile(benchmark::State& state) {
    Measure(state, [file = WriteCommandMidi(LongStyle(state.range()))] { return ReadMidi(file); });
}

void ImportLoopWithPedal(benchmark::State& state) {
    Measure(state, [file = WriteCommandMidi(LongStyle(state.range()))] {
        StyleDat style = ImportMidi(file, MidiImportType::Loop, "Loop");
        style.PrepareTracks();
        return style;
    });
}

void SaveStyleFile(benchmark::State& state) {
    Measure(state, [style = LongStyle(state.range())] { return WriteStyle(style); });
}

void LoadStyleFile(benchmark::State& state) {
    Measure(state, [file = WriteStyle(LongStyle(state.range()))] { return ReadStyle(file); });
}

void EventCounts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(ExportMidiFile)->Apply(EventCounts);
BENCHMARK(ImportMidiFile)->Apply(EventCounts);
BENCHMARK(ImportLoopWithPedal)->Apply(EventCounts);
BENCHMARK(SaveStyleFile)->Apply(EventCounts);
BENCHMARK(LoadStyleFile)->Apply(EventCounts);

}  // namespace
