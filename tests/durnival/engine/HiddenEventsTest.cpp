/*
 * Checks what the filter derives from an arrangement by itself: hidden events that lead from a
 * fill or intro back to a main variation, and guitar grips fitted to neighbouring chords. Most
 * tests write an arrangement, let genHidden or playback complete it, and compare the events read
 * back. The others cover the style in force at a given time and the conversion of phrase lengths.
 * Variation numbers count mains from 0, fills from 256 and intros from 512, so fill 258 belongs to
 * main 2.
 */
#include "Durnival/data/formats/YamahaImport.h"
#include "tests/durnival/engine/ArrangerFixture.h"
#include "tests/durnival/equipment/YamahaFile.h"

namespace {

class HiddenEvents : public ArrangerFixture {
protected:
    using Returns = std::vector<std::pair<Tick, int>>;

    Returns Rebuilt() {
        filter->genHidden();
        Returns returns;
        for (const TBandStrg& event : Events()) {
            if (event.IsHidden()) returns.emplace_back(event.GetTime(), event.variation);
        }
        return returns;
    }
};

TEST_F(HiddenEvents, LeadBackFromFillsAndIntros) {
    constexpr int kFill3 = 258, kIntro2 = 513, kEnding = 768;
    Arrange({Variation(4 * kBar, kFill3)});
    EXPECT_EQ(Rebuilt(), Returns{}) << "no style, so no length";

    // The intro lasts 8 quarters, or two bars: begun at bar 1, it leads back at bar 3. A fill
    // begun 700 ticks into bar 4 leads back at the bar line, 5 * kBar, not a full bar after its
    // start. A main variation already at that point makes a return needless.
    UseStyle({{.variation = kIntro2, .length = 8 * 96}}, 96);  // a fill without tracks lasts a bar
    const struct {
        TBandStrgList events;
        Returns expected;
        bool autoVariation = false;
    } cases[]{
        {{Variation(0, 0), Variation(4 * kBar + 700, kFill3)}, {{5 * kBar, 0}}},
        {{Variation(0, 0), Variation(4 * kBar, kFill3)}, {{5 * kBar, 2}}, true},
        {{TBandStrg::ForVariation(4 * 96, 96, kIntro2)}, {{3 * kBar, 1}}},
        {{Variation(0, kFill3), Variation(kBar, 1)}, {}},
        {{Variation(0, kFill3), Variation(kBar + 1, 1)}, {{kBar, 2}}},
        {{Variation(0, kEnding)}, {}},
    };
    for (const auto& row : cases) {
        Arrange(row.events);
        Edit([&](FilterState& state) { state.autoVariation = row.autoVariation; });
        // The second rebuild must replace the hidden events of the first and not add to them.
        Rebuilt();
        EXPECT_EQ(Rebuilt(), row.expected) << "row " << &row - cases;
    }
}

TEST_F(HiddenEvents, LeadOnlyToAMainVariationTheStyleHas) {
    constexpr int kMain1 = 0, kMain3 = 2, kFill3 = 258, kFill5 = 260, kIntro5 = 516;
    // There is no main 4, so fill 260 and intro 516 cannot lead to their own number. They go back
    // to the main before them, or to main 0 if there is none. Main 2 comes first in the track
    // list, so the expected 0 cannot come from simply taking the first track.
    UseStyle({Beat(40, kMain3), Beat(41, kMain1), Beat(42, kFill3), Beat(43, kFill5), Beat(44, kIntro5)});
    const struct {
        std::optional<int> mainBefore;
        int fillOrIntro;
        bool autoVariation;
        int expected;
    } cases[]{
        {kMain1, kFill3, true, kMain3},  {kMain1, kFill5, true, kMain1},  {kMain3, kFill5, true, kMain3},
        {{}, kFill3, true, kMain3},      {{}, kFill5, true, kMain1},      {{}, kFill3, false, kMain3},
        {{}, kFill5, false, kMain1},     {kMain3, kFill5, false, kMain3}, {{}, kIntro5, false, kMain1},
        {kMain3, kIntro5, true, kMain3},
    };
    for (const auto& row : cases) {
        TBandStrgList events{Variation(4 * kBar, row.fillOrIntro)};
        if (row.mainBefore) events.insert(events.begin(), Variation(0, *row.mainBefore));
        Arrange(events);
        Edit([&](FilterState& state) { state.autoVariation = row.autoVariation; });
        EXPECT_EQ(Rebuilt(), (Returns{{5 * kBar, row.expected}})) << "row " << &row - cases;
    }
}

TEST_F(HiddenEvents, AfterTheBreakFillOfAYamahaStyleTheBandPlaysOn) {
    auto style = std::make_unique<StyleDat>(ImportYamahaStyle(yamaha::BreakFillLast()));
    ASSERT_EQ(style->GetVariationName(yamaha::kBreakFill), "Fill In BA");
    {
        const ArrangerLock lock;
        Libraries().styles.Replace(getStyle(0), std::move(style));
    }
    Arrange({Chord(0, "C"), Variation(0, 0), Variation(kBar, yamaha::kBreakFill)});
    Edit([](FilterState& state) { state.autoVariation = true; });
    std::vector<Tick> starts;
    // Nothing calls genHidden here: playback has to add the return at 2 * kBar by itself.
    for (const Note& note : Play(4 * kBar)) starts.push_back(note.time);
    EXPECT_EQ(starts, (std::vector<Tick>{0, kBar, 2 * kBar, 3 * kBar})) << "Main A, the fill, and Main A again";
}

TEST_F(HiddenEvents, AreAnnouncedWhenPlaybackChangesTheRowsOfThePage) {
    UseStyle({});
    // The first block adds the return from the fill and posts the message. The second finds
    // nothing to change and stays silent.
    Arrange({Variation(0, 256)});
    track.Block(0, 9);
    track.Block(10, 19);
    EXPECT_EQ(MessageIds(), std::vector<UINT>{UWM_ARRANGEMENT_CHANGED});
}

TEST_F(HiddenEvents, KeepTheGuitaristsHandNearTheChordsBeforeAndAfter) {
    using Grips = std::vector<std::pair<int, int>>;  // shape and position
    const auto gripsOf = [&](const char* first, const char* second) {
        Arrange({Chord(0, first), Chord(480, second)});
        Rebuilt();
        Grips grips;
        for (const TBandStrg& event : Events())
            grips.emplace_back(event.chord.voicing.shape, event.chord.voicing.position);
        return grips;
    };
    EXPECT_EQ(gripsOf("C", "F"), (Grips{{2, 0}, {0, 1}}));
    EXPECT_EQ(gripsOf("Gadd9", "D"), (Grips{{2, 7}, {1, 5}}));
    EXPECT_EQ(gripsOf("D", "Gadd9"), (Grips{{1, 5}, {2, 7}}));  // alone, D would lie at the second fret
    // The second chord has no shape, -1, and so does not pull D up the neck as Gadd9 did: D stays
    // at position 2.
    EXPECT_EQ(gripsOf("D", "Cj7/b5"), (Grips{{2, 2}, {-1, 0}}));
}

TEST_F(HiddenEvents, TakeTheStyleAndTheResolutionOfTheirTime) {
    StyleDat* first = UseStyle({});
    StyleDat* second = AddTo(StyleKind::Style, StyleOf({}));
    // The loop ends on 0, so the lookups below read arrangement 0. Tick 96 at 96 per quarter is
    // one quarter, or 480 host ticks.
    for (const int current : {16, 0}) {
        Edit([&](FilterState& state) { state.currentTrack = current; });
        Arrange({TBandStrg::ForStyle(96, 96, second)});
    }
    EXPECT_EQ(filter->StyleAtTime(479), first);
    EXPECT_EQ(filter->StyleAtTime(480), second);

    filter->SetResolution(960);
    // A resolution of 0 is ignored. Arrangement 0 has been converted to 960 per quarter, while
    // arrangement 16 keeps the resolution it was written in.
    filter->SetResolution(0);
    EXPECT_EQ(Events()[0].GetTime(), 960);
    Edit([](FilterState& state) { state.currentTrack = 16; });
    EXPECT_EQ(Events()[0].GetTime(), 96);
}

TEST(Lengths, ConvertBetweenTicksAndAPhrasesOwnUnit) {
    using enum PhraseLengthType;
    StyleDat phrase{.timebase = 1920};  // a bar is 1920 of the host's ticks
    EXPECT_EQ(LengthValueToTicks(480, &phrase, 100, 0, Repetitions, 3), 5760);
    // Thru counts from the start at 100, so 500 means 400 ticks. Repetitions round down, 5759 /
    // 1920 giving 2, but never below 1.
    EXPECT_EQ(LengthValueToTicks(480, &phrase, 100, 0, Thru, 500), 400);
    EXPECT_EQ(TicksToLengthValue(480, &phrase, 100, 0, Thru, 400), 500);
    EXPECT_EQ(TicksToLengthValue(480, &phrase, 100, 0, Repetitions, 5759), 2);
    EXPECT_EQ(TicksToLengthValue(480, &phrase, 100, 0, Repetitions, 10), 1);
    // Three ticks at 1920 per quarter are 0.75 host ticks, which leaves a length of zero that must
    // not be divided by.
    phrase.AddTrack({.length = 3});
    EXPECT_EQ(TicksToLengthValue(480, &phrase, 100, 0, Repetitions, 5000), 1) << "a pattern of no ticks";

    const EventVector dropped{MakeBufferEvent(MfxEventType::Text, 0, 0), MakeWheelEvent(5, 0, 0),
                              MakePatchEvent(4000, 0, 1)};
    // The text and the wheel event do not count. The patch change at 4000 does, and its time is
    // rounded down to the bar line, 2 * 1920.
    EXPECT_EQ(FirstEventTimeOnBar(dropped, 1920), 3840);
}

}  // namespace
