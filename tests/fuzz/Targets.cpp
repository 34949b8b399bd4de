/*
 * Feeds a mutated file to one reader of the program, plays whatever the reader accepts, and
 * returns whether it was accepted. Target::Run cuts the two choice bytes off the end, resets the
 * state that targets share, and calls the target's function. Most functions wrap just the first
 * read in Loads, so a refusal there is an ordinary result. Anything thrown later, during playback
 * or when saved data is read again, passes through to the caller.
 */
#include "tests/fuzz/Targets.h"

#include "Durnival/data/ImportOptions.h"
#include "Durnival/data/formats/MidiImport.h"
#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/data/formats/YamahaImport.h"
#include "Durnival/data/stored/RecordFiles.h"
#include "Durnival/ui/editing/ArrangementCommands.h"
#include "Durnival/ui/editing/TrackImport.h"
#include "Kalvex/Kalvex.h"
#include "tests/durnival/equipment/Examples.h"
#include "tests/durnival/equipment/FreshLibraries.h"
#include "tests/fuzz/Seeds.h"
#include "tests/fuzz/Stage.h"
#include "tests/standins/StandIns.h"

namespace fuzz {
namespace {

constexpr char kPath[] = "D:\\Input";

/// False when `read` refuses the file in one of the ways that its callers expect.
template <class Read>
bool Loads(Read read) {
    // The two types caught here count as a refusal. Others, such as the std::logic_error for
    // stalled playback, go on to the caller.
    try {
        read();
        return true;
    } catch (const Failure&) {
    } catch (const std::runtime_error&) {
    }
    return false;
}

template <class Read>
bool PlayIfLoads(Choices choices, Read read) {
    StyleDat style;
    if (!Loads([&] { style = read(); })) return false;
    // Outside Loads, so that an exception during playback is not mistaken for a refused file.
    Stage{choices.host}.PlayStyle(std::move(style));
    return true;
}

void PutTable(const char* extension, Bytes text) {
    standin::TheSystem().files[ModuleFilePath(extension)] = std::move(text);
}

void PutExampleTables() {
    for (std::size_t table = 0; table < kTableExtensions.size(); ++table) {
        PutTable(kTableExtensions[table], ExampleTable(table));
    }
}

StyleDat ImportYamaha(const Bytes& file, int options) {
    LoadMegaVoiceConversion();
    LoadDrumConversion();
    SaveImportOptions({.convertGM = bool(options & kConvertToGm), .yamahaFixMissing = bool(options & kFixMissing)});
    return options & kMultipad ? ImportYamahaMultipad(file) : ImportYamahaStyle(file);
}

bool FuzzStyle(const Bytes& file, Choices choices) {
    return PlayIfLoads(choices, [&] { return ReadStyle(file); });
}

bool FuzzMidi(const Bytes& file, Choices choices) {
    return PlayIfLoads(choices, [&] {
        // The last number stands for ReadMidi, and the lower ones are import types.
        const int reader = choices.reader % kMidiReaderCount;
        StyleDat style =
            reader == kMidiReaderCount - 1 ? ReadMidi(file) : ImportMidi(file, MidiImportType(reader), "Import");
        // The quotient's parity decides whether the tracks are also prepared, so the reader byte
        // carries two choices.
        if (choices.reader / kMidiReaderCount % 2) {
            style.PrepareTracks();
            style.AddMissingControllers();
        }
        return style;
    });
}

bool FuzzYamaha(const Bytes& file, Choices choices) {
    PutExampleTables();
    return PlayIfLoads(choices, [&] { return ImportYamaha(file, choices.reader); });
}

bool FuzzTables(const Bytes& file, Choices choices) {
    static const Bytes yamahaStyle = ExampleYamahaStyle();
    PutExampleTables();
    // Must follow the example tables, since it replaces one of them with the input. The others
    // stay sound.
    PutTable(kTableExtensions[choices.reader % kTableExtensions.size()], file);
    Stage stage{choices.host};
    // Not wrapped in Loads: the style is a sound one, so no table, however odd, may make its
    // import throw.
    StyleDat style = ImportYamaha(yamahaStyle, kConvertToGm);
    for (const auto& track : style.tracks) track->name = PlayedDrumGroups(*track, stage.Filter().DrumGroups());
    stage.PlayStyle(std::move(style));
    return true;
}

bool FuzzState(const Bytes& file, Choices choices) {
    ExampleProject();  // for the files that it leaves
    Stage stage{choices.host};
    if (stage.Track().Load(file) != S_OK) return false;
    stage.PlayAndSave();
    return true;
}

bool FuzzArrangement(const Bytes& file, Choices choices) {
    Stage stage{choices.host};
    // The arrangement is read into a filter that already has the example's styles and presets.
    host::Require(stage.Track().Load(ExampleProject().ToBytes()), "Load");
    FilterState& state = stage.Filter().State();
    standin::TheSystem().files[kPath] = file;
    if (!Loads([&] { LoadArrangementFile(kPath, state); })) return false;
    stage.PlayAndSave();
    // What was accepted must survive a round trip, so the second load is not wrapped in Loads.
    SaveArrangementFile(kPath, state, stage.Filter().Host().TicksPerQuarter());
    LoadArrangementFile(kPath, state);
    return true;
}

bool FuzzPresets(const Bytes& file, Choices choices) {
    Stage stage{choices.host};
    host::Require(stage.Track().Load(ExampleProject().ToBytes()), "Load");
    standin::TheSystem().files[kPath] = file;
    if (!Loads([&] { LoadPresetFile(kPath); })) return false;

    std::vector<std::string> names;
    // The lock is declared in the loop's head and lasts until the loop ends, since the shared list
    // of presets is read throughout.
    for (const ArrangerLock lock; const auto& preset : Libraries().presets) {
        // The number of names so far is the position, at one tick a quarter: the presets start on
        // beats 0, 1, 2 and so on. The name must therefore be added after the insertion.
        stage.Filter().State().Current().Insert(TBandStrg::ForArpeggio(Tick(names.size()), 1, preset.get()));
        names.push_back(preset->name);
    }
    stage.PlayAndSave();
    SavePresetFile(kPath, names);
    LoadPresetFile(kPath);
    return true;
}

/// On the arrangement, and then on the list of a style's tracks.
bool FuzzDrop(const Bytes& file, Choices choices) {
    com::Ptr<DroppedMidi> drop;
    if (!Loads([&] { drop = com::Make<DroppedMidi>(file); })) return false;
    Stage stage{choices.host};
    InsertDroppedEvents(stage.Filter(), *drop);

    StyleDat style = example::Runs();
    TrackSelection selection{.style = Watched{&style}};
    // An odd reader byte marks the first track, so the drop meets both an empty selection and a
    // marked one.
    if (choices.reader % 2) selection.marked = {style.tracks.front()->id};
    // Set before the drop, so that the answer is ready if a question comes up.
    standin::TheSystem().answers = {true};
    TakeDroppedTracks(selection, *com::Make<DroppedMidi>(file));
    stage.PlayStyle(std::move(style));
    return true;
}

// Works without a Stage, which is built around the other filter, but shares its functions for
// playing.
bool FuzzKalvex(const Bytes& file, Choices choices) {
    host::Context context;
    SetUpHost(context, choices.host);
    host::Track track{com::Ptr<IUnknown>{com::Make<CKalvex>()->Unknown()}, context};
    if (track.Load(file) != S_OK) return false;
    PlaySomeBars(track, context, 0);
    PlayLive(track);
    host::Require(track.Load(track.Save()), "Load");
    return true;
}

}  // namespace

const std::array<Target, 9> kTargets{{
    {"style", FuzzStyle, StyleSeeds},
    {"midi", FuzzMidi, MidiSeeds},
    {"yamaha", FuzzYamaha, YamahaSeeds},
    {"state", FuzzState, StateSeeds},
    {"arrangement", FuzzArrangement, ArrangementSeeds},
    {"presets", FuzzPresets, PresetSeeds},
    {"drop", FuzzDrop, DropSeeds},
    {"tables", FuzzTables, TableSeeds},
    {"kalvex", FuzzKalvex, KalvexSeeds},
}};

// Run reads the bytes back in this order, reader before host, so the two must change together.
Bytes MakeInput(Bytes file, Choices choices) {
    file.insert(file.end(), {choices.reader, choices.host});
    return file;
}

bool Target::Run(std::span<const std::uint8_t> input) const {
    // Too short to hold the choices. An input of just two bytes goes on, with an empty file.
    if (input.size() < sizeof(Choices)) return false;
    const auto choices = input.last<sizeof(Choices)>();
    standin::Reset();
    ForgetConversionTables();
    // Lives until the function returns, so it outlasts the Stage that a target creates.
    const FreshLibraries libraries;
    // The file is all that precedes the choices: of ten bytes, the first eight.
    const bool loaded = readAndPlay(Bytes(input.data(), choices.data()), {choices[0], choices[1]});
    standin::TakeBoxes();
    return loaded;
}

}  // namespace fuzz
