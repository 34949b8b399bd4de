/*
 * Tests a filter that is played live: keys that come in through the track turn into chords of the
 * arrangement, and in real time the band's notes go out with the pulses. The clock is simulated.
 * At sets it and then polls the workers, so a chord is committed only when a test moves the time
 * on far enough. Chords and notes are compared as short texts that hold their times.
 */
#include <map>

#include "Durnival/data/Chords.h"
#include "shared/Text.h"
#include "tests/durnival/engine/ArrangerFixture.h"

namespace {

using host::LiveData;

/// At 125 beats a minute a tick lasts a millisecond.
class Live : public ArrangerFixture {
protected:
    // 256 milliseconds before the 32-bit wrap: a test's time 255 still lies before it, and 256
    // reads as 0.
    static constexpr std::uint32_t kStart = 0xFFFFFF00;  // the system's clock wraps during the song

    Live() {
        context.tempos = {{0, 12500}};
        standin::tickCount = kStart;
    }

    static void At(Tick time) {
        standin::tickCount = kStart + time;
        standin::PollWorkers();
    }

    static MfxData On(int key, int channel = 0) { return {0, std::uint8_t(kNoteOn | channel), std::uint8_t(key), 90}; }
    static MfxData Off(int key) { return {0, kNoteOff, std::uint8_t(key), 0}; }

    // The keys stay down until the poll at time + 31, because 30 milliseconds after the last key a
    // chord does not count as settled yet.
    void PlayChord(Tick time, const Keys& keys) {
        At(time);
        for (const int key : keys) track.Input({On(key)});
        At(time + 31);
        for (const int key : keys) track.Input({Off(key)});
    }

    static Texts ChordsOf(const Arranger& arranger) {
        Texts chords;
        for (const TBandStrg& event : arranger.Events()) {
            chords.push_back(
                Format("%d %s%s", event.GetTime(), ChordName(event.chord).c_str(), event.IsLive() ? " live" : ""));
        }
        return chords;
    }

    /// The notes of one pulse: "+60 at 5" is a note-on 5 ticks into it.
    Texts Pulse(Tick time) {
        At(time);
        Texts notes;
        for (const MfxData& data : track.Input()) {
            if (data.IsNoteOn() || data.IsNoteOff()) {
                notes.push_back(Format("%c%d at %d", data.IsNoteOn() ? '+' : '-', data.data1, data.time));
            }
        }
        return notes;
    }

    void StartRealtime(Tick lookAhead = 0) {
        Edit([&](FilterState& state) { state.live.realtime = true, state.live.lookAhead = lookAhead; });
        track.Start();
    }
};

TEST_F(Live, CommitsAChordOnceItsKeysHaveSettled) {
    PlayChord(-100, {50, 53, 57});  // while stopped
    At(0);
    track.Start(960);
    // Takes the messages of the start, since the two counted below have to come from the chord
    // alone.
    MessageIds();

    // The wait runs from the last key: 250 + 31 is 281, and 280 is too early. The clock wraps
    // within it, at 256. Key 49 on the second channel and key 61 stay out of the chord, so 48, 52
    // and 58 make C7.
    At(230);
    track.Input({On(48), On(52), On(49, 1), On(61)});
    At(250);
    track.Input({On(58)});
    At(280);
    EXPECT_EQ(ChordsOf(*this), Texts{});
    At(281);
    At(400);
    // The first key, at 960 + 230, would round to 960; only the last one gives 1440.
    EXPECT_EQ(ChordsOf(*this), Texts{"1440 C7 live"}) << "960 + 250, to the nearest quarter";
    const auto messages = standin::TakeMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].id, UWM_ARRANGEMENT_CHANGED);
    EXPECT_EQ(std::pair(messages[1].id, messages[1].lParam), std::pair(UINT{UWM_LIVE_CHORD}, LPARAM{1440}));
}

TEST_F(Live, MutesItsKeysOnlyWhileTheSongPlaysAndLeavesNoneHanging) {
    Edit([](FilterState& state) { state.live.arpeggio.keyLow = 80; });
    EXPECT_EQ(track.Input({On(40)}), LiveData{On(40)});
    track.Start();
    const MfxData pedal{0, kControlChange, 40, 1};
    // The note-off of 40 must pass although 40 is now a chord key, since its note-on went out
    // before the start. The pedal's 40 is a controller number and no key. 70 lies between the two
    // key ranges, and 80 belongs to the arpeggio.
    EXPECT_EQ(track.Input({On(41), Off(41), Off(40), On(41, 1), On(70), On(80, 5), pedal}),
              (LiveData{Off(40), On(41, 1), On(70), pedal}));
}

