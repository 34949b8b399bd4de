/*
 * Checks the logic behind the editor pages without opening a window: menu ids and the commands
 * they stand for, the texts and clock of the position display, and the rules for live input. Most
 * functions here turn plain values into values, so tables of cases with their borders suffice. The
 * position display also looks names up in the loaded styles, which is why that test sets up
 * libraries first.
 */
#include <gmock/gmock.h>

#include "Durnival/ui/editing/KeyRange.h"
#include "Durnival/ui/editing/LiveInputRules.h"
#include "Durnival/ui/editing/MenuCommand.h"
#include "Durnival/ui/editing/PositionDisplay.h"
#include "tests/durnival/equipment/FreshLibraries.h"
#include "tests/durnival/equipment/Project.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(MenuIds, EachEntryOfALongLibraryHasIdsOfItsOwn) {
    using enum MenuAction;
    using enum StyleKind;
    for (const StyleKind kind : {Style, Arpeggio, Phrase}) {
        for (const MenuAction action : {Delete, Save, SaveAs, Export}) {
            // A block of fixed ids holds 100 entries, so 99 is the last inside it, and 100 and
            // above need ids from elsewhere that still decode to the same command.
            for (const int entry : {0, 1, 99, 100, 101, 5000}) {
                const MenuCommand command{action, kind, entry};
                EXPECT_EQ(DecodeMenuId(EntryCommandId(command)), command);
            }
        }
    }
    // Blocks of 100 start at 1124, four actions for each of Style, Arpeggio and Phrase. Entry 1 of
    // SaveAs for Arpeggio is 1124 + 400 + 200 + 1 = 1725, and the last id is 2323.
    EXPECT_EQ(DecodeMenuId(1124), (MenuCommand{Delete, Style, 0}));
    EXPECT_EQ(DecodeMenuId(1725), (MenuCommand{SaveAs, Arpeggio, 1}));
    EXPECT_EQ(DecodeMenuId(2024), (MenuCommand{Save, Phrase, 0}));
    EXPECT_EQ(DecodeMenuId(2323), (MenuCommand{Export, Phrase, 99}));
    EXPECT_EQ(DecodeMenuId(32854), (MenuCommand{ImportYamahaMultipad, Phrase}));
    for (const int id : {0, 1123, 2324, 32788, 32999}) EXPECT_EQ(DecodeMenuId(id), std::nullopt) << id;
}

// Positions are half the ticks here, so the events at 960, 1920 and 3840 show from 480, 960 and
// 1920. Before the first style event the variation takes its name from the first loaded style,
// though the style text stays empty.
TEST(PositionDisplay, NamesAVariationByTheStyleOfItsTime) {
    const FreshLibraries fresh;
    const ArrangerLock lock;
    addStyle(std::make_unique<StyleDat>(StyleDat{.name = "First", .variationNames{{0, "Verse"}}}));
    StyleDat* second = addStyle(std::make_unique<StyleDat>(StyleDat{.name = "Second"}));
    second->variationNames[513] = std::string(300, 'x');
    const Arrangement song{{
        TBandStrg::ForVariation(0, 960, 0),
        TBandStrg::ForChord(960, 960, ChordNamed("Am7")),
        TBandStrg::ForMute(960, 960, 0),
        TBandStrg::ForVariation(1920, 960, 0),
        TBandStrg::ForStyle(1920, 960, second),
        TBandStrg::ForVariation(3840, 960, 513),
    }};

    const PositionList list = ListPositions(song.Events(), 480);
    EXPECT_THAT(TextsAt(list, -1), ElementsAre("", "", ""));
    EXPECT_THAT(TextsAt(list, 479), ElementsAre("", "", "Variation 1 - Verse"));
    EXPECT_THAT(TextsAt(list, 480), ElementsAre("", "Am7", "Variation 1 - Verse"));
    // The style and the variation start together, and the variation already follows the new style,
    // which has no name for it. The chord stays on display past its end.
    EXPECT_THAT(TextsAt(list, 960), ElementsAre("Second", "Am7", "Variation 1"));
    // The text is cut to 199 characters: 10 for the prefix and 189 of the 300 letters.
    EXPECT_EQ(TextsAt(list, 1920)[kVariationText], "Intro 2 - " + std::string(189, 'x'));
}

TEST(PositionDisplay, WrapsOnceForEachLoopAndSurvivesTheClocksOverflow) {
    // 256 ms before the 32-bit tick count wraps to zero, so the elapsed time must come from an
    // unsigned difference.
    const std::uint32_t started = 0xFFFFFF00;
    PlayTimeBlock play{.startMsecs = 1000, .startTickCount = started, .loopStartMsecs = 2000, .loopEndMsecs = 6000};
    EXPECT_EQ(AdvancePosition(play, started + 4999), 5999);
    // 1000 + 5010 = 6010 is past the loop end, so the loop's 4000 ms come off and leave 2010. At
    // 9010 just one loop is taken off, 10010 - 4000 = 6010, and the position runs past the end.
    EXPECT_EQ(AdvancePosition(play, started + 5010), 2010);
    EXPECT_EQ(AdvancePosition(play, started + 9010), 6010);
}

// The edited end stays put and the other is moved to span 12 keys: low 60 gives high 71, and high
// 30 gives low 19. At the edges the keyboard limits win, so low 120 gets 127 and high 5 gets 0,
// which leaves a shorter range.
TEST(LiveInputRules, TheChordRangeSpansAnOctaveWhereTheKeyboardAllows) {
    using enum RangeEnd;
    constexpr struct {
        RangeEnd edited;
        std::uint8_t low, high, newLow, newHigh;
    } kCases[] = {{Low, 60, 59, 60, 71}, {Low, 120, 59, 120, 127}, {Low, 48, 59, 48, 59},
                  {Low, 49, 59, 49, 60}, {High, 3, 5, 0, 5},       {High, 25, 30, 19, 30}};
    for (const auto& c : kCases) {
        LiveOptions::Input range{.keyLow = c.low, .keyHigh = c.high};
        KeepKeySpan(range, c.edited);
        EXPECT_EQ(std::pair(range.keyLow, range.keyHigh), std::pair(c.newLow, c.newHigh));
    }
}

// The limits belong to the better advice: 60 ms is still recommended and 500 ms still possible.
TEST(LiveInputRules, TheAdviceFollowsTheHostsDelay) {
    EXPECT_EQ(RealtimeAdvice(60), "Enable realtime generation (delay: 60 ms, usage recommended)");
    EXPECT_THAT(RealtimeAdvice(61), HasSubstr("usage possible"));
    EXPECT_THAT(RealtimeAdvice(500), HasSubstr("usage possible"));
    EXPECT_THAT(RealtimeAdvice(501), HasSubstr("usage not recommended"));
}

}  // namespace
