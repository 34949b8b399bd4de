/*
 * Checks the text commands that describe a style inside a MIDI file, first one at a time and then
 * as a whole file. ReadCommand turns command lines into fields of a style and a track.
 * WriteCommandMidi writes those lines back beside the music, ReadMidi reads the result, and
 * ExportCommandMidi stores it as a file. Waltz supplies the style that the export tests share, and
 * most comparisons use the bytes of WriteStyle.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "Durnival/data/ChordTypes.h"
#include "Durnival/data/formats/CommandText.h"
#include "Durnival/data/formats/MidiExport.h"
#include "Durnival/data/formats/MidiImport.h"
#include "Durnival/data/formats/StyleFile.h"
#include "tests/durnival/data/Fixtures.h"
#include "tests/standins/StandIns.h"

namespace {

using namespace fixture;

// Each row applies its lines, split at "|", to one fresh track, so a second line can show what
// happens to a value already set. Channels count from one in the text: 17 is held at 16 and stored
// as 15, and the unreadable "x" then leaves that alone. A variation is its type times 256 plus a
// number from zero: "intro 2" gives 2 * 256 + 1 = 513, and "fill 300" stops at 256 + 255 = 511.
// Chordplay lines add up, so m7 (bit 24) and major (bit 0) give 0x1000001.
TEST(CommandText, SetsTheFieldOfItsKeyword) {
    const struct {
        const char* lines;
        StyleTrack expected;
        const char* complaint = "";
    } cases[]{
        {"MODE Drum", {.mode = TrackMode::Drum}},
        {"mode xyz", {.mode = TrackMode::Transpose}},
        {"channel 5|channel 0", {}},
        {"channel 17|channel x", {.channel = 15}},
        {"fill 300", {.variation = 511}},
        {"intro 2|Ending A", {.variation = 513}},
        {"ending 1", {.variation = 768}},
        {"phrase 99999999999", {.variation = 65535}},
        {"arpeggio 300", {.variation = 299}},
        {"wrap Bb", {.wrap = 10}},
        {"wrap none", {.wrap = 12}},
        {"wrap C|wrap H", {}},
        {"sourcechord major|sourcekey F#", {.sourceChord = 0, .sourceKey = 6}},
        {"SourceChord x7", {}, "Error: Unknown SourceChord 'x7'"},
        {"SourceKey D|SourceKey H", {}, "Error: Unknown Key 'H'"},
        {"chordplay m7|chordplay major", {.chordPlayMask = 0x1000001}},
        {"chordplay allminor", {.chordPlayMask = 0xC0'00E0'0000}},
        {"chordplay x", {.chordPlayMask = 0}, "Error: Unknown chordplay 'x'"},
        {"noteoff ignore", {.noteOffMode = NoteOffMode::Ignore}},
        {"notelimit B12 Eb2", {.noteLow = 27}},
        {"velocity 300 20|velocity 5", {.velocityMin = 20}},
        {"starttol 30|stoptol 40|starttol -1", {.stopTolerance = 40}},
        {"fn:Main A|fill", {.extraCommands = {"fn:Main A", "fill"}}},
    };
    // Tracks are compared through the bytes WriteStyle makes of them. The extra commands stand
    // beside those bytes, so a difference there counts whether or not the file holds them.
    const auto stored = [](const StyleTrack& track) {
        StyleDat style;
        style.AddTrack(track);
        return std::pair{WriteStyle(style), track.extraCommands};
    };
    for (const auto& c : cases) {
        StyleDat style;
        StyleTrack track;
        std::string complaints;
        // ReadCommand returns a text only when it has a complaint. Joining them all means that a
        // row without an expected complaint also proves that none of its lines raised one.
        for (const auto line : SplitWords(c.lines, "|")) complaints += ReadCommand(style, line, track).value_or("");
        EXPECT_EQ(stored(track), stored(c.expected)) << c.lines;
        EXPECT_EQ(complaints, c.complaint);
    }
}

// In these commands the number of a variation counts from zero, unlike in the track command
// "fill": "FILL 2" is 256 + 2 = 258, and "3 0" is 3 * 256 = 768. Channels still count from one, so
// 10 becomes key 9. A missing name or a number out of range is passed over without a complaint,
// and the earlier style name stays.
TEST(CommandText, NamesGoToTheStyle) {
    StyleDat style;
    StyleTrack track;
    for (const char* line :
         {"stylename Slow%20Rock", "stylename", "channelname 10 Kit", "channelname 17 None",
          "variationname FILL 2 Break%20A", "variationname 3 0 End", "variationname 99999999 1 None"}) {
        EXPECT_FALSE(ReadCommand(style, line, track));
    }
    EXPECT_EQ(style.name, "Slow Rock");
    EXPECT_EQ(style.channelNames, (StyleNameMap{{9, "Kit"}}));
    EXPECT_EQ(style.variationNames, (StyleNameMap{{258, "Break A"}, {768, "End"}}));
}

// The empty name of channel 1 must not reach the export. The chord mask mixes two groups with two
// single chords, so that the writer has to find the groups again.
StyleDat Waltz(StyleKind kind = StyleKind::Style) {
    StyleDat style{.name = "Slow Waltz", .kind = kind, .numerator = 3, .timebase = 96};
    style.channelNames = {{1, ""}, {2, "Upright Bass"}};
    style.variationNames = {{258, "Break"}};
    style.AddTrack({.name = "Bass",
                    .channel = 2,
                    .wrap = 12,
                    .velocityMin = 10,
                    .velocityMax = 110,
                    .noteLow = 25,
                    .noteHigh = 127,
                    .startTolerance = 20,
                    .stopTolerance = 30,
                    .sourceChord = 24,
                    .sourceKey = 3,
                    .noteOffMode = NoteOffMode::Cut,
                    .chordPlayMask = kAllSevenths.types | kMinorChords.types | MaskOf({"major", "sus4"}),
                    .mode = TrackMode::BassMelodic,
                    .variation = 258,
                    .events = {MakeControlEvent(0, 2, 7, 80), MakeNoteEvent(0, 2, 36, 100, 192)}});
    return style;
}

// Needs the midicsv program on the path. The process id in the file name keeps test processes that
// run side by side apart.
std::string MidiCsv(const Bytes& file) {
    const std::string path = testing::TempDir() + Format("export%d.mid", getpid());
    std::ofstream{path, std::ios::binary}.write(reinterpret_cast<const char*>(file.data()), std::ssize(file));
    // Error output is merged in, so a complaint by midicsv spoils the comparison instead of going
    // unseen.
    std::FILE* pipe = popen(("midicsv " + path + " 2>&1").c_str(), "r");
    std::string text;
    for (int character; (character = std::fgetc(pipe)) != EOF;) text += char(character);
    pclose(pipe);
    std::remove(path.c_str());
    return text;
}

// Channels count from zero in this listing but from one in the commands, so the bass note on 2
// goes with "channel 3". The controller moves to channel 15, where a one-tick note of key 0 also
// opens each command track. Variation 258 appears as "variationname 1 2" and as "fill 3", and a
// tempo of 600000 microseconds a quarter is 100 beats a minute.
TEST(MidiExport, AnIndependentReaderFindsWhatWeMeant) {
    EXPECT_EQ(MidiCsv(WriteCommandMidi(Waltz())), R"(0, 0, Header, 1, 3, 96
1, 0, Start_track
1, 0, Title_t, "Slow Waltz"
1, 0, Text_t, "Durnival Midi Converter"
1, 0, Time_signature, 3, 2, 24, 8
1, 0, Key_signature, 0, "major"
1, 0, Tempo, 600000
1, 0, End_track
2, 0, Start_track
2, 0, Note_on_c, 15, 0, 1
2, 0, Title_t, "Global Options"
2, 1, Note_off_c, 15, 0, 64
2, 100, Text_t, "stylename Slow%20Waltz"
2, 100, Text_t, "channelname 3 Upright%20Bass"
2, 100, Text_t, "variationname 1 2 Break"
2, 100, End_track
3, 0, Start_track
3, 0, Note_on_c, 15, 0, 1
3, 0, Title_t, "Bass"
3, 0, Control_c, 15, 7, 80
3, 0, Note_on_c, 2, 36, 100
3, 1, Note_off_c, 15, 0, 64
3, 100, Text_t, "channel 3"
3, 100, Text_t, "wrap none"
3, 100, Text_t, "velocity 10 110"
3, 100, Text_t, "notelimit C#2 G10"
3, 100, Text_t, "starttol 20"
3, 100, Text_t, "stoptol 30"
3, 100, Text_t, "SourceChord m7"
3, 100, Text_t, "SourceKey D#"
3, 100, Text_t, "noteoff cut"
3, 100, Text_t, "chordplay all7"
3, 100, Text_t, "chordplay allminor"
3, 100, Text_t, "chordplay major"
3, 100, Text_t, "chordplay sus4"
3, 100, Text_t, "mode bassmelodic"
3, 100, Text_t, "fill 3"
3, 192, Note_off_c, 2, 36, 64
3, 192, End_track
0, 0, End_of_file
)");
}

TEST(MidiExport, AnImportRestoresTheStyle) {
    for (const StyleKind kind : {StyleKind::Style, StyleKind::Phrase, StyleKind::Arpeggio}) {
        StyleDat style = Waltz(kind);
        // A text of more than 127 bytes needs a length of two bytes in the MIDI file.
        style.variationNames[0] = std::string(300, 'x');
        // 1023 is 3 * 256 + 255, the last number of the fourth variation type. The other kinds of
        // style have no such types and may go beyond it.
        style.AddTrack({.chordPlayMask = kAllChordTypes,
                        .variation = kind == StyleKind::Style ? 1023 : 2000,
                        .events = {MakeRpnEvent(0, 1, 129, 300), MakeWheelEvent(0, 1, -5), MakeChanAftEvent(0, 1, 9),
                                   MakePatchEvent(0, 15, 4, 3, BankSelect::Controller32), MakeKeyAftEvent(0, 1, 60, 8),
                                   MakeNoteEvent(0, 1, 60, 90, 0), MakeNoteEvent(300, 1, 60, 90, kOpenDuration)}});
        const StyleDat imported = ReadMidi(WriteCommandMidi(style), "file name");

        // The original is brought to what an import yields, and only after it was exported: the
        // controller sits on channel 15, lengths are computed and channels have names.
        style.tracks[0]->events[0].channel = 15;
        style.UpdateTrackLengths(TrackLengths::Recompute);
        style.NameUnnamedChannels();
        EXPECT_EQ(WriteStyle(imported), WriteStyle(style));
    }
}

TEST(MidiExport, AFailureIsReportedAndKeepsTheOldFile) {
    standin::System& system = standin::TheSystem();
    StyleDat style = Waltz();
    const Watched<StyleDat> watched{&style};
    const auto run = [&] { return ErrorOf([&] { ExportCommandMidi(watched, "a.mid"); }); };
    ASSERT_EQ(run(), "none");

    // The division of a MIDI file has 15 bits for ticks a quarter, so 32767 is the most it can
    // hold.
    style.timebase = 40'000;
    EXPECT_THAT(run(), testing::StartsWith("error: A MIDI file cannot hold"));
    style.timebase = 480;
    system.readOnlyFiles = {"a.mid"};
    EXPECT_EQ(run(), "error: Unable to open file for writing");
    // The refused export had a timebase of 480, so finding the bytes of the plain Waltz at 96
    // proves that neither failure touched the file.
    EXPECT_EQ(system.files["a.mid"], WriteCommandMidi(Waltz()));
}

}  // namespace
