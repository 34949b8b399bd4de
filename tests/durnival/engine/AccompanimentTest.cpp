/*
 * Tests which notes and settings a style's tracks yield for an arrangement of chords, variations,
 * mutes, styles and phrases. UseStyle and Arrange set up what is played; Play or track.Block then
 * fetches the events in blocks. The result must not depend on how the time is cut into blocks, so
 * many tests repeat a case with several block sizes. The host counts 480 ticks a quarter and 1920
 * a bar unless a test changes that, while patterns have their own resolution. The track remembers
 * what it has sent, so calls of Start, Loop and Block build on one another.
 */
#include <random>

#include "tests/durnival/engine/ArrangerFixture.h"

namespace {

using Accompaniment = ArrangerFixture;
using enum TrackMode;

constexpr int kFill = VariationId(VariationKind::Fill, 0);
constexpr int kIntro = VariationId(VariationKind::Intro, 0);
constexpr int kEnding = VariationId(VariationKind::Ending, 0);

TEST_F(Accompaniment, TakesEveryTimeFromThePlaceInThePattern) {
    // 7 ticks of 1920 are 1.75 of the host's, so a running sum would drift.
    UseStyle({{.mode = Drum, .events = {Key(0, 36, 8), Key(6, 38, 4), Key(7, 99, 4)}, .length = 7}}, 1920);
    for (const Tick block : {1, 2, 6}) {
        EXPECT_EQ(Play(6, block),
                  (Notes{{0, 36, 2}, {1, 36, 2}, {1, 38, 1}, {3, 36, 2}, {3, 38, 1}, {5, 36, 2}, {5, 38, 1}}));
    }
    // The place is 8.4 billion in pattern ticks, exactly 1.2 billion passes of 7, so key 36 starts
    // there.
    constexpr Tick kLate = 7 * 300'000'000;  // far beyond what 32 bits can multiply
    EXPECT_EQ(NotesOf(track.Block(kLate, kLate)), (Notes{{kLate, 36, 2}}));
    EXPECT_EQ(NotesOf(track.Block(kLastTick, kLastTick)), Notes{});

    // One pattern tick is five host ticks. The open note starts at 475 and is closed at the end of
    // its pass, 5 ticks later.
    UseStyle({{.mode = Drum, .events = {Key(1, 36, 2), Key(95, 38, kOpenDuration)}, .length = 96}}, 96);
    EXPECT_EQ(Play(960, 3), (Notes{{5, 36, 10}, {475, 38, 5}, {485, 36, 10}, {955, 38, 5}}));
}

TEST_F(Accompaniment, GoesThroughIntroVariationsFillAndEnding) {
    StyleTrack fill = Beat(50, kFill);
    // At 1440 the note lies behind the fill's entry at 960 of its bar, so it is heard, while the
    // fill's key 50 at the bar line has already gone by.
    fill.events.push_back(Key(1440, 51, 10));
    UseStyle({Beat(40), Beat(41, 1), fill, Beat(60, kIntro), Beat(70, kEnding)});
    // The fill comes in half way through its bar, and its pattern counts from the bar line.
    Arrange(
        {Variation(0, kIntro), Variation(2 * kBar, 1), Variation(3 * kBar + 960, kFill), Variation(5 * kBar, kEnding)});
    // One key a bar: the intro, then variation 0 because nothing else is chosen yet, then
    // variation 1 twice, the rest of the fill, variation 1 again and the ending. The two bars
    // after the ending are silent.
    EXPECT_EQ(KeysOf(track.Play({}, 8 * kBar, 500)), (Keys{60, 40, 41, 41, 51, 41, 70}));
}

TEST_F(Accompaniment, PlaysOnlyTheTracksThatAreMeantForTheMoment) {
    // Each track made here differs from an audible one in a single setting, so a key in the result
    // names the condition that let it through. Without a chord none of them sounds, and keys 6 to
    // 9 are silent in every case.
    const auto with = [](int key, auto change) {
        StyleTrack own{.mode = RootTranspose, .events = {Key(0, key, 10)}, .length = kBar};
        change(own);
        return own;
    };
    UseStyle({Beat(1), with(2, [](StyleTrack&) {}),
              with(3, [](StyleTrack& t) { t.chordPlayMask = ChordTypeMask{1} << 46; }),
              with(4, [](StyleTrack& t) { t.velocityMax = 90; }), with(5, [](StyleTrack& t) { t.channel = 3; }),
              with(6, [](StyleTrack& t) { t.mode = Arpeggiator; }), with(7, [](StyleTrack& t) { t.length = 0; }),
              with(8, [](StyleTrack& t) { t.channel = 255; }), with(9, [](StyleTrack& t) { t.events.clear(); })});
    TBandStrg soft = Chord(0, "Csus4/7");
    // Track 4 takes velocities up to and including 90, so this chord lets it in together with
    // track 3, whose mask holds the bit of this chord type.
    soft.chord.velocity = 90;
    const std::pair<TBandStrgList, Keys> cases[]{
        {{}, {1}},
        {{Chord(0, "NC")}, {1}},
        {{Chord(0, "C")}, {1, 2, 5}},
        {{soft}, {1, 2, 3, 4, 5}},
        {{Chord(0, "C"), Mute(0, 1 << 3)}, {5}},
        {{Chord(0, "C"), Chord(0, "D")}, {1, 2, 5}},  // the first of one tick counts
    };
    for (const auto& [events, keys] : cases) {
        Arrange(events);
        EXPECT_EQ(KeysOf(track.Play({}, kBar, kBar)), keys);
    }
}

TEST_F(Accompaniment, EndsAndRestrikesHeldNotesByTheNoteOffMode) {
    using enum NoteOffMode;
    // At twice the host's resolution: a whole bar, and a quarter that comes 20 of the host's ticks before the third
    // beat.
    const EventVector whole{Key(0, 60, 3840)};
    // Halved for the host, the note starts at 940 and lasts 480.
    const EventVector early{Key(1880, 60, 960)};
    // Rows without a noteOffMode use the default, which ends a held note one tick before a chord
    // change and strikes it again for the rest of its time. If the new chord gives the same key,
    // the old note keeps its full length and the key is struck again. A new variation ends the
    // note on the tick itself. Tolerances are in pattern ticks, so 240 are 120 of the host's: at
    // 1810 there are 110 left and the note rings on, at 1790 there are 130 and it is struck again.
    const struct {
        StyleTrack track;
        TBandStrg event;
        Notes expected;
    } cases[]{
        {{.noteOffMode = Cut, .events = whole}, Mute(480, kAllChannels), {{0, 60, 480}}},
        {{.noteOffMode = Ignore, .events = whole}, Chord(960, "F"), {{0, 60, 1920}}},
        {{.noteOffMode = Cut, .mode = Drum, .events = whole}, Chord(960, "F"), {{0, 60, 1920}}},
        {{.mode = Drum, .events = whole}, Chord(960, "F"), {{0, 60, 1920}}},
        {{.events = whole}, Mute(480, kAllChannels), {{0, 60, 1920}}},
        {{.events = whole}, Variation(960, 1), {{0, 60, 960}}},
        {{.events = whole}, Chord(960, "F"), {{0, 60, 959}, {960, 65, 960}}},
        {{.events = whole}, Chord(960, "NC"), {{0, 60, 959}}},
        {{.events = whole}, Chord(960, "C"), {{0, 60, 1920}, {960, 60, 960}}},
        {{.mode = BassMelodic, .events = whole, .averageKey = 60}, Chord(960, "C/E"), {{0, 60, 959}, {960, 64, 960}}},
        {{.stopTolerance = 240, .events = whole}, Chord(1810, "F"), {{0, 60, 1920}}},
        {{.stopTolerance = 240, .events = whole}, Chord(1790, "F"), {{0, 60, 1789}, {1790, 65, 130}}},
        {{.startTolerance = 60, .events = early}, Chord(960, "F"), {{940, 65, 480}}},
        {{.startTolerance = 60, .mode = BassMelodic, .events = early}, Chord(960, "F"), {{940, 65, 480}}},
        {{.startTolerance = 60, .events = early}, Chord(960, "NC"), {}},
        {{.startTolerance = 40, .events = early}, Chord(960, "F"), {{940, 60, 19}, {960, 65, 460}}},
    };
    for (const auto& row : cases) {
        StyleTrack own = row.track;
        own.length = 3840;
        UseStyle({own}, 960);
        // With a startTolerance of 60, or 30 host ticks, the note at 940 already takes the chord
        // that comes 20 ticks later, and stays away if that is "NC". A tolerance of exactly 20
        // host ticks is too little, and the note is struck twice.
        Arrange({Chord(0, "C"), row.event});
        // The distance of row from the start of the array is its index, which names the failing
        // case.
        for (const Tick block : {7, 960}) EXPECT_EQ(Play(kBar, block), row.expected) << "row " << &row - cases;
    }
}

TEST_F(Accompaniment, ANoteTiedOverTheLoopsEndIsStruckAgainAtAChordChange) {
    // The last quarter of the bar rings a quarter into the next pass.
    UseStyle({{.mode = RootTranspose, .events = {Key(1440, 60, 960)}, .length = kBar}});
    // The first note would ring until kBar + 480. A change at kBar + 80 ends it at 1999 and leaves
    // 400 ticks for the new key; a change at kBar + 480 finds nothing left to strike.
    const std::pair<Tick, Notes> cases[]{
        {kBar, {{1440, 60, 479}, {kBar, 65, 480}, {kBar + 1440, 65, 960}}},
        {kBar + 80, {{1440, 60, 559}, {kBar + 80, 65, 400}, {kBar + 1440, 65, 960}}},
        {kBar + 480, {{1440, 60, 960}, {kBar + 1440, 65, 960}}},
    };
    for (const auto& [change, expected] : cases) {
        Arrange({Chord(0, "C"), Chord(change, "F")});
        for (const Tick block : {7, 80, kBar}) EXPECT_EQ(Play(2 * kBar, block), expected) << change << ", " << block;
    }
}

TEST_F(Accompaniment, ChasesSettingsAndSendsEachValueOnce) {
    const auto volume = [](Tick time, int channel, int value) { return MakeControlEvent(time, channel, 7, value); };
    UseStyle({{.channel = 2,
               .mode = Drum,
               .events = {MakePatchEvent(0, 0, 5), volume(0, 0, 90), volume(480, 0, 70), MakeWheelEvent(1800, 0, 9)},
               .length = kBar}});
    // Starting in mid-pattern must bring the channel to the state the pattern would have reached.
    // Volume comes from 480, and the wheel from 1800, as if a pass had gone before.
    track.Start(960);
    // The chased settings are put one tick ahead of the block, before whatever begins at 960.
    EXPECT_EQ(track.Block(960, 1079),
              (host::Events{volume(959, 2, 70), MakePatchEvent(959, 2, 5), MakeWheelEvent(959, 2, 9)}));
    // The block covers the wheel at 1800 and the patch at 1920, but both repeat values already
    // sent, so the new volume is left.
    EXPECT_EQ(track.Block(1080, 1999), (host::Events{volume(1920, 2, 90)}));
    // A jump back makes the earlier sending void, and all three settings are sent again.
    track.Loop(960, 2000);
    EXPECT_EQ(track.Block(960, 1079).size(), 3u);

    // The offline arranger does not rely on what an earlier block sent: both blocks bring the
    // three settings.
    Arranger offline{true};
    EXPECT_EQ(offline.track.Block(960, 1079).size() + offline.track.Block(1080, 1199).size(), 6u);
}

TEST_F(Accompaniment, TracksThatShareAChannelDoNotFightOverItInEveryBlock) {
    const auto kit = [](int program) {
        return StyleTrack{.mode = Drum, .events = {MakePatchEvent(0, 0, program)}, .length = kBar};
    };
    // Both tracks want another program on the same channel. If each compared the channel with its
    // own value, they would switch it back and forth in each block; the later track wins once.
    UseStyle({kit(8), kit(40)});
    track.Start(480);
    EXPECT_EQ(track.Block(480, 599), host::Events{MakePatchEvent(479, 0, 40)});
    EXPECT_EQ(track.Block(600, 719), host::Events{});
}

TEST_F(Accompaniment, ASettingOnTheClosingBarLineIsSentButANoteThereIsNot) {
    const auto wheel = [](Tick time, int value) { return MakeWheelEvent(time, 0, value); };
    // The wheel and the note both stand on the closing bar line. The wheel must go out to undo the
    // bend, while the note would belong to a next pass.
    const EventVector bend{wheel(960, 500), Key(kBar, 60, 10), wheel(kBar, 0)};
    UseStyle({{.mode = Drum, .variation = kEnding, .events = bend, .length = kBar}});
    Arrange({Variation(0, kEnding)});
    for (const Tick block : {1, 480, 700}) {
        EXPECT_EQ(track.Play({}, 3 * kBar, block), (host::Events{wheel(960, 500), wheel(kBar, 0)})) << block;
    }

    // When the pattern loops, the closing wheel value also applies at tick 0, as the end of a pass
    // before. In the ending above it does not.
    UseStyle({{.mode = Drum, .events = bend, .length = kBar}});
    Arrange({});
    for (const Tick block : {1, 480, 700}) {
        EXPECT_EQ(track.Play({}, 2 * kBar, block),
                  (host::Events{wheel(0, 0), wheel(960, 500), wheel(kBar, 0), wheel(kBar + 960, 500)}))
            << block;
    }
}

TEST_F(Accompaniment, PlaysPhrasesOnTopForTheirLength) {
    using enum PhraseLengthType;
    // An empty style, so that what is heard comes from the phrases alone.
    UseStyle({});
    // In host ticks the note lasts 600 and a pass 960. The ending's number has no special meaning
    // in a phrase, which repeats it.
    StyleTrack riff{.mode = RootTranspose, .variation = kEnding, .events = {Key(0, 60, 1200)}, .length = 1920};
    StyleDat* phrase = AddTo(StyleKind::Phrase, StyleOf({riff}, 960));
    const auto at = [&](Tick time, PhraseLengthType type, int length) {
        return TBandStrg::ForPhrase(time, 480, phrase, kEnding, type, length);
    };
    // Duration counts from the phrase's start: from 100, 1000 ticks end at 1100 and cut the second
    // note to 40. Thru names the tick where it ends, so 400 leaves 300 ticks from 100, and a
    // phrase at 500 is over before it begins. Overlapping phrases do not end one another.
    const std::pair<TBandStrgList, Notes> cases[]{
        {{at(119, Repetitions, 2)}, {{119, 60, 600}, {1079, 60, 600}}},
        {{at(100, Duration, 1000)}, {{100, 60, 600}, {1060, 60, 40}}},
        {{at(100, Thru, 400), at(500, Thru, 400)}, {{100, 60, 300}}},
        {{at(0, Duration, 2000), at(10, Duration, 20), at(40, Duration, 5)},
         {{0, 60, 600}, {10, 60, 20}, {40, 60, 5}, {960, 60, 600}, {1920, 60, 80}}},
        {{at(0, Duration, 500), Chord(240, "D")}, {{0, 60, 239}, {240, 62, 260}}},
    };
    for (auto [events, expected] : cases) {
        // The riff is transposed by chord and would be silent without one. The list is taken by
        // value above so that it can be extended here.
        events.insert(events.end(), {Chord(0, "C"), Mute(0, 0)});
        Arrange(events);
        EXPECT_EQ(Play(2 * kBar), expected);
    }
}

TEST_F(Accompaniment, NoticesEveryChangeBetweenTwoBlocks) {
    StyleDat* style = UseStyle({Pad(), Beat(50, kFill + 1), Beat(41, 1)});
    Arrange({Chord(0, "C"), Variation(0, 0), Variation(kBar, kFill + 1)});
    // Asks for a single tick, the same one over and over, without a new start. A result that was
    // kept from an earlier call would show up as the old key.
    const auto keysAt = [&](Tick time) { return KeysOf(track.Block(time, time)); };
    track.Start();
    EXPECT_EQ(keysAt(2 * kBar), Keys{60});

    Edit([](FilterState& state) { state.Current().Insert(Chord(10, "D")); });
    EXPECT_EQ(keysAt(2 * kBar), Keys{62});
    // With this option the second fill leads into the second variation instead of back to the
    // first.
    Edit([](FilterState& state) { state.autoVariation = true; });
    EXPECT_EQ(keysAt(2 * kBar), Keys{41});
    {
        // The braces close the edit before the next block is played.
        const MemberEdit edit{*style};
        style->tracks[2] = std::make_unique<StyleTrack>(Beat(42, 1));
    }
    EXPECT_EQ(keysAt(2 * kBar), Keys{42});
    UseStyle({Beat(43), Beat(50, kFill + 1), Beat(44, 1)});
    EXPECT_EQ(keysAt(2 * kBar), Keys{44});
    // At twice the resolution tick 3840 is the second bar line, where the fill starts, and no
    // longer the third.
    Edit([&](FilterState&) { context.ticksPerQuarter = 960; });
    EXPECT_EQ(keysAt(2 * kBar), Keys{50});

    track.Stop();
    context.ticksPerQuarter = 480;
    // 4800 lies in the middle of a 4/4 bar, where these patterns have no note.
    EXPECT_EQ(keysAt(2880 + kBar), Keys{});
    context.meters = {{1, 3, 2}};  // the fill now ends in a bar that begins at 2880
    // Counted from 2880, a pattern of 1920 ticks starts its second pass at 4800.
    track.Start();
    EXPECT_EQ(keysAt(2880 + kBar), Keys{44});

    // Another track has no arrangement of its own, so the style plays its first variation.
    Edit([](FilterState& state) { state.currentTrack = 3; });
    EXPECT_EQ(keysAt(0), Keys{43});
    StyleDat* second = AddTo(StyleKind::Style, StyleOf({Beat(45)}));
    Arrange({TBandStrg::ForStyle(0, 480, second)});
    EXPECT_EQ(keysAt(0), Keys{45});
    // When the arranged style is removed, the event for it must not be followed any more, and the
    // other style plays again.
    Edit([&](FilterState&) { Libraries().styles.Remove(second); });
    EXPECT_EQ(keysAt(0), Keys{43});
}

class AnyBlockSize : public ArrangerFixture, public testing::WithParamInterface<int> {
protected:
    int Below(int limit) { return int(random_() % limit); }

