/*
 * Tests the tab for a style's global data: variation names, channel names, meter, info text, new
 * styles and duplicated variations. The fixture opens the tab on "Pop Band"; the tests then work
 * the controls and compare the variation list, the style lists of other tabs and the saved file.
 * Saving expects a question about unsaved styles, so it also tells whether an action has counted
 * as a change.
 */
#include "Durnival/ui/tabs/StyleEventsTabIds.h"
#include "Durnival/ui/tabs/StyleGlobalTabIds.h"
#include "tests/durnival/windows/StyleTabs.h"

namespace {

using namespace host;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct StyleGlobalTab : StyleTabs {
    StyleGlobalTab() {
        ShowTab("Edit - Global Data");
        Choose(At(IDC_GLOBAL_STYLE), "Style: Pop Band");
    }

    std::vector<std::string> Rows() const {
        const ui::Control list = At(IDC_GLOBAL_VARIATIONS);
        std::vector<std::string> rows(list.Send(LB_GETCOUNT));
        for (int index = 0; std::string & row : rows) {
            // LB_GETTEXTLEN leaves out the terminating zero that LB_GETTEXT writes. It lands on
            // the string's own terminator, where a zero may be written.
            row.resize(list.Send(LB_GETTEXTLEN, index));
            list.Send(LB_GETTEXT, index++, row.data());
        }
        return rows;
    }

    // LB_SETSEL adds to the selection and clears nothing. Calling this again after a rename works
    // because the rename leaves no row selected.
    void SelectRows(std::initializer_list<int> rows) const {
        for (const int row : rows) At(IDC_GLOBAL_VARIATIONS).Send(LB_SETSEL, TRUE, row);
    }
};

TEST_F(StyleGlobalTab, NamesAndTheMeterReachTheFileAndTheOtherTabs) {
    EXPECT_EQ(At(IDC_GLOBAL_FILE).Text(), scratch.Path("Pop Band.sty"));
    SelectRows({1, 2});
    // The pattern is filled in for each row: the second one becomes "Variation 2, 1 bar". Later
    // "%D" replaces the name of row 2 with its drums, and an empty pattern removes that of row 0.
    Enter(At(IDC_GLOBAL_PATTERN), "%v %n, %L");
    Click(At(IDC_GLOBAL_RENAME));
    SelectRows({2});
    Enter(At(IDC_GLOBAL_PATTERN), "%D");
    Click(At(IDC_GLOBAL_RENAME));
    SelectRows({0});
    Enter(At(IDC_GLOBAL_PATTERN), "");
    Click(At(IDC_GLOBAL_RENAME));
    EXPECT_THAT(Rows(),
                ElementsAre("Variation 1: (none set)", "Variation 2: Variation 2, 1 bar",
                            "Fill 1:      Kick,Snare,HiHat,Toms", "Intro 1:     Count In", "Ending 1:    Last Chord"));

    // Typing "Not set" stores no such name: after all channels are set, the file holds "-" for
    // this one.
    Enter(At(IDC_GLOBAL_CHANNEL_NAME(14)), "Not set");
    Enter(At(IDC_GLOBAL_CHANNEL_NAME(15)), "Choir");
    Click(At(IDC_GLOBAL_SET_CHANNEL(15)));
    ExpectDialog("Style Properties", [](HWND dialog) {
        EXPECT_FALSE(Find(dialog, IDC_NEW_STYLE_NAME).IsEnabled());
        Answer(dialog, {{IDC_NEW_STYLE_NUMERATOR, "3"}});
    });
    Click(At(IDC_GLOBAL_EDIT_METER));
    EXPECT_EQ(At(IDC_GLOBAL_METER).Text(), "3/4");
    Click(At(IDC_GLOBAL_SET_ALL_CHANNELS));
    Enter(At(IDC_GLOBAL_NAME), "Waltz");
    Click(At(IDC_GLOBAL_SET_NAME));
    EXPECT_THAT(EntriesOf(At(IDC_EVENTS_STYLE)), ElementsAre("Style: Waltz", "Phrase: Horns", "Arpeggio: Runs"));

    // The file keeps its old name although the style is now "Waltz", so the default argument still
    // finds it.
    const StyleDat saved = SavedStyle();
    EXPECT_EQ(saved.name, "Waltz");
    EXPECT_EQ(saved.GetChannelName(14), "-");
    EXPECT_EQ(saved.GetChannelName(15), "Choir");
    // Two bars of three quarters at 960 ticks, 2880 each: the new meter has changed the pattern
    // length as well.
    EXPECT_EQ(saved.GetPatternLength(example::kFill), 2 * 2880);
}

TEST_F(StyleGlobalTab, LookingChangesNothingButTypingInTheInfoDoes) {
    Click(At(IDC_GLOBAL_SHOW_UNUSED));
    // Four kinds of variation with 256 numbers each.
    EXPECT_EQ(Rows().size(), 1024u);
    ExpectAnswer("Style Properties", {}, IDCANCEL);
    Click(At(IDC_GLOBAL_EDIT_METER));
    Reopen();
    ShowTab("Edit - Global Data");
    Saved();  // asks nothing

    Choose(At(IDC_GLOBAL_STYLE), "Style: Pop Band");
    Enter(At(IDC_GLOBAL_INFO), "One");
    Press(VK_RETURN);
    Type("Two");
    // No button was pressed for the info, so typing alone has to mark the style as changed.
    EXPECT_EQ(SavedStyle().styleInfo, "One\r\nTwo");
}

TEST_F(StyleGlobalTab, ANewArpeggioIsListedEverywhereAndHasNoVariations) {
    ExpectAnswer("Style Properties",
                 {{IDC_NEW_STYLE_NAME, "Harp"}, {IDC_NEW_STYLE_KIND, "Arpeggio"}, {IDC_NEW_STYLE_DENOMINATOR, "8"}});
    Click(At(IDC_GLOBAL_NEW_STYLE));
    EXPECT_EQ(At(IDC_GLOBAL_STYLE).Text(), "Arpeggio: Harp");
    // Only the denominator was filled in; the 4 above it is what the dialog proposed.
    EXPECT_EQ(At(IDC_GLOBAL_METER).Text(), "4/8");
    EXPECT_EQ(At(IDC_GLOBAL_FILE).Text(), "(none)");
    EXPECT_TRUE(At(IDC_GLOBAL_SET_NAME).IsEnabled());
    EXPECT_FALSE(At(IDC_GLOBAL_DUPLICATE).IsEnabled() || At(IDC_GLOBAL_SET_CHANNEL(15)).IsEnabled());
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_THAT(EntriesOf(At(IDC_EVENTS_STYLE)), Contains("Arpeggio: Harp"));
}

TEST_F(StyleGlobalTab, ACancelledDuplicateKeepsAndShowsWhatItHasCopied) {
    SelectRows({0, 1, 2, 3, 4});
    ExpectAnswer("Duplicate Variation");
    // The first row was copied to the proposed variation. No then skips Variation 2, Yes copies
    // Fill 1 into the ending, and Cancel at the intro ends the run, so the fifth row is not asked
    // about.
    for (const int button : {IDNO, IDYES, IDCANCEL}) {
        ExpectAnswer("Duplicate Variation", {{IDC_DUPLICATE_KIND, "Ending"}, {IDC_DUPLICATE_NUMBER, "1"}});
        ExpectBox("Duplicated Variation", "The selected variation already exists.", button);
    }
    Click(At(IDC_GLOBAL_DUPLICATE));

    EXPECT_THAT(Rows(), Contains("Variation 3: Copy of Variation 1"));
    const StyleDat saved = SavedStyle();
    // Five variations of four tracks make 20; two copies of four tracks follow, the second
    // starting at index 24.
    ASSERT_EQ(saved.tracks.size(), 28u);
    EXPECT_EQ(saved.tracks[24]->variation, example::kEnding);
    EXPECT_EQ(saved.tracks[24]->events, saved.FirstTrackOf(example::kFill)->events);
    // Copying into an existing variation adds tracks but keeps its name.
    EXPECT_EQ(saved.GetVariationName(example::kEnding), "Last Chord");
}

}  // namespace
