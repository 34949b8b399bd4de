#include "tests/fuzz/Seeds.h"

#include "Durnival/data/formats/MidiExport.h"
#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/engine/ControlEvents.h"
#include "tests/durnival/equipment/ByHand.h"
#include "tests/durnival/equipment/Examples.h"
#include "tests/durnival/equipment/YamahaFile.h"
#include "tests/fuzz/Targets.h"
#include "tests/standins/StandIns.h"

namespace fuzz {
namespace {

using namespace example;

/// Each file under a few hosts and presets.
void AddSeeds(std::vector<Bytes>& seeds, const Bytes& file, int reader = 0) {
    // Stage.cpp splits this byte into resolution, offline flag and preset. The four values give
    // 480, 7, 96 and 15360 ticks a quarter and the note sources 0 to 3, and 0x2A is the one that
    // renders offline.
    for (const std::uint8_t host : {0x00, 0x54, 0x2A, 0xF6}) {
        seeds.push_back(MakeInput(file, {std::uint8_t(reader), host}));
    }
}

std::vector<Bytes> SeedsOf(const std::vector<Bytes>& files) {
    std::vector<Bytes> seeds;
    for (const Bytes& file : files) AddSeeds(seeds, file);
    return seeds;
}

/// One bar of the band: a small file gives each mutation a better chance.
StyleDat Verse() {
    StyleDat style = Band();
    std::erase_if(style.tracks, [](const auto& track) { return track->variation != kVerse; });
    return style;
}

/// Arpeggio commands of every sort, in a quarter that presses the pedal.
StyleDat Commands() {
    // The track is one quarter long. Its commands start 100 ticks apart and last 500, so up to
    // five overlap.
    StyleDat style{.name = "Commands"};
    StyleTrack& track = style.AddTrack({.length = style.timebase});
    constexpr std::pair<int, int> kCommands[]{{0, 3}, {0, 1}, {0, 2}, {0, 38}, {0, 97}, {1, 2}, {1, 24}, {2, 65}};
    for (Tick time = 0; const auto& [channel, key] : kCommands) {
        // The exchange hands over the old time and then moves it on: the eight notes start at 0,
        // 100 and so on to 700, ahead of the controllers at 900 and 950.
        track.events.push_back(MakeNoteEvent(std::exchange(time, time + 100), channel, key, 90, 500));
    }
    track.events.push_back(MakeNrpnEvent(900, 0, 1, 2));
    track.events.push_back(MakeControlEvent(950, 0, kSustainPedal, 127));
    return style;
}

/// One track with marked sections, and a bar of two instruments in each.
yamaha::File Sections(std::initializer_list<const char*> markers) {
    constexpr int kMegaVoiceBank = 8, kDrumBank = 127;
    yamaha::File file;
    file.AddText(0, MetaType::TrackName, "Sections");
    file.AddTimeSignature(0, 4, 4, 24, 8);
    file.AddTempo(0, 500'000);
    for (const auto& [channel, bank] : {std::pair{0, kMegaVoiceBank}, {kDrumChannel, kDrumBank}}) {
        // Controller 0 is Bank Select, which takes effect with the next program change, so it has
        // to come first.
        file.AddEvent(MakeControlEvent(0, channel, 0, bank));
        file.AddEvent(MakePatchEvent(0, channel, 0));
    }
    for (Tick start = 0; const char* marker : markers) {
        file.Mark(start, marker);
        file.Note(start, 0, 60, 50);
        file.Note(start + 100, 0, 100, 70);
        file.Note(start + 200, kDrumChannel, 13);
        file.AddEvent(MakeControlEvent(start + 120, 0, kSustainPedal, 127));
        file.AddEvent(MakeNrpnEvent(start + 300, 0, 136, 64));
        start += yamaha::File::kBar;
    }
    return file;
}

Bytes Multipad() {
    yamaha::File file;
    for (const char* text : {"CM01", "N1Beat", "N2Strings"}) file.AddText(0, MetaType::Text, text);
    for (int pad = 0; pad < 2; ++pad) {
        // Called at the top of the loop, so it first closes the track of texts and then that of
        // pad 0. Each pad thus gets a track of its own.
        file.EndTrack();
        file.AddEvent(MakePatchEvent(0, pad, 48));
        file.Note(pad * 100, pad, 60);
    }
    return file.With("");
}

Bytes ControlTrack() {
    yamaha::File file;
    file.AddText(0, MetaType::Text, "DurnivalStyleChange Pop%20Band");
    file.AddText(100, MetaType::Text, "DurnivalMute 1011111111111111");
    file.AddText(100, MetaType::Lyric, "La");
    file.AddEvent(MakeNrpnEvent(200, kControlChannel, 101, 0));
    // Keys 60, 64 and 67 are a C major triad, and 52 is an E below it: a chord with another bass
    // than its root.
    for (const int key : {52, 60, 64, 67}) file.Note(0, kControlChannel, key);
    return file.With("");
}

// The writer does not put a version in front of the record, so that happens here. Both stream
// references share one memory stream, and the record follows the number.
template <class Record>
Bytes RecordFile(int version, void (*write)(StreamRef, const Record&), const Record& record) {
    MemoryStream memory;
    wI(StreamRef{&memory}, version);
    write(StreamRef{&memory}, record);
    return memory.Contents();
}

Project MakeProject() {
    Project song;
    song.AddExamples("D:\\").Add({.name = "Riff", .notesSource = ArpNotesSource::PhraseWithArrangementChords}, "Runs",
                                 "Horns");
    // Puts one chord on another track and then returns to track 0, where the rest of the song
    // goes.
    song.OnTrack(kLocalTrackCount).Chord(0, "Dm").OnTrack(0);
    song.Style(0, "Pop Band").Variation(0, kIntro).Variation(3840, kFill).Variation(5760, kEnding).Mute(4000, 0xFFFD);
    song.Chords(0, 1700, "C Am7 NC G/B").Arpeggio(0, "Sparkle").Arpeggio(3000, "Riff");
    return song.Phrase(960, "Horns", 0, PhraseLengthType::Repetitions, 2);
}

}  // namespace

const Project& ExampleProject() {
    static const auto made = [] {
        const auto others = std::exchange(standin::TheSystem().files, {});
        const Project project = MakeProject();
        return std::pair{project, std::exchange(standin::TheSystem().files, others)};
    }();
    standin::TheSystem().files.insert(made.second.begin(), made.second.end());
    return made.first;
}

Bytes ExampleYamahaStyle() {
    using namespace yamaha;
    // The rules cover two of the four sections. "SInt" and "Ending A" have none, so the reader
    // also meets sections without rules.
    const std::vector<std::string> rules{Ctab{}, Ctab{.source = kDrumChannel, .voice = "Kit", .rule = 1, .table = 0}};
    return Sections({"SInt", "Main A", "Fill In AA", "Ending A"}).With(Chunk("CASM", Cseg("Main A,Fill In AA", rules)));
}

Bytes ExampleTable(std::size_t table) {
    // The texts follow the order of kTableExtensions. An extension added there without a text here
    // would get an empty one.
    constexpr std::array<std::string_view, kTableExtensions.size()> kTexts{
        "PATCH 1024 0 0 24 0 95\r\nVELOCITY 1:60:35:105 61:75:-1:-1\r\n",
        "BANK -1 -1\r\n13 43 surdo\r\n14 41\r\n",
        "# Names\r\nGroup Kick 35 36\r\nGroup Toms 41,43\t45\r\n",
    };
    return {kTexts[table].begin(), kTexts[table].end()};
}

std::vector<Bytes> StyleSeeds() {
    // The first version starts with a name for every channel and variation, where the second has two counts.
    const Bytes unnamed = WriteStyle(Commands());
    Bytes first = ByHand("#100");
    // The added bytes are zero, one for each empty name.
    first.resize(first.size() + kChannelCount + kVariationIdCount);
    // Skips the version and the two counts, 12 bytes in all. This relies on a style without
    // channel or variation names, since those would follow the counts.
    first.insert(first.end(), unnamed.begin() + 3 * sizeof(std::int32_t), unnamed.end());
    return SeedsOf({WriteStyle(Verse()), WriteStyle(Horns()), WriteStyle(Runs()), unnamed, first});
}

std::vector<Bytes> MidiSeeds() {
    std::vector<Bytes> seeds;
    const Bytes sections = Sections({"Intro", "Verse", "Fill", "end"}).With("");
    // FuzzMidi takes the remainder as the reader and the quotient's parity as the choice to
    // prepare the tracks, so this range covers every pair once.
    for (int reader = 0; reader < 2 * kMidiReaderCount; ++reader) AddSeeds(seeds, sections, reader);
    for (const auto make : {Verse, Horns, Runs, Commands}) {
        // The last reader is the one that understands command files.
        AddSeeds(seeds, WriteCommandMidi(make()), kMidiReaderCount - 1);
    }
    return seeds;
}

std::vector<Bytes> YamahaSeeds() {
    std::vector<Bytes> seeds;
    // Converts with no options and then with both. The multipad flag goes with the multipad file
    // alone, as it selects the importer.
    for (const int options : {0, kConvertToGm | kFixMissing}) {
        AddSeeds(seeds, ExampleYamahaStyle(), options);
        AddSeeds(seeds, Multipad(), options | kMultipad);
    }
    return seeds;
}

std::vector<Bytes> StateSeeds() {
    return SeedsOf({ExampleProject().ToBytes(), Project{}.ToBytes()});
}

std::vector<Bytes> ArrangementSeeds() {
    return SeedsOf({RecordFile(kRecordVersion, WriteArrangement, ExampleProject().Events()),
                    RecordFile(kOldRecordVersion, WriteArrangement, Project{}.Chords(0, 960, "C F").Events())});
}

std::vector<Bytes> PresetSeeds() {
    return SeedsOf({RecordFile(kRecordVersion, WriteArpPresets, ExampleProject().state.presets)});
}

std::vector<Bytes> DropSeeds() {
    return SeedsOf({ControlTrack(), Sections({"Verse"}).With(""), WriteCommandMidi(Horns())});
}

std::vector<Bytes> TableSeeds() {
    std::vector<Bytes> seeds;
    // The reader byte is the table's index, so FuzzTables stores each text under the extension it
    // was written for.
    for (std::size_t table = 0; table < kTableExtensions.size(); ++table) AddSeeds(seeds, ExampleTable(table), table);
    return seeds;
}

std::vector<Bytes> KalvexSeeds() {
    return SeedsOf({ByHand("#100 #1 #2"), ByHand("#200 01 02 03 00 01 02 FFFF FFFF"),
                    ByHand("#220 02 01 04 02 01 00 0F0F F0F0 01 01")});
}

}  // namespace fuzz
