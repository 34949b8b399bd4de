/*
 * Builds Yamaha style and multipad files in memory, imports them and checks the StyleDat that
 * results. A File collects markers and events, With appends the chunks that follow the MIDI data,
 * and the bytes go through the importer; TrackBy, Outline and Refusal reduce the outcome to one
 * track, one row per track or one text. Import options, the fake registry and the conversion
 * tables live outside the importer's arguments, so a test has to set them before it imports.
 */
#include "Durnival/data/formats/YamahaImport.h"

#include <gmock/gmock.h>

#include "Durnival/data/ChordTypes.h"
#include "Durnival/data/ConversionTables.h"
#include "Durnival/data/ImportOptions.h"
#include "shared/Module.h"
#include "tests/durnival/equipment/YamahaFile.h"
#include "tests/standins/StandIns.h"

namespace {

using namespace yamaha;
using enum TrackMode;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr Tick kBar = File::kBar;

/// One section, in which one part plays the keys.
File MainA(int part = 0, const std::vector<int>& keys = {60}) {
    File file;
    file.Mark(0, "Main A");
    // The keys sound together at tick 0. An empty list leaves a section without notes, to which
    // the caller adds its own events.
    for (const int key : keys) file.Note(0, part, key);
    return file;
}

StyleTrack TrackBy(const std::string& ctab, const File& file = MainA()) {
    // The style is a temporary, so the track is copied out before it dies. An import that yields
    // no track makes at(0) throw instead of returning a default one.
    return *ImportYamahaStyle(file.With(Chunk("CASM", Cseg("Main A", {ctab})))).tracks.at(0);
}

/// Variation, channel, mode and name.
auto Outline(const StyleDat& style) {
    std::vector<std::tuple<int, int, TrackMode, std::string>> rows;
    for (const auto& track : style.tracks)
        rows.emplace_back(track->variation, track->channel, track->mode, track->name);
    return rows;
}

// Both kinds of failure become text, and the prefix tells a styledat_error from a Failure. An
// exception of another type passes through to the test.
std::string Refusal(const Bytes& file) {
    try {
        ImportYamahaStyle(file);
    } catch (const Failure& failure) {
        return failure.text;
    } catch (const styledat_error& error) {
        return std::string{"styledat_error: "} + error.what();
    }
    return "accepted";
}

TEST(YamahaStyle, IsCutAtItsMarkersAndEverySectionStartsWithTheSetup) {
    File file;
    file.AddText(0, MetaType::TrackName, " Pop.S12.prs ");
    file.Mark(0, "SFF1");
    file.Mark(0, "SInt");
    file.AddEvent(MakePatchEvent(20, 10, 33));
    file.AddEvent(MakePatchEvent(20, 11, 5));  // of a part that never plays
    // The sections start at bars 1 to 6 and play keys 41 to 46, so a key tells which section a
    // track was cut from: Main B is fourth and has 44. Break is named in no CSEG and gives no
    // track.
    for (Tick start = kBar; const char* name : {"Main A", "Fill In AA", "Break", "Main B", "Intro A", "Ending A"}) {
        file.Mark(start, name);
        file.Note(start, 10, 40 + start / kBar);
        start += kBar;
    }
    // With its 50 ticks this note ends exactly at bar 8, two bars after Ending A starts. It is the
    // only note of part 8, so only Ending A gets a drum track.
    file.Note(8 * kBar - 50, 8, 36);
    const StyleDat style = ImportYamahaStyle(file.With(Chunk(
        "CASM",
        Cseg("Main A,Main B,Fill In AA", {Ctab{10, "Bass"}, Ctab{10, "Late"}, Chunk("Cntt", "ab")}) +
            Cseg("Intro A,Ending A", {Ctab{10, "Tuba", 3}, Ctab{.source = 8, .voice = "Rhythm 1", .table = 0}}))));

    // Of two tables for the same source the first wins, hence Bass and not Late. Part 10 plays in
    // each section, but its destination 3 applies only to the sections of the second CSEG.
    EXPECT_THAT(
        Outline(style),
        ElementsAre(FieldsAre(0, 10, Harmonic, "Main A - Bass"), FieldsAre(256, 10, Harmonic, "Fill In AA - Bass"),
                    FieldsAre(1, 10, Harmonic, "Main B - Bass"), FieldsAre(512, 3, Harmonic, "Intro A - Tuba"),
                    FieldsAre(768, 9, Drum, "Ending A - Rhythm 1"), FieldsAre(768, 3, Harmonic, "Ending A - Tuba")));
    EXPECT_THAT(style.tracks[2]->events, ElementsAre(MakeNoteEvent(0, 10, 44, 100, 50), MakePatchEvent(20, 10, 33)));
    EXPECT_EQ(style.tracks[2]->averageKey, 44);
    EXPECT_EQ(style.tracks[2]->length, kBar);
    EXPECT_EQ(style.tracks[5]->length, 2 * kBar);  // as long as the drums beside it
    // Outer blanks and the extension go, and the remaining dot turns into a dash.
    EXPECT_EQ(style.name, "Pop-S12");
    EXPECT_EQ(style.GetVariationName(256), "Fill In AA");
    EXPECT_EQ(style.GetChannelName(3) + style.GetChannelName(4), "TubaChannel 5");
    EXPECT_TRUE(style.modified && style.channelUsed[3] && !style.channelUsed[0]);
}

TEST(YamahaStyle, AChannelTableBecomesTheTracksRules) {
    using namespace std::string_literals;
    SaveImportOptions({.yamahaChannelMap = {0, 1, 2, 3, 4, 15}, .trackNamePattern = "%t %y %n/%s>%c"});
    // The table's 26 bytes (0x1A) hold source 2, an eight-letter name, destination 5 and then the
    // rules. The channel map sends 5 to 15, which the name shows counted from one as 16, just as
    // source 2 appears as 3. High key 5 becomes wrap 4, and 0x1C and 0x50 are the note limits 28
    // and 80.
    const StyleTrack track = TrackBy(
        "Ctab\0\0\0\x1A"
        "\2"
        "Strings1"
        "\5\1"
        "\x0F\xFF"
        "\1\0\0\2\1"
        "\7\x0A"
        "\0\3"
        "\5\x1C\x50"
        "\0"s,
        MainA(2));
    EXPECT_EQ(track.name, "Strings1 Variation 1/3>16");
    EXPECT_EQ(track.chordPlayMask, MaskOf({"major", "b5", "m6", "m6/9", "sus4"}));
    EXPECT_THAT(std::tie(track.sourceKey, track.sourceChord, track.mode, track.noteOffMode),
                FieldsAre(7, 24, BassHarmonic, NoteOffMode::Cut));
    EXPECT_THAT(std::tie(track.wrap, track.noteLow, track.noteHigh), FieldsAre(4, 28, 80));

    EXPECT_EQ(TrackBy(Ctab{}).chordPlayMask, kAllChordTypes);
    // With bit 0 of noteMute clear, no chord type is left in the mask, whatever the chord mute
    // says.
    EXPECT_EQ(TrackBy(Ctab{.noteMute = 0x0FFE}).chordPlayMask, 0);
    EXPECT_EQ(TrackBy(Ctab{.highKey = 0}).wrap, StyleTrack::kNoWrap);
    for (int table = 0; const TrackMode mode : {RootTranspose, Melodic, Harmonic, BassHarmonic, Melodic, Harmonic}) {
        EXPECT_EQ(TrackBy(Ctab{.table = table++}).mode, mode);
    }
}

TEST(YamahaStyle, APartWithAFixedRootKeepsToItsOwnKeys) {
    const struct {
        std::vector<int> keys;
        // The range is widened to at least 14 semitones around the keys: 40 and 48 have their
        // middle at 44, which gives 37 to 51. A wider span stays as it is. At either end the
        // window is shifted, not cut, so key 1 gives 0 to 14 and key 126 gives 113 to 127.
        int low, high;
    } cases[]{{{40, 48}, 37, 51}, {{40, 60}, 40, 60}, {{1}, 0, 14}, {{126}, 113, 127}};
    for (const auto& [keys, low, high] : cases) {
        const StyleTrack track = TrackBy(Ctab{.rule = 1}, MainA(0, keys));
        EXPECT_THAT(std::tie(track.noteLow, track.noteHigh), FieldsAre(low, high));
    }
}

TEST(YamahaStyle, OddValuesStillGiveAPlayableTrack) {
    // Destination 200 falls back to the source channel, root 14 wraps round to 2, the unknown
    // chord type becomes 0, and the two high limits stop at 12 and 127.
    const StyleTrack wild = TrackBy(
        Ctab{.source = 2, .destination = 200, .root = 14, .chordType = 35, .highKey = 99, .noteHigh = 255}, MainA(2));
    EXPECT_THAT(std::tie(wild.channel, wild.sourceKey, wild.sourceChord, wild.wrap, wild.noteHigh),
                FieldsAre(2, 2, 0, 12, 127));
    // A table that ends right after its destination is still accepted.
    EXPECT_EQ(TrackBy(Chunk("Ctab", "\2Short   \4"), MainA(2)).channel, 4);

    // No table matches part 8, so the track is made without one: it takes the section's name,
    // moves to channel 9 as drums, and the user gets a warning.
    const StyleTrack unmatched = TrackBy(Ctab{.source = 24}, MainA(8));
    EXPECT_THAT(std::tie(unmatched.channel, unmatched.mode, unmatched.name), FieldsAre(9, Drum, "Main A"));
    EXPECT_THAT(standin::TakeBoxes(), ElementsAre(FieldsAre(testing::StartsWith("CASM data is missing"), "Warning",
                                                            platform::Icon::Information)));

    // An unknown chunk before CASM and stray bytes after it do no harm.
    EXPECT_EQ(Refusal(MainA().With(Chunk("OTSc", "..") + Chunk("CASM", Cseg("Main A", {Ctab{}})) + "more")),
              "accepted");
}

TEST(YamahaStyle, DamageIsRefusedWithItsReason) {
    const std::string casm = Chunk("CASM", Cseg("Main A", {Ctab{}}));
    const std::pair<std::string, const char*> cases[]{
        {"", "CASM"},
        {Chunk("CASM", Chunk("Sdec", "")), "CSEG"},
        {Chunk("CASM", Chunk("CSEG", Ctab{})), "Sdec"},
        {Chunk("CASM", Cseg(std::string(1024, 'x'), {})), "Sdec"},
        {Chunk("CASM", Cseg("Main A", {Chunk("Ctb2", "")})), "Unknown CSEG chunk 'Ctb2'"},
        {Chunk("CASM", Cseg("Main A", {"Ctab\xFF\xFF\xFF\xFF"})), "EOF - read buffer"},
    };
    for (const auto& [tail, reason] : cases) EXPECT_EQ(Refusal(MainA().With(tail)), reason);
    // The last byte goes before each round, so each shorter beginning of the file is tried, but
    // not the whole file.
    for (Bytes file = MainA().With(casm); file.pop_back(), !file.empty();) EXPECT_NE(Refusal(file), "accepted");

    EXPECT_EQ(Refusal({casm.begin(), casm.end()}),
              "styledat_error: Error importing Yamaha style (Error codeMThd).\nPlease check if you selected a valid "
              "Yamaha SFF1 style.");
    // Nothing in this test lifts the denial again, so this check has to stay last.
    standin::TheSystem().registryDenied = true;
    EXPECT_EQ(Refusal(MainA().With(casm)), "styledat_error: Unable to load Yamaha options from registry");
}

TEST(YamahaStyle, SectionsNeitherRunIntoTheNextKindNorMultiplyAHugeSetup) {
    // A kind has 256 variation numbers, so a 257th Main would get 256, the number of the first
    // fill. In the second case the numbers suffice, but copying the setup into each section would
    // make 5000 * 250 = 1,250,000 events.
    for (const auto& [setupEvents, sections] : {std::pair{0, 257}, std::pair{5000, 250}}) {
        File file;
        file.Mark(0, "SInt");
        for (int i = 0; i < setupEvents; ++i) file.AddEvent(MakeControlEvent(0, 0, 7, 100));
        for (int section = 1; section <= sections; ++section) {
            file.Mark(section * kBar, "Main");
            file.Note(section * kBar, 0, 60);
        }
        EXPECT_EQ(Refusal(file.With(Chunk("CASM", ""))), "styledat_error: The file has too many sections");
    }
}

TEST(YamahaStyle, ConversionToGMReplacesMegaVoicesAndDrumKeys) {
    for (const auto& [extension, text] : std::map<std::string, std::string>{
             {"meg", "PATCH 1024 1 0 25 0 95\nVELOCITY 1:63:-1:-1 64:126:40:102 127:127:900:0\n"},
             {"drm", "BANK -1 -1\n33 35\n"}}) {
        standin::TheSystem().files[ModuleFilePath(extension)] = {text.begin(), text.end()};
    }
    // Loaded tables outlast an import. They are dropped here so that the files above are read, and
    // again at the end so that later tests don't convert with them.
    ForgetConversionTables();
    ASSERT_TRUE(LoadMegaVoiceConversion() && LoadDrumConversion());
    SaveImportOptions({.convertGM = true});

    File guitar = MainA(0, {});
    guitar.AddEvent(MakePatchEvent(0, 0, 1, 1024));
    // Velocity 63 lies in the band that is removed, and 70 in the one that maps 64 to 40, which
    // gives 46. Key 95 is the last that the entry covers, so 96 is dropped.
    for (const auto& [key, velocity] : {std::pair{33, 63}, {34, 70}, {95, 127}, {96, 70}})
        guitar.Note(0, 0, key, velocity);
    // Another bank ends the replacement, so key 96 with velocity 63 now passes unchanged. The
    // patch keeps its number and loses its bank.
    guitar.AddEvent(MakePatchEvent(100, 0, 1, 115));
    guitar.Note(100, 0, 96, 63);
    EXPECT_THAT(
        TrackBy(Ctab{}, guitar).events,
        ElementsAre(MakePatchEvent(0, 0, 25, 0), MakeNoteEvent(0, 0, 34, 46, 50), MakeNoteEvent(0, 0, 95, 127, 50),
                    MakePatchEvent(100, 0, 1), MakeNoteEvent(100, 0, 96, 63, 50)));

    File drums = MainA(9, {33});
    drums.AddEvent(MakePatchEvent(0, 9, 40, 16256));
    EXPECT_THAT(TrackBy(Ctab{.source = 9, .table = 0}, drums).events,
                ElementsAre(MakeNoteEvent(0, 9, 35, 100, 50), MakePatchEvent(0, 9, 0)));
    ForgetConversionTables();
}

TEST(YamahaMultipad, EachTrackIsAPhraseNamedAndFlaggedByTheTexts) {
    File file;
    // Only N2Strings names a pad, the second. The numbers 0 and 4, the X and the bare N match none
    // of the three pads and are ignored.
    for (const char* text : {"CM01", "N2Strings", "N0Zero", "NXNone", "N4Beyond", "N"})
        file.AddText(0, MetaType::Text, text);
    for (int pad = 0; pad < 3; ++pad) {
        // The texts stay alone in the first track, so each pad begins in a track of its own.
        file.EndTrack();
        file.Note(pad * kBar, pad, 60);
    }
    const StyleDat plain = ImportYamahaMultipad(file.With(""));
    EXPECT_THAT(Outline(plain), ElementsAre(FieldsAre(0, 0, Drum, ""), FieldsAre(1, 0, Melodic, "Strings"),
                                            FieldsAre(2, 0, Melodic, "")));
    EXPECT_EQ(plain.variationNames, (StyleNameMap{{1, "Strings"}}));
    // The pad's note keeps its start at bar 1, and the length is rounded up to whole bars.
    EXPECT_EQ(plain.GetPatternLength(1), 2 * kBar);
    EXPECT_EQ(plain.tracks[0]->events.size(), 1u);
    EXPECT_EQ(plain.FindTrack(plain.tracks[2]->id), plain.tracks[2].get());  // the editor finds a pad by its id

    SaveImportOptions({.multipadChannel = 9, .yamahaFixMissing = true});
    const StyleDat fixed = ImportYamahaMultipad(file.With(""));
    EXPECT_EQ(fixed.tracks[0]->channel, 9);
    EXPECT_THAT(fixed.tracks[0]->events, testing::Contains(MakeControlEvent(0, 0, 7, 80)));
}

}  // namespace
