#include <gmock/gmock.h>

#include <fstream>

#include "Durnival/data/ConversionTables.h"
#include "shared/Module.h"
#include "tests/standins/StandIns.h"

namespace {

using testing::ElementsAre;

// Forgets the tables before and after each test, because a table loaded by one test would
// otherwise keep the next from reading its own file.
class ConversionTables : public testing::Test {
protected:
    ConversionTables() { ForgetConversionTables(); }
    ~ConversionTables() override { ForgetConversionTables(); }

    static void Install(const char* extension, std::string_view text) {
        standin::TheSystem().files[ModuleFilePath(extension)] = {text.begin(), text.end()};
    }

    static void InstallShipped(const char* extension) {
        std::ifstream file{std::string{TROLVANE_TABLES "/Durnival."} + extension};
        Install(extension, std::string{std::istreambuf_iterator<char>{file}, {}});
    }
};

// The second PATCH has five numbers instead of six and is reported, so the VELOCITY line after it
// still goes to program 1. There it replaces the range 1:127 given earlier. The VELOCITY line
// ahead of any patch, the "#" line and the malformed words "soft" and "1:2:3" are dropped without
// a report.
TEST_F(ConversionTables, VelocitiesBelongToTheLastGoodPatch) {
    const auto table = ParseMegaVoiceConversion(
        "VELOCITY 1:2:3:4\r\n#PATCH 1 1 1 1 1 1\r\npatch 1024 1 -1 25 0 95 steel\r\nVELOCITY 1:127:1:1\r\n\r\n"
        "PATCH 1024 2 0 25 0\r\nVelocity 1:63:-1:-1 soft 1:2:3 64:127:40:100");
    EXPECT_THAT(table.entries,
                ElementsAre(MegaVoiceEntry{1024, 1, -1, 25, 0, 95, {{1, 63, -1, -1}, {64, 127, 40, 100}}}));
    EXPECT_THAT(table.illegalLines, ElementsAre("PATCH 1024 2 0 25 0"));
}

TEST_F(ConversionTables, GroupsKeepTheirKeysThatExist) {
    const auto table = ParseNameConversion("Group Kick 35,36\t128 -1\nKick 1\ngroup Snare,38,40\nGroup\n");
    // Keys outside 0 to 127 are left out. A name runs to the next blank, so "Snare,38,40" is the
    // whole name, yet its numbers are taken as keys as well.
    EXPECT_THAT(table.entries, ElementsAre(DrumGroupEntry{"Kick", {35, 36}}, DrumGroupEntry{"Snare,38,40", {38, 40}}));
    EXPECT_THAT(table.illegalLines, ElementsAre("Group"));
}

TEST_F(ConversionTables, TheDrumFileIsReadUntilItHasGivenATableAndItsLastGeneralBlockCounts) {
    EXPECT_FALSE(LoadDrumConversion());
    Install("drm", "BANK 0 -1\n36 50\n");
    EXPECT_TRUE(LoadDrumConversion());
    Install("drm", "1 2\nBANK -1 -1\n35 1\nBANK -5 -1\n36 38\n37 200\n\nBANK 0 0\n36 50\n");
    EXPECT_TRUE(LoadDrumConversion());
    // The first file gave a table, so the second was not read. Key 36 stays itself because "BANK 0
    // -1" is not a general block.
    EXPECT_EQ(SelectDrumTable().map[36], 36);

    ForgetConversionTables();
    EXPECT_TRUE(LoadDrumConversion());
    const auto map = SelectDrumTable().map;
    // Both numbers of a general block are negative. The later one, "BANK -5 -1", replaces the one
    // before it, so 35 is back to itself and 36 goes to 38, not to the 50 of "BANK 0 0". The line
    // ahead of any BANK and the illegal 200 change nothing.
    EXPECT_THAT((std::array{map[1], map[35], map[36], map[37]}), ElementsAre(1, 35, 38, 37));
    const auto boxes = standin::TakeBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Read error in Yamaha drum conversion file.\n\nIllegal line: \n37 200");
    EXPECT_EQ(boxes[0].caption, "Error in configuration file");
}

TEST_F(ConversionTables, TheShippedFilesLoadWithoutComplaintAndLeaveNoGap) {
    for (const char* extension : {"meg", "drm", "nam"}) InstallShipped(extension);
    std::vector<DrumGroupEntry> groups;
    ASSERT_TRUE(LoadMegaVoiceConversion() && LoadDrumConversion() && LoadNameConversion(groups));

    const auto voices = LoadedMegaVoices();
    EXPECT_EQ(voices.size(), 9u * 18);
    for (const MegaVoiceEntry& voice : voices) {
        EXPECT_EQ(voice.keyHigh, voice.program < 20 ? 95 : 127);
        // The ranges of a voice must follow each other without gap or overlap. exchange hands out
        // the expected low end and sets the next one, so ranges 1-63 and 64-127 leave 128, and a
        // voice without ranges leaves 1.
        int next = 1;
        for (const MegaVoiceVelocityRange& range : voice.velocityRanges)
            EXPECT_EQ(range.low, std::exchange(next, range.high + 1));
        EXPECT_EQ(next, voice.velocityRanges.empty() ? 1 : 128);
    }

    // Every key of the XG kit ends on a General MIDI sound, and each of those is in exactly one group.
    for (int key = 13; key <= 84; ++key) {
        StyleTrack track{.events = {MakeNoteEvent(0, 9, key, 100, 1)}};
        ApplyDrumConversion(track);
        const int converted = track.events[0].note.key;
        EXPECT_TRUE(key >= 35 && key <= 81 ? converted == key : converted >= 35 && converted <= 81) << key;
        EXPECT_THAT(PlayedDrumGroups(track, groups), testing::MatchesRegex("[A-Za-z]+")) << key;
    }
    const StyleTrack beat{.events = {MakeNoteEvent(0, 9, 42, 100, 1), MakeNoteEvent(0, 9, 36, 100, 1)}};
    // The groups do not follow the order of the notes: the hi-hat, key 42, comes first in the
    // track but second in the text.
    EXPECT_EQ(PlayedDrumGroups(beat, groups), "Kick,HiHat");
}

}  // namespace