    std::unique_ptr<StyleDat> RandomStyle(int timebase) {
        std::vector<StyleTrack> tracks;
        // Eight channels with four tracks each, one for each entry of kVariations.
        for (int index = 0; index < 32; ++index) {
            StyleTrack& own = tracks.emplace_back(StyleTrack{.channel = std::uint8_t(index / 4),
                                                             .startTolerance = Below(timebase / 4),
                                                             .stopTolerance = Below(timebase / 4),
                                                             .noteOffMode = NoteOffMode(Below(3)),
                                                             .mode = TrackMode(Below(9)),
                                                             .variation = kVariations[index % 4],
                                                             .length = 2 * timebase + Below(2 * timebase)});
            // The step may be 0, which puts several notes on one tick. Notes last up to two
            // quarters, so some ring past the end of the pattern.
            for (Tick time = 0; time < own.length; time += Below(timebase / 2)) {
                own.events.push_back(MakeNoteEvent(time, Below(9), 30 + Below(60), 100, 1 + Below(2 * timebase)));
            }
        }
        return StyleOf(tracks, timebase);
    }

    static constexpr int kVariations[]{0, 1, kFill, kEnding};

private:
    // Left at its default seed, so a failing case comes back in the next run.
    std::minstd_rand random_;
};

TEST_P(AnyBlockSize, GivesTheSameNotes) {
    constexpr Tick kEnd = 8 * kBar;
    AddTo(StyleKind::Style, RandomStyle(GetParam()));
    StyleDat* other = AddTo(StyleKind::Style, RandomStyle(384));
    StyleDat* phrase = AddTo(StyleKind::Phrase, RandomStyle(GetParam()));
    TBandStrgList events{Mute(5000, 0xFFF5), TBandStrg::ForStyle(6 * kBar + 17, 480, other)};
    // Chords fall on multiples of 120 or close behind, and a step of 0 puts two on one tick.
    for (Tick time = 0; time < kEnd; time += 120 * Below(6) + Below(2)) {
        events.push_back(TBandStrg::ForChord(time, 480, {std::uint8_t(Below(12)), std::uint8_t(Below(47))}));
    }
    for (int bar = 1; bar < 8; bar += 2) {
        // Bars 1, 3, 5 and 7 get variation 1, the fill, the ending and variation 0, so playing
        // also has to resume after an ending.
        events.push_back(Variation(bar * kBar + Below(kBar), kVariations[(bar / 2 + 1) % 4]));
        events.push_back(
            TBandStrg::ForPhrase(Below(kEnd), 480, phrase, 1, PhraseLengthType::Duration, Below(2 * kBar)));
    }
    Arrange(events);

    const Notes whole = Play(kEnd, kEnd);
    // Without this, an arranger that plays next to nothing would pass the comparison.
    EXPECT_GT(whole.size(), 800u);
    // 1919 is one tick short of a bar, so the block borders move through the bars instead of
    // meeting the bar lines.
    for (const Tick block : {1, 7, 120, 1919}) EXPECT_EQ(Play(kEnd, block), whole) << "blocks of " << block;
}

// One resolution coarser than the host's 480 and two finer, so times are both multiplied and
// divided.
INSTANTIATE_TEST_SUITE_P(StyleResolution, AnyBlockSize, testing::Values(96, 960, 1920));

}  // namespace
