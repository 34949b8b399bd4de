// What a preset and its pattern make of the keys.
#include <limits>
#include <set>

#include "Durnival/data/ChordTypes.h"
#include "tests/durnival/engine/ArpeggioTest.h"

namespace arpeggio_test {
namespace {

using testing::ElementsAre;

const Keys kTriad{60, 64, 67};

TEST_F(Arpeggio, CommandsWalkThroughTheKeysOrPickFromThem) {
    // Six sixteenths of 120 ticks fit into the held time. Turning round does not double the outer
    // key: 60, 64, 67, 64, 60. "repeat" plays the key that the next kUp will play, without moving
    // on. kPlayNotes does not move the walk either, which goes on to 64 after it. Nth counts past
    // the keys and wraps: the sixth of three is the third, 67.
    const struct {
        const char* name;
        std::vector<Command> pattern;
        Keys heard;
    } cases[]{
        {"up", {kUp}, {60, 64, 67, 60, 64, 67}},
        {"up +2", {{0, 13}}, {60, 67, 64, 60, 67, 64}},
        {"up -1", {{0, 24}}, {60, 67, 64, 60, 67, 64}},
        {"down", {kDown}, {67, 64, 60, 67, 64, 60}},
        {"down -1", {{0, 48}}, {67, 60, 64, 67, 60, 64}},
        {"up/down", {kUpDown}, {60, 64, 67, 64, 60, 64}},
        {"up/down +2", {{0, 61}}, {60, 67, 60, 67, 60, 67}},
        {"up/down -1", {{0, 72}}, {60, 64, 60, 64, 60, 64}},
        {"down/up", {{0, 84}}, {67, 64, 60, 64, 67, 64}},
        {"down/up -1", {{0, 96}}, {67, 64, 67, 64, 67, 64}},
        {"repeat", {kUp, {0, 1}}, {60, 64, 64, 67, 67, 60}},
        {"all keys", {kUp, kPlayNotes, {0, 0}}, {60, 60, 64, 67, 64, 60, 64, 67}},
        {"nth", {Nth(2), Nth(6), Nth(1)}, {64, 67, 60, 64, 67, 60}},
        {"reverse", {{2, 64}, {2, 66}, {2, 68}}, {67, 60, 64, 67, 60, 64}},
        {"no commands", {{3, 12}, {0, 108}, {1, 25}}, {}},
    };
    for (const auto& [name, pattern, heard] : cases) {
        SetSixteenths(pattern);
        EXPECT_EQ(KeysOf(Play(Hold(kTriad, 0, 720), 960)), heard) << name;
    }

    // A random choice cannot be compared key by key. 24000 / 120 = 200 steps are enough to expect
    // each of the three keys at least once, and no other may come up.
    SetSixteenths({{0, 2}});
    const Keys random = KeysOf(Play(Hold(kTriad, 0, 24000), 24000));
    EXPECT_EQ(random.size(), 200u);
    EXPECT_THAT(std::set(random.begin(), random.end()), testing::ElementsAreArray(kTriad));
}

TEST_F(Arpeggio, GuitarCommandsFingerTheChordInEachShapesOwnGrip) {
    // First command of each grip; the strings follow from the lowest up, so the grip at 6 uses
    // commands 6 to 11.
    constexpr int kLowest = 0, kShapeE = 6, kShapeA = 12, kShapeC = 18;
    const struct {
        Keys held;
        int firstKey;
        Keys stringsAndBass;
    } cases[]{
        {kTriad, kLowest, {40, 48, 52, 55, 60, 64, 48}},
        {kTriad, kShapeE, {48, 55, 60, 64, 67, 72, 48}},
        {kTriad, kShapeA, {43, 48, 55, 60, 64, 67, 48}},
        {{57, 62, 64}, kLowest, {40, 45, 52, 57, 62, 64, 45}},  // Asus4 stands at another index in each shape
        {{57, 62, 64}, kShapeE, {45, 52, 57, 62, 64, 69, 45}},
        {{57, 62, 64}, kShapeC, {50, 57, 62, 64, 69, 74, 45}},
        {{60, 64, 67, 70, 74}, kShapeE, {40, 48, 52, 58, 62, 67, 48}},  // only the C shape knows C7/9
        {{60, 64, 66, 71}, kLowest, {40, 48, 52, 54, 59, 64, 48}},      // and none Cj7/b5, which bends Cj7
    };
    for (const auto& [held, firstKey, heard] : cases) {
        std::vector<Command> pattern;
        for (int string = 0; string < 6; ++string) pattern.push_back({1, firstKey + string});
        // The bass note depends on the chord and not on the grip: 48 for the C chords and 45 for
        // the A chord.
        pattern.push_back({1, 24});
        SetSixteenths(pattern);
        EXPECT_EQ(KeysOf(Play(Hold(held, 0, 840), 840)), heard) << held[0] << " in " << firstKey;
    }
}

TEST_F(Arpeggio, TheWalkGoesOnFromTheLastKeyWhenTheKeysChange) {
    // The gap from 480 to 600 silences one step. Going up, 64 is followed by 65, the next higher
    // key of the new chord; after 69 nothing is higher and the walk wraps to 60. Going down, 64
    // leads to 62, wraps to 69 and continues with 67.
    const host::Events song = Join({Hold(kTriad, 0, 240), Hold({62, 65, 69}, 240, 480), Hold(kTriad, 600, 720)});
    SetSixteenths({kUp});
    EXPECT_EQ(KeysOf(Play(song, 720)), (Keys{60, 64, 65, 69, 60}));
    SetSixteenths({kDown});
    EXPECT_EQ(KeysOf(Play(song, 720)), (Keys{67, 64, 62, 69, 67}));
}

TEST_F(Arpeggio, ThePresetChoosesTheInputAndShapesTheOutput) {
    // At 200 percent tempo the times are halved, so the step at 960 is heard at 480. A length of
    // 400 is halved by the tempo and again by noteLength, which gives 100. The wheel event would
    // fall at 500 but is not passed on.
    SetPattern({MakePatchEvent(0, 0, 9), Step(0, kUp, 400), MakeControlEvent(480, 0, 74, 5), Step(960, kUp, 400),
                MakeWheelEvent(1000, 0, 7)},
               1920);
    *preset = {.pattern = preset->pattern,
               .noteLength = 50,
               .tempoFactor = 200,
               .keyLow = 60,
               .outputChannel = 5,
               .inputChannel = 2,
               .velocityMix = 25};
    // Key 48 lies below keyLow and 62 comes on another channel than inputChannel, which leaves 64
    // and 67 for the walk.
    const host::Events song = Join({Hold({48, 64, 67}, 0, 960, 2), Hold({62}, 0, 960, 3)});
    EXPECT_THAT(Play(song, 960), ElementsAre(MakePatchEvent(0, 5, 9), MakeNoteEvent(0, 5, 64, 55, 100),
                                             MakeControlEvent(240, 5, 74, 5), MakeNoteEvent(480, 5, 67, 55, 100)));

    // Without the range 48 joins the walk and, as the lowest key, comes first.
    preset->useKeyRange = preset->playControlEvents = preset->playPatchEvents = false;
    preset->velocityMix = 0;
    EXPECT_THAT(Play(song, 960), ElementsAre(MakeNoteEvent(0, 5, 48, 40, 100), MakeNoteEvent(480, 5, 64, 40, 100)));
}

TEST_F(Arpeggio, TheSyncModeSaysWhereThePatternBegins) {
    SetSixteenths({Nth(1), Nth(2), Nth(3)});
    Arrange(TBandStrg::ForArpeggio(150, 480, preset));
    const host::Events song = Join({Hold(kTriad, 100, 560), Hold({72}, 300, 560)});
    // Note starts the pattern at the key press at 100 and again at 300 when 72 joins. Arpeggio
    // starts it where the arrangement sets the preset, at 150. Continuous counts from tick 0
    // throughout, so the step at 240 is the third.
    const std::pair<ArpSyncMode, Notes> cases[]{
        {ArpSyncMode::Note, {{100, 60, 60}, {220, 64, 60}, {300, 60, 60}, {420, 64, 60}, {540, 67, 60}}},
        {ArpSyncMode::Arpeggio, {{120, 64, 30}, {150, 60, 60}, {270, 64, 60}, {390, 67, 60}, {510, 60, 60}}},
        {ArpSyncMode::Continuous, {{120, 64, 30}, {240, 67, 60}, {360, 60, 60}, {480, 64, 60}}},
    };
    for (const auto& [mode, heard] : cases) {
        preset->syncMode = mode;
        EXPECT_EQ(NotesOf(Play(song, 960)), heard) << int(mode);
    }
}

TEST_F(Arpeggio, TheArrangementsChordTonesPlayWhileAKeyIsHeld) {
    SetSixteenths({Nth(1), Nth(2), Nth(3)});
    *preset = {.pattern = preset->pattern,
               .keyLow = 60,
               .keyHigh = 71,
               .syncMode = ArpSyncMode::Note,
               .notesSource = ArpNotesSource::Arrangement};
    filter->State().Current() = Arrangement{{TBandStrg::ForArpeggio(100, 480, preset)}};
    // In the range 60 to 71 A minor gives 60, 64 and 69. The pattern counts from tick 0, so the
    // first step after the preset appears is the second one, 64 at 120.
    ArrangeChord(0, {.root = 9, .type = NamedChordType{"m"}, .velocity = 77});  // before the preset takes effect
    ArrangeChord(300, {.root = 7});
    ArrangeChord(300, {.root = 1});  // the first at a tick holds
    // The chord at 300 restarts the pattern with G major's 62, 67 and 71. The third step would
    // fall at 540 but "no chord" has come before it.
    ArrangeChord(500, kNoChord);
    ArrangeChord(600, {.root = 0});

    // Key 30 is outside the range and is not heard itself; it merely has to be down. Its release
    // at 700 silences the step at 720.
    const host::Events heard = Play(Hold({30}, 0, 700), 960);
    EXPECT_EQ(NotesOf(heard), (Notes{{120, 64, 60}, {240, 69, 60}, {300, 62, 60}, {420, 67, 60}, {600, 60, 60}}));
    EXPECT_EQ(+heard.at(0).note.velocity, 77);
}

TEST_F(Arpeggio, APhrasesGroupsAreTheStepsOfTheWalk) {
    SetSixteenths({kUp});
    // Notes at 0 and 3 lie within the six ticks of quantize and form one step, so the three groups
    // give 60 and 76, then 67, then 62. Key 76 is above keyHigh and is heard an octave lower as
    // 64.
    SetPhrase(Join({Hold({60}, 0, 9), Hold({76}, 3, 9), Hold({67}, 46, 60), Hold({62}, 96, 99)}), 192, 96);
    preset->notesSource = ArpNotesSource::PhraseWithHostChords;
    preset->quantize = 6;
    preset->keyHigh = 71;
    // Four steps, not six: 60 with 64, 67, and, once the D chord is held, 62 raised to 64 and the
    // first group raised to 62 with 66.
    EXPECT_EQ(KeysOf(Play(Join({Hold(kTriad, 0, 240), Hold({62, 66, 69}, 240, 480)}), 480)),
              (Keys{60, 64, 67, 64, 62, 66}));
}

TEST_F(Arpeggio, PlayNotesRunsThePhraseThroughBlocksAndChordsForAsLongAsItsNoteLasts) {
    // In host ticks the step runs from 120 to 1320. The phrase repeats every 480 ticks within it,
    // and its next 67 would start just at 1320, too late.
    SetPattern({Step(240, kPlayNotes, 2400)}, 3840, 960);
    SetPhrase(Join({Hold({60}, 0, 10), Hold({67}, 48, 68)}), 96, 96);
    preset->notesSource = ArpNotesSource::PhraseWithArrangementChords;
    ArrangeChord(0, {.root = 0});
    ArrangeChord(700, {.root = 2});
    EXPECT_EQ(NotesOf(Play({}, 1920)),
              (Notes{{120, 60, 50}, {360, 67, 100}, {600, 60, 50}, {840, 69, 100}, {1080, 62, 50}}));

    // A start in the middle of the step must find the phrase at the same place as if it had played
    // from the beginning.
    track.Start(800);
    EXPECT_EQ(NotesOf(track.Block(800, 1919)), (Notes{{840, 69, 100}, {1080, 62, 50}}));
}

TEST_F(Arpeggio, ThePatternsPedalHoldsItsNotesUntilTheKeysGoUp) {
    SetPattern({Step(0, kUp, 60), MakeControlEvent(120, 0, kSustainPedal, 127), Step(120, kUp, 60), Step(240, kUp, 60),
                MakeControlEvent(400, 0, kSustainPedal, 0)},
               480);
    preset->syncMode = ArpSyncMode::Note;
    const host::Events song = Join({Hold({60}, 0, 200), Hold({64, 67}, 0, 1000), Hold({72}, 1500, 1700)});
    const host::Events heard = Play(song, 1920);
    // Under the pedal key 64 rings to 999, one tick before the last keys go up, though key 60 is
    // released at 200. The steps from 240 on stay silent until a new key starts the pattern again.
    EXPECT_EQ(NotesOf(heard), (Notes{{0, 60, 60}, {120, 64, 879}, {1500, 72, 60}, {1620, 72, 79}}));
    // Just the four notes: the pattern's pedal events are not passed on.
    EXPECT_EQ(heard.size(), 4u);

    // Nobody knows when a live key will go up, and a note without end would hang.
    track.Start();
    track.Input({{0, kNoteOn, 72, 100}});
    // With no release known, the held note ends at 479, a tick before the pattern does.
    EXPECT_EQ(NotesOf(track.Block(0, 1919)), (Notes{{0, 72, 60}, {120, 72, 359}}));
}

TEST_F(Arpeggio, OddPatternsPlayNothingOrEndInTime) {
    const struct {
        Tick length;
        double tempoFactor;
        Notes heard;
    } cases[]{
        {480, 100, {{120, 60, 360}, {600, 60, 360}}},
        {0, 100, {}},
        {-5, 100, {}},
        {480, 0, {}},
        {480, -100, {}},
        {480, 1e300, {}},
        {480, 1e-300, {}},
        {480, std::numeric_limits<double>::quiet_NaN(), {}},
    };
    for (const auto& [length, tempoFactor, heard] : cases) {
        // The step is an open note, so its end must come from the pattern's length: 480 - 120 =
        // 360 ticks. Lengths and tempos without a usable pass must yield silence, and the call
        // must still return.
        SetPattern({Step(120, kUp, kOpenDuration)}, length);
        preset->tempoFactor = tempoFactor;
        EXPECT_EQ(NotesOf(Play(Hold({60}, 0, 960), 960)), heard) << length << " at " << tempoFactor;
    }
}

}  // namespace
}  // namespace arpeggio_test
