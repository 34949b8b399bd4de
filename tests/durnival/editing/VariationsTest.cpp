/*
 * Tests the numbering and naming of a style's variations: listing them, expanding name patterns,
 * measuring them in a new meter, and proposing and making copies. An id combines a kind with a
 * zero-based number, 256 numbers to a kind, so names show a number one higher than the id holds.
 * The kind of style decides which ids exist and where the name of a copy goes.
 */
#include "Durnival/ui/editing/Variations.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr int kFill = VariationId(VariationKind::Fill, 0);
constexpr Tick kBar = 3840;

StyleDat StyleWith(std::initializer_list<int> variations, StyleKind kind = StyleKind::Style) {
    StyleDat style{.kind = kind};
    for (const int id : variations) style.AddTrack({.name = "Lead", .variation = id});
    return style;
}

TEST(Variations, AreListedAsFarAsTheKindOfStyleHasThem) {
    // The repeated 2 is listed once and the result is sorted. As a phrase the style still has its
    // fill track, but the fill drops out of the list.
    StyleDat style = StyleWith({kFill, 2, 0, 2});
    EXPECT_THAT(ListVariations(style, false), ElementsAre(0, 2, kFill));
    EXPECT_EQ(ListVariations(style, true).size(), 1024u);
    style.kind = StyleKind::Phrase;
    EXPECT_THAT(ListVariations(style, false), ElementsAre(0, 2));
    EXPECT_EQ(ListVariations(style, true).size(), 256u);
    style.kind = StyleKind::Arpeggio;
    EXPECT_THAT(ListVariations(style, true), ElementsAre());
}

TEST(Variations, TakeTheirNamesFromAPattern) {
    StyleDat style;
    const auto hit = [](int key) { return EventVector{MakeNoteEvent(0, 9, key, 100, 10)}; };
    // The one tick beyond eight bars does not make a ninth in the name.
    style.AddTrack({.variation = 1, .events = hit(38), .length = 8 * kBar + 1});
    style.AddTrack({.mode = TrackMode::Drum, .variation = 1, .events = {hit(42)[0], hit(36)[0]}});
    // Key 38 does not reach the expected name, because %D looks at the first drum track of the
    // variation. The groups it finds are named in the order of the groups, not of the notes: Kick
    // comes before Hat.
    style.AddTrack({.mode = TrackMode::Drum, .variation = 1, .events = hit(38)});
    style.AddTrack({.variation = kFill + 4, .events = hit(36)});
    const std::vector<DrumGroupEntry> groups{{"Kick", {35, 36}}, {"Snare", {38}}, {"Hat", {42}}};

    // Unknown codes and a lone % stay as they are, and so does %D where the variation has no drum
    // track. Id 1023 has no tracks and counts as one bar.
    const std::tuple<int, const char*, const char*> cases[]{
        {1, "%v %n %L", "Variation 2 8 bars"},
        {1, "%D %l%l %x%", "Kick,Hat 88 %x%"},
        {kFill + 4, "%v%n %l %L %D", "Fill5 0 1 bar %D"},
        {1023, "%v %n %l", "Ending 256 1"},
        {1, "", ""},
    };
    for (const auto& [id, pattern, name] : cases) EXPECT_EQ(ExpandVariationName(pattern, style, id, groups), name);
}

TEST(Variations, AreMeasuredAgainInANewMeterWhoseBarHasTicks) {
    StyleDat style;
    const StyleTrack& track = style.AddTrack({.events = {MakeNoteEvent(2880, 0, 60, 100, 10)}, .length = kBar});
    SetMeter(style, 3, 4);
    // A 3/4 bar has 2880 ticks, so the note at 2880 opens a second bar and the length becomes two
    // bars.
    EXPECT_EQ(track.length, 5760);
    style.timebase = 4;
    // A bar of 1/32 would have half a tick at this timebase. The meter is refused, and 3/4 remains
    // with 3 * 4 = 12 ticks.
    SetMeter(style, 1, 32);
    EXPECT_EQ(style.BarLength(), 12);
}

TEST(Variations, ACopyIsProposedTheNextFreeNumberOfItsKind) {
    // From 0 the search passes the taken 1 and proposes 2. From 254 and 255 nothing higher is free
    // within the kind, so its last number is proposed although it is in use.
    const StyleDat style = StyleWith({0, 1, 3, 254, 255, kFill + 1});
    const std::pair<int, CopyTarget> cases[]{
        {0, {2, "Copy of Variation 1"}},
        {254, {255, "Copy of Variation 255"}},
        {255, {255, "Copy of Variation 256"}},
        {kFill + 1, {kFill + 2, "Copy of Fill 2"}},
    };
    for (const auto& [source, target] : cases) EXPECT_EQ(ProposeVariationCopy(style, source), target);

    // Track numbers of a phrase may go beyond 255: the search from 255 passes 256 and stops at
    // 257. INT_MAX has no successor, and its proposal is 2048.
    StyleDat phrases = StyleWith({255, 256, INT_MAX}, StyleKind::Phrase);
    EXPECT_EQ(ProposeTrackCopy(phrases, *phrases.tracks[0]), (CopyTarget{257, "Copy of variation 255"}));
    phrases.kind = StyleKind::Arpeggio;
    EXPECT_EQ(ProposeTrackCopy(phrases, *phrases.tracks[2]), (CopyTarget{2048, "Copy of Lead"}));
}

TEST(Variations, ACopyNamesOnlyWhatHasNoName) {
    StyleDat style = StyleWith({0, 1, 0});
    // Source and target are the same number, so the two tracks must be copied once and their
    // copies not again.
    DuplicateVariation(style, 0, {0, "Doubled"});
    DuplicateVariation(style, 1, {0, "Too late"});
    EXPECT_EQ(DuplicateTrack(style, *style.tracks[1], {4, "Fifth"}).name, "Lead");
    style.kind = StyleKind::Phrase;
    // In a phrase the proposed name goes to the track itself, so number 5 gets no entry in
    // variationNames.
    EXPECT_EQ(DuplicateTrack(style, *style.tracks[1], {5, "Sixth"}).name, "Sixth");

    std::vector<int> variations;
    for (const auto& track : style.tracks) variations.push_back(track->variation);
    EXPECT_THAT(variations, ElementsAre(0, 1, 0, 0, 0, 0, 4, 5));
    EXPECT_EQ(style.variationNames, (StyleNameMap{{0, "Doubled"}, {4, "Fifth"}}));
}

}  // namespace