TEST_F(Live, TreatsItsChordsAtTheStop) {
    using enum LiveChordTreatment;
    const Texts kept{"0 G", "480 Dm", "960 F"};
    // For Keep and Delete the prepared answer is the opposite of the treatment, so a row would
    // fail if it counted. The G was there before the start and survives in each row.
    const struct {
        LiveChordTreatment treatment;
        bool answer;
        Texts expected;
    } cases[]{{Keep, false, kept}, {Delete, true, {"0 G"}}, {Ask, true, kept}, {Ask, false, {"0 G"}}};
    for (const auto& row : cases) {
        Arrange({Chord(0, "G")});
        Edit([&](FilterState& state) { state.live.chordTreatment = row.treatment; });
        system.answers = {row.answer};
        At(0);
        track.Start();
        // Dm at 470 goes up to 480, F at 990 down to 960.
        PlayChord(470, {50, 53, 57});
        PlayChord(990, {53});
        track.Stop();
        EXPECT_EQ(ChordsOf(*this), row.expected);
        EXPECT_EQ(Boxes().size(), row.treatment == Ask ? 1u : 0u);
    }
}

TEST_F(Live, GoesOnWhenAnotherFilterLeaves) {
    track.Start();
    {
        // The second filter starts and is destroyed while the first one runs; the first must still
        // get its chords from the workers afterwards.
        Arranger other;
        other.track.Start();
    }
    PlayChord(0, {48});
    EXPECT_EQ(ChordsOf(*this), Texts{"0 C live"});
}

TEST_F(Live, GeneratesInRealTimeAndFollowsAChordAtOnce) {
    UseStyle({Pad()});
    Arrange({Chord(0, "C")});
    StartRealtime(10);
    EXPECT_EQ(track.Block(0, kBar), host::Events{});
    EXPECT_EQ(Pulse(20), Texts{"+60 at 10"});
    EXPECT_EQ(Pulse(490), Texts{});
    PlayChord(490, {53});  // quantised to 480, which has been generated already
    // The chord belongs at 480, which is past, so the pad's C ends at once and its F starts after
    // the look-ahead of 10.
    EXPECT_EQ(Pulse(530), (Texts{"-60 at 0", "+65 at 10"}));
    EXPECT_EQ(Pulse(1900), Texts{});
    // The next bar starts at 1920, 20 ticks after the pulse at 1900.
    EXPECT_EQ(Pulse(1930), (Texts{"-65 at 20", "+65 at 20"}));
    track.Stop();
    EXPECT_EQ(Pulse(1940), Texts{"-65 at 0"});
}

TEST_F(Live, EndsRealtimeNotesWhenTheSongLoopsOrTheSwitchGoesOff) {
    UseStyle({Pad()});
    Arrange({Chord(0, "C")});
    StartRealtime();
    EXPECT_EQ(Pulse(20), Texts{"+60 at 0"});
    At(960);
    track.Loop(0, 960);
    EXPECT_EQ(Pulse(980), (Texts{"-60 at 0", "+60 at 0"}));

    Edit([](FilterState& state) { state.live.realtime = false; });
    EXPECT_EQ(Pulse(1000), Texts{"-60 at 0"});
    Edit([](FilterState& state) { state.live.realtime = true; });
    // The loop at 960 put the song back to 0, so its sixth bar starts at 960 + 5 * kBar on the
    // clock. Bars missed while the switch was off are not made up for.
    EXPECT_EQ(Pulse(960 + 5 * kBar - 10), Texts{}) << "the bars in between are past";
    EXPECT_EQ(Pulse(960 + 5 * kBar + 10), Texts{"+60 at 10"});
}

TEST_F(Live, SendsANoteOffForEveryNoteOfTheBand) {
    AddTo(StyleKind::Style, std::make_unique<StyleDat>(example::Band()));
    Arrange({Chord(0, "C"), Chord(700, "C"), Chord(2000, "Am7")});
    StartRealtime(40);
    // Note-ons minus note-offs by channel and key; 0 means that the note has ended.
    std::map<std::pair<int, int>, int> sounding;
    const auto listen = [&] {
        for (const MfxData& data : track.Input()) {
            if (data.IsNoteOn() || data.IsNoteOff()) sounding[{data.Channel(), data.data1}] += data.IsNoteOn() ? 1 : -1;
        }
    };
    for (Tick time = 0; time < 4 * kBar; time += 50) {
        // Plays at 1050, 2150 and so on to 7650. As 1100 % 7 is 1, the key climbs by a semitone
        // each time, from 48 to 54.
        time % 1100 == 1050 ? PlayChord(time, {48 + time % 7}) : At(time);
        listen();
    }
    track.Stop();
    listen();
    // The check below would also pass on an empty map, so this one proves that the band was heard.
    EXPECT_GT(sounding.size(), 20u);
    EXPECT_THAT(sounding, testing::Each(testing::Pair(testing::_, 0)));
}

}  // namespace
