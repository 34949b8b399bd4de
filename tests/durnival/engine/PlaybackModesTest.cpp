/*
 * Tests what the filter does with a block of events in each of its modes. Writing turns the
 * arrangement into parameters, notes and texts on the first channel, and reading turns such events
 * back into an arrangement. The two directions use the same encoding, so a change to one side
 * needs the same change on the other. The last test covers the switch that skips long blocks.
 */
#include "Durnival/data/Chords.h"
#include "tests/durnival/engine/ArrangerFixture.h"

namespace {

class PlaybackModes : public ArrangerFixture {
protected:
    void SetMode(FilterMode mode) {
        Edit([&](FilterState& state) { state.mode = mode; });
    }

    void AddStyleNamed(const std::string& name) {
        style = UseStyle({Beat(36)});
        const MemberEdit edit{*style};
        style->name = name;
    }

    StyleDat* style = nullptr;
};

// In the writing mode only the event on channel 4 comes through: the first channel is the one that
// the written events use. The order of the input is kept where all of it passes.
TEST_F(PlaybackModes, PassTheInputOnOnceOrNotAtAll) {
    const host::Events input{Key(0, 60, 5), MakeNoteEvent(0, 4, 61, 1, 1), MakeControlEvent(3, 0, 7, 1)};
    const std::pair<FilterMode, host::Events> cases[]{{FilterMode::WriteControlEvents, {input[1]}},
                                                      {FilterMode::Bypass, input},
                                                      {FilterMode::ReadControlEvents, input},
                                                      {FilterMode::Generate, {}},
                                                      {FilterMode(4), {}}};
    for (const auto& [mode, expected] : cases) {
        SetMode(mode);
        EXPECT_EQ(track.Block(0, 9, input), expected) << int(mode);
        EXPECT_EQ(track.Filter().OnEvents(0, 9, nullptr, nullptr), S_OK);
    }
}

TEST_F(PlaybackModes, WriteTheArrangementAsControlEvents) {
    AddStyleNamed("Slow Rock");
    // The block runs from 480 to kBar with both ends included, so D at 479 and E at kBar + 1 stay
    // outside, and so does NC, which has no notes to write.
    TBandStrg chord = Chord(480, "Cm7/A#");
    chord.chord.velocity = 80;
    // The mask 0x8003 has the bits 0, 1 and 15 set. Its text starts with the lowest bit, hence 11,
    // thirteen zeros and a 1.
    Arrange({Chord(479, "D"), chord, Variation(480, 258), Chord(500, "NC"), Mute(600, 0x8003),
             TBandStrg::ForStyle(140, 96, style), Chord(kBar + 1, "E")});
    SetMode(FilterMode::WriteControlEvents);

    const host::Events out = track.Block(480, kBar);
    ASSERT_EQ(out.size(), 9u);
    const auto tone = [](int key, int velocity) { return MakeNoteEvent(480, 0, key, velocity, 100); };
    // A variation is its kind times 256 plus its number: 258 is kind 1, number 2, and goes out as
    // parameter 100 + 1 with the value 2. The chord's notes carry its velocity of 80, while the
    // bass A# below them has a fixed 100.
    EXPECT_EQ(host::Events(out.begin(), out.begin() + 6),
              (host::Events{MakeNrpnEvent(480, 0, 101, 2), tone(60, 80), tone(63, 80), tone(67, 80), tone(70, 80),
                            tone(58, 100)}));
    EXPECT_EQ(track.buffers.TextOf(out[6]), "DurnivalMute 1100000000000001");
    EXPECT_EQ(track.buffers.TextOf(out[7]), "DurnivalStyleChange Slow%20Rock");
    EXPECT_EQ(+out[7].time, 700);
    EXPECT_EQ(out[8], MakeNrpnEvent(kBar, 0, 100, 0)) << "the return from the fill, to the style's only variation";
}

TEST_F(PlaybackModes, ReadTextsAndParametersIntoTheArrangement) {
    AddStyleNamed("Slow Rock");
    SetMode(FilterMode::ReadControlEvents);
    // The keywords are read in any case, and 011 sets the bits 1 and 2, which makes 6. Parameter
    // 103 with 257 gives 3 * 256 + 1 = 769, as only the low byte of the value counts. Parameter
    // 104, the second channel and the plain text Verse leave no event.
    track.Block(
        0, 99,
        {track.buffers.TextEvent(0, "durnivalstylechange Slow%20Rock"), track.buffers.TextEvent(1, "DURNIVALMUTE 011"),
         track.buffers.TextEvent(2, "DurnivalStyleChange Gone"), track.buffers.TextEvent(3, "Verse"),
         MakeNrpnEvent(4, 0, 103, 257), MakeNrpnEvent(5, 0, 104, 0), MakeNrpnEvent(6, 1, 100, 0)});
    EXPECT_EQ(Events(), (TBandStrgList{TBandStrg::ForStyle(0, 480, style), Mute(1, 6), Variation(4, 769)}));
    EXPECT_EQ(Boxes(), Texts{"Error loading arrangement: No Style 'Gone' loaded\n\n"
                             "No 'Style Change' event  will be inserted into the Arrangement."});
    EXPECT_EQ(MessageIds(), std::vector<UINT>{UWM_ARRANGEMENT_CHANGED});
}

TEST_F(PlaybackModes, ReadNotesAsChords) {
    const std::pair<host::Events, Texts> cases[]{
        {{Key(0, 48, 9), Key(0, 64, 9), Key(0, 67, 9), Key(0, 72, 9)}, {"C / C"}},
        {{Key(0, 50, 9), Key(0, 69, 9), Key(0, 55, 9), Key(0, 72, 9)}, {"Am / G"}},
        {{Key(0, 50, 9)}, {"D"}},
        {{Key(0, 50, 9), Key(0, 57, 9)}, {"D / A"}},
        {{Key(0, 60, 10), Key(0, 67, 9), Key(10, 63, 9), Key(15, 58, 9)}, {"C", "Cm", "D# / A#"}},
        {{MakeNoteEvent(0, 1, 60, 100, 9)}, {}},
    };
    for (const auto& [notes, expected] : cases) {
        Arrange({});
        host::EventQueue queue{notes};
        filter->ReadControlEvents(&queue, false);
        Texts names;
        for (const TBandStrg& event : Events()) names.push_back(ChordName(event.chord));
        EXPECT_EQ(names, expected);
    }
    host::EventQueue queue{
        {MakeNoteEvent(0, 0, 40, 1, 9), MakeNoteEvent(0, 0, 60, 50, 9), MakeNoteEvent(0, 0, 64, 81, 9)}};
    filter->ReadControlEvents(&queue, false);
    // The bass note's 1 is left out: (50 + 81) / 2 is 65.5, cut to 65.
    EXPECT_EQ(Events().at(0).chord.velocity, 65);
}

TEST_F(PlaybackModes, SkipOnlyALongBlockWithoutInput) {
    AddStyleNamed("");
    // Two bars of four quarters at 120 beats a minute. The beats at 0, kBar and 2 * kBar make
    // three notes, as a block includes its end.
    constexpr Tick kFourSeconds = 2 * kBar;
    EXPECT_EQ(track.Block(0, kFourSeconds + 10).size(), 3u);
    filter->SetSkipSwitch(true);
    EXPECT_EQ(track.Block(0, kFourSeconds + 10).size(), 0u);
    EXPECT_EQ(track.Block(0, kFourSeconds).size(), 3u);
    EXPECT_EQ(track.Block(0, kFourSeconds + 10, {Key(0, 60, 1)}).size(), 3u);
}

}  // namespace
