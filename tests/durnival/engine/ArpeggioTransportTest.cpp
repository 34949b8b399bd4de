// The arpeggiator under the host's blocks, loops and jumps, live input, and edits while it plays.
#include <random>

#include "tests/durnival/engine/ArpeggioTest.h"

namespace arpeggio_test {
namespace {

using testing::ElementsAre;

/// Overlapping notes that keep to no grid.
host::Events Improvisation(Tick end) {
    // The standard fixes the sequence of mt19937 for a given seed, so each call returns the same
    // song. A step of 0 ticks lets notes start together, and lengths run from 0 to 699 ticks.
    std::mt19937 random{7};
    host::Events song;
    for (Tick time = 0; time < end; time += Tick(random() % 4 * 111)) {
        const int key = 48 + int(random() % 30);
        song.push_back(MakeNoteEvent(time, 0, key, 30 + key, random() % 700));
    }
    return song;
}

TEST_F(Arpeggio, PlaysTheSameNotesWhateverTheBlockSize) {
    constexpr Tick kEnd = 3000;
    const host::Events song = Improvisation(kEnd);
    for (Tick time = 0; time < kEnd; time += 410) ArrangeChord(time, {.root = std::uint8_t(time % 11)});
    Arrange(TBandStrg::ForArpeggio(1333, 480, preset));
    SetPhrase(Join({Hold({60, 64}, 0, 90), Hold({67}, 133, 400), Hold({71}, 399, 450)}), 400, 960);

    for (const int timebase : {96, 960, 1920}) {
        for (int variant = 0; variant < 12; ++variant) {
            const Tick beat = timebase;
            EventVector events{Step(0, kUpDown, beat), Step(beat / 7, kPlayNotes, beat * 3), Step(beat / 3, {1, 2}, 5),
                               Step(beat / 2, {0, 37}, beat), Step(beat - 1, Nth(2), kOpenDuration)};
            // At 960 the odd variants get the sustain pedal, at the other resolutions the even
            // ones. Index 3 puts it just before the step at the same tick, which keeps the events
            // in time order.
            if (variant % 2 == (timebase == 960)) {
                events.insert(events.begin() + 3, MakeControlEvent(beat / 2, 0, kSustainPedal, 127));
            }
            SetPattern(events, beat, timebase);
            // Twelve variants pair four note sources with three sync modes; variant 7 takes source
            // 2 and mode 1. As 3 and 4 share no factor, each sync mode also meets each tempo
            // factor once per resolution.
            preset->notesSource = ArpNotesSource(variant / 3);
            preset->syncMode = ArpSyncMode(variant % 3);
            preset->tempoFactor = std::array{100.0, 133.3, 71.0, 250.0}[variant % 4];

            const Notes whole = NotesOf(track.Play(song, kEnd, kEnd));
            // Without this, a filter that plays nothing would pass, since silence matches itself
            // at any block size.
            EXPECT_GT(whole.size(), 8u);
            for (const Tick block : {1, 7, 120, 481}) {
                ASSERT_EQ(NotesOf(track.Play(song, kEnd, block)), whole)
                    << "resolution " << timebase << ", variant " << variant << ", blocks of " << block;
            }
        }
    }
}

TEST_F(Arpeggio, KeepsTimeHoursIntoTheSong) {
    constexpr Tick kLate = 480 * 40'000;
    // The pattern is a quarter long, so at 300 percent a pass takes 480 / 3 = 160 host ticks, and
    // one begins exactly at kLate, a tick before the keys go down. Step 1919 of 1920 comes 159.9
    // ticks later and rounds to 160, where the next pass begins, so 60 and 64 sound together. The
    // length of 8 is 0.67 host ticks and comes out as 1.
    SetPattern({Step(0, kUp, 8), Step(1919, kUp, 8)}, 1920, 1920);
    preset->tempoFactor = 300;
    track.Start(kLate);
    EXPECT_EQ(NotesOf(track.Block(kLate + 1, kLate + 320, Hold({60, 64}, kLate + 1, kLate + 999))),
              (Notes{{kLate + 160, 60, 1}, {kLate + 160, 64, 1}, {kLate + 320, 60, 1}, {kLate + 320, 64, 1}}));
}

TEST_F(Arpeggio, PassesOtherEventsOfItsInputChannelOnOnce) {
    SetSixteenths({kUp});
    preset->inputChannel = 2;
    const host::Events wanted{MakeControlEvent(50, 2, 1, 10), MakeControlEvent(150, 2, 1, 20)};
    EXPECT_EQ(Play(Join({wanted, {MakeControlEvent(160, 3, 1, 30)}}), 960), wanted);
}

TEST_F(Arpeggio, ALoopKeepsWhatWasHeldBeforeItAndTakesTheRestAnew) {
    SetSixteenths({kPlayNotes});
    track.Start();
    EXPECT_EQ(KeysOf(track.Block(0, 359, Join({Hold({60}, 0, 300), Hold({64}, 120, 480)}))),
              (Keys{60, 60, 64, 60, 64}));
    // Key 60 began before the loop start, so it is kept until its end at 300. Key 64 began at 120,
    // inside the loop, so the host's repeat of it takes its place and does not double it.
    track.Loop(120, 360);
    EXPECT_EQ(KeysOf(track.Block(120, 359, Hold({64}, 120, 480))), (Keys{60, 64, 60, 64}));
    // A jump without notice, and meanwhile the musician has moved the note.
    EXPECT_EQ(KeysOf(track.Block(120, 479, Hold({65}, 240, 480))), (Keys{60, 60, 65, 65}));
    track.Stop();
    track.Start(120);
    EXPECT_EQ(KeysOf(track.Block(120, 479)), Keys{});
}

TEST_F(Arpeggio, TheWalkGoesOnThroughALoopAndBeginsAnewAtAStart) {
    SetSixteenths({kUp});
    // The chord ends at 240, which leaves two steps per pass, at 0 and 120. With three keys the
    // first pass stops short of 67, so 67, 60 means the walk went on and 60, 64 that it began
    // anew.
    const host::Events chord = Hold({60, 64, 67}, 0, 240);
    track.Start();
    EXPECT_EQ(KeysOf(track.Block(0, 479, chord)), (Keys{60, 64}));
    track.Loop(0, 480);
    EXPECT_EQ(KeysOf(track.Block(0, 479, chord)), (Keys{67, 60}));
    track.Start();
    EXPECT_EQ(KeysOf(track.Block(0, 479, chord)), (Keys{60, 64}));
}

TEST_F(Arpeggio, OfflineEachBlockBeginsItsWalkAnewAndNotesEndAtTheNextNoteOn) {
    SetPattern({Step(0, kUp, 200)}, 120);
    preset->syncMode = ArpSyncMode::Note;
    host::Context selection;
    selection.offline = true;
    track.Filter().Disconnect();
    host::Track offline{com::Ptr<IUnknown>{filter->Unknown()}, selection};
    // Blocks start at 0 and 240, and the walk is back at 60 in both. The host's note at 400
    // restarts the pattern off its grid of 120 and cuts what still sounds: 240 + 160 and 360 + 40
    // both end there.
    EXPECT_EQ(NotesOf(offline.Play(Join({Hold({60, 64, 67}, 0, 450), Hold({72}, 400, 450)}), 480, 240)),
              (Notes{{0, 60, 200}, {120, 64, 200}, {240, 60, 160}, {360, 64, 40}, {400, 64, 200}}));
}

TEST_F(Arpeggio, LiveKeysCountFromTheirQuantisedTimeUntilTheirRelease) {
    SetSixteenths({kPlayNotes});
    track.Start();
    EXPECT_EQ(KeysOf(track.Block(0, 119)), Keys{});
    EXPECT_THAT(track.Input({{30, kNoteOn, 72, 90}, {400, kNoteOn | 5, 76, 90}}), ElementsAre());
    EXPECT_EQ(KeysOf(track.Block(120, 599)), (Keys{72, 72, 72, 72, 76}));
    // A note-on with velocity 0 is a release. It carries its own time, 650, so the step at 600
    // still plays 72 although that block is computed afterwards.
    track.Input({{650, kNoteOn, 72, 0}});
    EXPECT_EQ(KeysOf(track.Block(600, 839)), (Keys{72, 76, 76}));

    track.Loop(0, 840);
    EXPECT_EQ(KeysOf(track.Block(0, 119)), Keys{76});
    track.Input({{130, kNoteOff, 76, 64}});
    EXPECT_EQ(KeysOf(track.Block(120, 839)), Keys{76});
}

TEST_F(Arpeggio, RealtimeGenerationPlaysTheHostsNotesOnTheLivePath) {
    SetSixteenths({kUp});
    filter->State().live.realtime = true;
    track.Start();
    EXPECT_THAT(track.Block(0, 959, Join({Hold({60, 64}, 0, 300), {MakeControlEvent(200, 0, 1, 9)}})), ElementsAre());

    // A hundred calls 7 ms apart cover 700 ms. At 500 ms a quarter the steps fall at 0, 125 and
    // 250 ms, with the control change at 208 ms before the last. The chord ends at 312 ms, so the
    // step at 375 ms is silent.
    std::vector<int> data;
    for (int pulse = 0; pulse < 100; ++pulse) {
        standin::tickCount += 7;
        for (const MfxData& item : track.Input()) {
            if (item.IsNoteOn() || item.Kind() == kControlChange) data.push_back(item.data1);
        }
    }
    EXPECT_THAT(data, ElementsAre(60, 64, 1, 60));
}

TEST_F(Arpeggio, FollowsEditsReplacementsAndDeletionsWhileItPlays) {
    SetSixteenths({kUp});
    SetPhrase(Hold({50}, 0, 10), 480);
    track.Start();
    Tick now = 0;
    const auto next = [&](host::Events input = {}) {
        now += 120;
        return KeysOf(track.Block(now - 120, now - 1, std::move(input)));
    };
    EXPECT_EQ(next(Hold({60, 64, 67}, 0, 9999)), Keys{60});

    const ArrangerLock lock;
    StyleLibrary& libraries = Libraries();
    libraries.arpeggios.Replace(preset->pattern, MakeStyle(StyleKind::Arpeggio, {Step(0, kDown, 9)}, 120));
    EXPECT_EQ(next(), Keys{64});
    EXPECT_EQ(next(), Keys{60});

    // The copy keeps the name, pattern and phrase. The arrangement is not touched, so hearing 50,
    // the phrase's note, shows that its event now reaches the new preset.
    ArpPreset replacement = *preset;
    replacement.notesSource = ArpNotesSource::PhraseWithHostChords;
    preset = addArpeggioPreset(std::make_unique<ArpPreset>(replacement));
    EXPECT_EQ(next(), Keys{50});
    libraries.phrases.Clear();
    EXPECT_EQ(next(), Keys{});
    {
        const MemberEdit edit{*preset};
        preset->notesSource = ArpNotesSource::Host;
    }
    EXPECT_THAT(next(), testing::SizeIs(1));
    libraries.presets.Clear();
    EXPECT_EQ(next(), Keys{});
}

}  // namespace
}  // namespace arpeggio_test
