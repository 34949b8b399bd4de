// A style of 100 KB must import in under 10 ms.
#include "Durnival/data/formats/YamahaImport.h"

#include <benchmark/benchmark.h>

#include "Durnival/data/ConversionTables.h"
#include "Durnival/data/ImportOptions.h"
#include "shared/Module.h"
#include "shared/Text.h"
#include "tests/durnival/equipment/YamahaFile.h"
#include "tests/standins/StandIns.h"

namespace {

using namespace yamaha;

// The style's patches and the map's entries both build on this number, so that each part of the
// style finds an entry.
constexpr int kMegaVoiceBank = 1024;

/// Sixteen sections of four bars, in each of which all sixteen parts play.
Bytes LargeStyle() {
    File file;
    file.Mark(0, "SInt");
    std::vector<std::string> tables;
    for (int part = 0; part < kChannelCount; ++part) {
        file.AddEvent(MakePatchEvent(0, part, part, kMegaVoiceBank));
        tables.push_back(Ctab{.source = part, .rule = 1, .table = part % 4});
    }
    std::string segments;
    // `start` is set once, before the first kind, and runs on through all sixteen sections: they
    // begin at bars 1, 5, 9 and so on up to 61.
    for (Tick start = File::kBar; const char* kind : {"Main", "Fill In", "Intro", "Ending"}) {
        for (const char letter : {'A', 'B', 'C', 'D'}) {
            const std::string name = Format("%s %c", kind, letter);
            file.Mark(start, name);
            // The notes go round the parts, 45 for each, and their velocities run from 1 to 127,
            // through all three velocity ranges of the installed map.
            for (int i = 0; i < 720; ++i) file.Note(start + 2 * i, i % kChannelCount, 36 + i % 61, 1 + i % 127);
            segments += Cseg(name, tables);
            start += 4 * File::kBar;
        }
    }
    return file.With(Chunk("CASM", segments));
}

void InstallMegaVoices() {
    std::string text;
    // Banks 1024 to 1033 by patches 0 to 15: entry 150 gives "PATCH 1024 15", which serves the
    // last part.
    for (int entry = 0; entry < 160; ++entry) {
        text += Format("PATCH %d %d 0 24 0 95\nVELOCITY 1:60:35:105 61:75:-1:-1 76:127:40:85\n",
                       kMegaVoiceBank + entry % 10, entry / 10);
    }
    standin::TheSystem().files[ModuleFilePath("meg")] = {text.begin(), text.end()};
    LoadMegaVoiceConversion();
}

// The map, the options and the file are made before the loop, so only the import is timed.
void ImportYamahaStyleFile(benchmark::State& state) {
    InstallMegaVoices();
    SaveImportOptions({.convertGM = state.range() != 0, .yamahaFixMissing = state.range() != 0});
    const Bytes file = LargeStyle();
    for (auto _ : state) benchmark::DoNotOptimize(ImportYamahaStyle(file));
    state.counters["bytes"] = double(file.size());
}

BENCHMARK(ImportYamahaStyleFile)->ArgName("converted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
