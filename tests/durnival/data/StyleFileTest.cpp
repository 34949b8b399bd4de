/*
 * Reads and writes style files as bytes spelled out in hex, and opens and saves them through an
 * in-memory file system. Numbers are little-endian, and texts follow a length prefix. kNames and
 * kBody together form one valid file, which the cases read, write back, change in one spot or cut
 * short. ReadStyle and WriteStyle deal with bytes only, while OpenForRead and OpenForWrite add the
 * file access and the state that goes with it.
 */
#include "Durnival/data/formats/StyleFile.h"

#include <gmock/gmock.h>

#include "Durnival/data/ConversionTables.h"
#include "tests/durnival/data/Fixtures.h"
#include "tests/standins/StandIns.h"

namespace {

using namespace fixture;
using testing::ElementsAre;
using testing::HasSubstr;

// Version 200 stores only the names it has, as a count and then pairs of index and text. 01010000
// is 0x101, variation 257.
const std::string kNames = "C8000000  01000000 09000000 05'Drums'  02000000 00000000 00  01010000 05'Break'";
const std::string kBody =
    "00000100 00000000 00000000 00000001  03'Pop' 05'C:\\p1' 02'Hi'  07000000 08000000"
    " 03000000 08000000 E0010000  01000000"                     // 3/8 at 480; one track
    " 04'Bass' 02 0C 0A 6E 1C 37  14000000 1E000000 01"         // channel, wrap, ranges, tolerances, flag
    " 18000000 05 01000000 0300000000400000 07000000 01010000"  // chord, key, note-off, chords, mode, variation
    " D0020000 00000000  03000000"                              // length; three events
    " 00000000 00 02 00 3C6440 E0010000  0A000000 00 02 02 0750  14000000 00 02 00 3F5A20 01000000";

TEST(StyleFile, ReadsEveryFieldAndWritesTheSameBytesButZeroStoredWords) {
    const Bytes file = Hex(kNames + kBody);
    const StyleDat style = ReadStyle(file);
    EXPECT_EQ(style.channelNames, (StyleNameMap{{9, "Drums"}}));
    EXPECT_EQ(style.variationNames, (StyleNameMap{{0, ""}, {257, "Break"}}));
    EXPECT_TRUE(style.channelUsed[2] && !style.channelUsed[3] && style.channelUsed[15]);
    EXPECT_THAT((std::array{style.name, style.filePath, style.styleInfo}), ElementsAre("Pop", "C:\\p1", "Hi"));
    EXPECT_THAT((std::array{style.numerator, style.denominator, style.timebase}), ElementsAre(3, 8, 480));
    EXPECT_FALSE(style.modified);

    ASSERT_EQ(style.tracks.size(), 1u);
    const StyleTrack& t = *style.tracks[0];
    EXPECT_EQ(t.name, "Bass");
    // The last value, 61, is not in the file: it is worked out from the two notes, (60 + 63) / 2
    // rounded down.
    EXPECT_EQ((std::vector<int>{t.channel, t.wrap, t.velocityMin, t.velocityMax, t.noteLow, t.noteHigh,
                                t.startTolerance, t.stopTolerance, t.trackFlag, t.sourceChord, t.sourceKey,
                                int(t.noteOffMode), int(t.mode), t.variation, t.length, t.averageKey}),
              (std::vector{2, 12, 10, 110, 28, 55, 20, 30, 1, 24, 5, 1, 7, 257, 720, 61}));
    EXPECT_EQ(t.chordPlayMask, 0x4000'0000'0003);
    EXPECT_EQ(t.events.at(0), MakeNoteEvent(0, 2, 60, 100, 480));
    // The two words behind the info are not kept by StyleDat and are written as zeros.
    EXPECT_EQ(WriteStyle(style), Hex(kNames + ReplaceAll(kBody, "07000000 08000000", "00000000 00000000")));
}

TEST(StyleFile, Version100HasEveryNameAndNoInfo) {
    // Two hex digits make one zero length byte, so this gives count empty names.
    const auto unnamed = [](std::size_t count) { return std::string(2 * count, '0'); };
    const StyleDat style =
        ReadStyle(Hex("64000000" + unnamed(15) + "01'Z'" + unnamed(256) + "01'F'" + unnamed(767) + kBody));
    EXPECT_EQ(style.channelNames.size() + style.variationNames.size(), 16u + 1024u);
    EXPECT_EQ(style.GetChannelName(15) + style.GetVariationNameOf(VariationKind::Fill, 0), "ZF");
    // The body still contains 'Hi', which is read past and dropped.
    EXPECT_EQ(style.styleInfo, "");
    EXPECT_EQ(style.tracks.at(0)->events.size(), 3u);
}

TEST(StyleFile, AnInfoTooLongForItsPrefixIsPaddedAndComesBackWhole) {
    const std::string info(300, 'i');
    // 300 is 0x12C, and its low byte 2C would read as a one-byte length of 44. The text is padded
    // with 84 zero bytes to 384, or 0x180, stored as 80 01. The 24 zero bytes in front are two
    // empty name counts and the channel flags.
    const Bytes file = Hex("C8000000" + std::string(48, '0') + "01'A' 00  8001'" + info + "'" +
                           std::string(2 * 84, '0') + "00000000 00000000  04000000 04000000 C0030000 00000000");
    EXPECT_EQ(WriteStyle({.name = "A", .styleInfo = info}), file);
    EXPECT_EQ(ReadStyle(file).styleInfo, info);
}

TEST(StyleFile, RefusesWhatCannotBePlayed) {
    EXPECT_EQ(ErrorOf([] { ReadStyle(Hex("2C010000")); }),
              "error: Error loading style (Error code ver300).\nPlease check if you selected a valid Durnival style.");

    // Each case replaces one spot of the valid body. With -3/-8 the signs cancel to a positive
    // bar, so each value needs its own check, and 3/16 at 1 tick a quarter gives a bar of 0 ticks.
    // Channel 16, chord 47, key 12 and data bytes above 7F are the first values out of range. The
    // last two promise 2147483647 events or tracks and must fail when the bytes run out.
    const struct {
        const char *good, *bad, *error;
    } cases[]{
        {"03000000 08000000 E0010000", "00000000 08000000 E0010000", "code meter"},
        {"03000000 08000000 E0010000", "03000000 00000000 E0010000", "code meter"},
        {"03000000 08000000 E0010000", "FDFFFFFF F8FFFFFF E0010000", "code meter"},
        {"03000000 08000000 E0010000", "03000000 10000000 01000000", "code meter"},
        {"03000000 08000000 E0010000", "03000000 08000000 00000000", "code meter"},
        {"03000000 08000000 E0010000", "03000000 08000000 20FFFFFF", "code meter"},
        {"'Bass' 02", "'Bass' 10", "code channel"},
        {"18000000 05", "2F000000 05", "code chord"},
        {"18000000 05", "FFFFFFFF 05", "code chord"},
        {"18000000 05", "18000000 0C", "code key"},
        {"3C6440", "806440", "code event"},
        {"02 02 0750", "02 02 8050", "code event"},
        {"02 02 0750", "10 02 0750", "code event"},
        {"00000000  03000000", "00000000  FFFFFF7F", "failure: Write Error: rEvent / Load Error: rLONG"},
        {"E0010000  01000000", "E0010000  FFFFFF7F", "failure: Load Error: rBYTE"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(ErrorOf([&] { ReadStyle(Hex(kNames + ReplaceAll(kBody, c.good, c.bad))); }), HasSubstr(c.error))
            << c.bad;
    }

    const Bytes file = Hex(kNames + kBody);
    // Every shorter beginning must fail, the empty one included, so no field may be optional at
    // the end.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_THROW(ReadStyle(std::span{file}.first(size)), Failure);
}

TEST(StyleFile, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
    standin::System& system = standin::TheSystem();
    StyleDat style{.name = "A", .filePath = "B", .modified = true};
    const Watched<StyleDat> watched{&style};
    // ErrorOf returns "none" when nothing is thrown, which the last save relies on.
    const auto save = [&] { return ErrorOf([&] { OpenForWrite(watched, "a.sty"); }); };
    system.files["a.sty"] = {1};

    system.diskFull = true;
    EXPECT_EQ(save(), "error: Unable to write the file");
    // The full disk has to be cleared first, so that the next error can come only from the
    // read-only file.
    system.diskFull = false;
    system.readOnlyFiles = {"a.sty"};
    EXPECT_EQ(save(), "error: Error Opening File - CreateFile");
    EXPECT_TRUE(style.modified && system.files["a.sty"] == Bytes{1});

    system.readOnlyFiles.clear();
    EXPECT_EQ(save(), "none");
    EXPECT_FALSE(style.modified);
    // The stored path is still the style's own "B", not the name of the file written.
    EXPECT_EQ(system.files["a.sty"], Hex("C8000000" + std::string(48, '0') + "01'A' 01'B' 00 00000000 00000000" +
                                         "04000000 04000000 C0030000 00000000"));
}

TEST(StyleFile, OpeningWarnsOfAMissingMegaVoiceTableAndGoesOn) {
    // Tables loaded earlier would suppress the warning, so they are forgotten first.
    ForgetConversionTables();
    standin::TheSystem().files["a.sty"] = {1, 2};
    EXPECT_EQ(OpenForRead("a.sty"), (Bytes{1, 2}));
    EXPECT_THAT(standin::TakeBoxes(), ElementsAre(testing::Field(&standin::Box::text, HasSubstr("MegaVoice"))));

    standin::TheSystem().files["C:\\Plugins\\Module.meg"] = {};
    // With a table file in place, what remains is the plain failure to open a style that does not
    // exist.
    EXPECT_EQ(ErrorOf([] { OpenForRead("b.sty"); }), "error: Error Opening File - CreateFile");
}

}  // namespace
