/*
 * Checks the arithmetic of StyleDat and StyleTrack on styles built in memory, without any file.
 * StyleDat operations work across tracks: lengths by variation, resolution, renumbering and
 * appending. StyleTrack operations rewrite the events of a single track. Unless a case sets
 * something else, a quarter is 960 ticks and the meter is 4/4, so a bar is 3840 ticks; variation
 * numbers fall into kinds of 256 each, from 0 to 1023.
 */
#include <gmock/gmock.h>

#include "tests/durnival/data/Fixtures.h"

namespace {

using namespace fixture;
using testing::ElementsAre;

MfxEvent Note(Tick time, int key, std::uint32_t duration, int channel = 0) {
    return MakeNoteEvent(time, channel, key, 100, duration);
}

StyleDat WithVariations(const std::vector<int>& ids) {
    StyleDat style;
    for (const int id : ids) style.AddTrack({.variation = id});
    return style;
}

TEST(StyleDat, TracksOfAVariationShareTheLongestLengthInWholeBars) {
    // A 3/4 bar is 2880 ticks. The note of 2881 needs two bars and its variation's other track
    // follows, while 2880 fits one bar exactly. An open note adds no length, the stale 99 of an
    // empty track becomes 0, and an end past kLastTick is cut to it.
    StyleDat style{.numerator = 3};
    style.AddTrack({.channel = 4, .events = {Note(0, 60, 2881), Note(10, 62, 10)}});
    style.AddTrack({.events = {Note(0, 60, 10)}});
    style.AddTrack({.variation = 256, .events = {Note(0, 60, 2880), Note(5, 61, kOpenDuration)}});
    style.AddTrack({.variation = 257, .length = 99});
    style.AddTrack({.variation = 5000, .events = {Note(kLastTick - 5, 60, 100)}});
    style.UpdateTrackLengths(TrackLengths::Recompute);
    EXPECT_THAT(EachTrack(style, &StyleTrack::length), ElementsAre(5760, 5760, 2880, 0, kLastTick));
    EXPECT_TRUE(style.channelUsed[4] && !style.channelUsed[5]);
    // Variation 7 has no track and counts as one bar.
    EXPECT_EQ(style.GetPatternLength(7), 2880);
}

TEST(StyleDat, RescalingNeitherOverflowsNorClosesOpenNotes) {
    StyleDat style;
    // 100,000,000 * 480 does not fit 32 bits, so the product needs a wider type. 3 * 480 / 960 is
    // rounded down to 1, and kOpenDuration is a marker, not a length, so it must not be scaled.
    const StyleTrack& track = style.AddTrack({.events = {Note(960, 60, 3), Note(100'000'000, 60, kOpenDuration)}});
    style.SetResolution(480);
    EXPECT_THAT(track.events, ElementsAre(Note(480, 60, 1), Note(50'000'000, 60, kOpenDuration)));
    // The style's own timebase is not changed; only the events are.
    EXPECT_EQ(style.timebase, 960);
}

TEST(StyleDat, RenumberingClosesTheGapsOfEachKind) {
    StyleDat style = WithVariations({5, 0, 260, 2, 5, 1023, 4000});
    style.RenumberVariations();
    // Main numbers 0, 2 and 5 close up to 0, 1 and 2, and both tracks of 5 move together. 260 and
    // 1023 become the first of their kinds, and 4000 belongs to no kind and stays.
    EXPECT_THAT(EachTrack(style, &StyleTrack::variation), ElementsAre(2, 0, 256, 1, 2, 768, 4000));
}

TEST(StyleDat, AppendedTracksTakeFreeNumbersTheirNamesAndTheTimebase) {
    StyleDat style = WithVariations({0, 2, 256});
    style.variationNames = {{0, "Own"}};
    StyleDat other = WithVariations({0, 1, 256});
    other.timebase = 96;
    other.variationNames = {{1, "Chorus"}, {255, ""}, {256, "Break"}};
    other.tracks[0]->events = {Note(384, 60, 48)};

    style.AppendTracks(other);
    // Main numbers 0 and 2 are taken, so the appended 0 and 1 become 1 and 3, and 256 moves on to
    // 257. The names follow the new numbers, and the empty one is dropped.
    EXPECT_THAT(EachTrack(style, &StyleTrack::variation), ElementsAre(0, 2, 256, 1, 3, 257));
    EXPECT_EQ(style.variationNames, (StyleNameMap{{0, "Own"}, {3, "Chorus"}, {257, "Break"}}));
    // From 96 to 960 ticks everything grows tenfold. The note now ends at 3840 + 480 = 4320, so
    // its track needs two bars, 7680.
    EXPECT_THAT(style.tracks[3]->events, ElementsAre(Note(3840, 60, 480)));
    EXPECT_EQ(style.tracks[3]->length, 7680);
    EXPECT_TRUE(other.tracks.empty());
}

TEST(StyleDat, AnAppendThatDoesNotFitChangesNeitherStyle) {
    // With 0 taken, 255 would be pushed to 256, the first fill. 1024 and -1 lie outside the range
    // altogether.
    for (const int misfit : {255, 1024, -1}) {
        StyleDat style = WithVariations({0});
        StyleDat other = WithVariations({0, misfit});
        other.timebase = 96;
        other.variationNames = {{0, "Verse"}};
        other.tracks[0]->events = {Note(96, 60, 48)};

        EXPECT_THROW(style.AppendTracks(other), std::out_of_range);
        EXPECT_TRUE(style.tracks.size() == 1 && style.variationNames.empty());
        EXPECT_THAT(EachTrack(other, &StyleTrack::variation), ElementsAre(0, misfit));
        // The events still count 96 ticks a quarter: the refusal has to come before any rescaling.
        EXPECT_THAT(other.tracks[0]->events, ElementsAre(Note(96, 60, 48)));
    }
}

TEST(StyleTrack, ThePedalHoldsANoteUntilItIsReleasedOrStruckAgain) {
    const auto pedal = [](Tick time, int value, int channel = 0) { return MakeControlEvent(time, channel, 64, value); };
    // The value 60 at 300 still holds, since only 0 releases. The pedal of channel 1 is ignored,
    // yet the note on channel 1 is held by that of channel 0.
    StyleTrack track{.events = {pedal(0, 127), Note(0, 60, 100), Note(0, 60, 100, 1), pedal(200, 0, 1), pedal(300, 60),
                                Note(480, 60, 100), pedal(960, 0), Note(1000, 62, 100), Note(1100, 63, kOpenDuration),
                                Note(1200, 64, 900), pedal(2000, 127)},
                     .length = 3840};
    track.ApplySustainPedal();
    // The first note ends at 480, where its key is struck again on the same channel; the next two
    // last until the release at 960. The final note would end at 2100, after the pedal went down
    // at 2000, so it lasts to the track's end: 3840 - 1200 = 2640. The pedal events themselves are
    // gone.
    EXPECT_THAT(track.events, ElementsAre(Note(0, 60, 480), Note(0, 60, 960, 1), Note(480, 60, 480),
                                          Note(1000, 62, 100), Note(1100, 63, kOpenDuration), Note(1200, 64, 2640)));
}

TEST(StyleTrack, OnlyMissingControllersAreAddedAndExpressionStartsAtItsFirstValue) {
    const auto control = [](Tick time, int number, int value) { return MakeControlEvent(time, 0, number, value); };
    StyleTrack track{.events = {control(240, 7, 100), control(480, 11, 90)}};
    // Controller 7 is present, if only from 240, so none is added. Controller 11 also exists but
    // still gets an event at 0, with 90, its first value.
    const EventVector expected{control(0, 1, 0),        control(0, 10, 64),   control(0, 11, 90),
                               control(0, 64, 0),       control(0, 91, 65),   control(0, 93, 0),
                               MakePatchEvent(0, 0, 0), control(240, 7, 100), control(480, 11, 90)};
    // The second pass must find everything in place and add nothing.
    for (int pass = 0; pass < 2; ++pass) {
        track.AddMissingControllers();
        EXPECT_EQ(track.events, expected);
    }
}

TEST(StyleTrack, ReplacingTakesOnlyChannelEvents) {
    StyleTrack track{.events = {Note(0, 30, 1)}};
    track.ReplaceEvents(EventVector{MakeBufferEvent(MfxEventType::Text, 0, 1), Note(1000, 70, 5)}, 960);
    // The text is dropped, the old note is replaced, and the new one moves from 1000 to 1000 - 960
    // = 40.
    EXPECT_THAT(track.events, ElementsAre(Note(40, 70, 5)));
    EXPECT_EQ(track.averageKey, 70);
}

}  // namespace
