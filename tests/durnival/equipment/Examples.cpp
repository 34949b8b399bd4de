/*
 * Builds the example libraries of the tests from rhythms that are written as text. A Player adds
 * one track to a style and fills it with notes; a Section makes four Players for one variation,
 * and the Write functions give each of them its part. Band and BigBand put such sections together,
 * while Horns and Runs use a Player directly. The notes are written on one chord, and the mode of
 * each track decides how they follow the others.
 */
#include "tests/durnival/equipment/Examples.h"

#include "shared/Text.h"

namespace example {
namespace {

// This makes a quarter 960 ticks and a rhythm of 16 characters 3840, a bar of four quarters.
constexpr Tick kSixteenth = 240;
constexpr int kVolume = 7;
constexpr int kPan = 10;

// The patterns are written on Cj7.
constexpr int kLowC = 36, kLowE = 40, kLowG = 43, kHighC = 48;
constexpr int kC = 60, kE = 64, kG = 67, kB = 71;
constexpr int kKick = 36, kRim = 37, kSnare = 38, kHat = 42, kLowTom = 45, kOpenHat = 46, kHighTom = 50, kCrash = 49;

struct Instrument {
    const char* name;
    std::uint8_t channel;
    TrackMode mode;
    // Counted from 0 as in the MIDI message: 33 is the fingered bass that General MIDI lists as
    // 34.
    int program;
    int volume;
    int pan;
    std::uint8_t noteLow = 0;
    std::uint8_t noteHigh = 127;
};

constexpr Instrument kDrums{"Drums", kDrumChannel, TrackMode::Drum, 0, 100, 64};
constexpr Instrument kBass{"Bass", kBassChannel, TrackMode::BassHarmonic, 33, 105, 64, 28, 55};
constexpr Instrument kPiano{"Piano", kPianoChannel, TrackMode::Harmonic, 4, 88, 44, 57, 72};
constexpr Instrument kGuitar{"Guitar", kGuitarChannel, TrackMode::Guitar, 25, 80, 88};
constexpr Instrument kBrass{"Brass", kBrassChannel, TrackMode::Harmonic, 61, 90, 72, 60, 84};
constexpr Instrument kVibraphone{"Vibraphone", 0, TrackMode::Arpeggiator, 11, 84, 30};

/// Writes a track. A rhythm has a character for each sixteenth: 'X' is a loud note, 'x' a soft one, '-' holds the note
/// before it and '.' is a rest.
class Player {
public:
    // The track starts with its program, volume and pan at time 0, ahead of the notes. The Player
    // keeps a reference to it, so the style has to outlive the Player. On a channel that has a
    // name already, emplace keeps the first one.
    Player(StyleDat& style, int variation, const Instrument& instrument)
        : track_(style.AddTrack({.name = instrument.name,
                                 .channel = instrument.channel,
                                 .noteLow = instrument.noteLow,
                                 .noteHigh = instrument.noteHigh,
                                 .chordPlayMask = kAllChordTypes,
                                 .mode = instrument.mode,
                                 .variation = variation,
                                 .events = {MakePatchEvent(0, instrument.channel, instrument.program),
                                            MakeControlEvent(0, instrument.channel, kVolume, instrument.volume),
                                            MakeControlEvent(0, instrument.channel, kPan, instrument.pan)}})) {
        style.channelNames.emplace(instrument.channel, instrument.name);
        style.channelUsed[instrument.channel] = true;
    }

    // All keys get the same rhythm, which makes a chord of them. Calls add to each other, so
    // voices with different rhythms are written by one call each.
    Player& Play(std::string_view rhythm, std::initializer_list<int> keys) {
        for (const int key : keys) AddNotes(rhythm, track_.channel, key, 0);
        return *this;
    }

    /// In a guitar track the channel of a note is its string, from 0 for the low E.
    Player& Strum(std::string_view rhythm, std::initializer_list<int> strings) {
        constexpr Tick kFromStringToString = 12;
        // The order in the list is the direction of the stroke: {1, 2, 3, 4, 5} starts the strings
        // at 0, 12, 24, 36 and 48 ticks, and {5, 4, 3} strokes back from the highest. The key is
        // the same for all, as the grip of the chord decides what a string sounds.
        for (int order = 0; const int string : strings) AddNotes(rhythm, string, kC, order++ * kFromStringToString);
        return *this;
    }

private:
    void AddNotes(std::string_view rhythm, int channel, int key, Tick delay) {
        constexpr Tick kGap = 30;
        // Each call sets the length again, so all rhythms of a track should be equally long.
        track_.length = Tick(rhythm.size()) * kSixteenth;
        for (std::size_t step = 0; step < rhythm.size(); ++step) {
            if (rhythm[step] != 'X' && rhythm[step] != 'x') continue;
            // If the note is held to the end of the rhythm, find_first_not_of returns npos, and
            // the minimum turns that into the size.
            const std::size_t end = std::min(rhythm.find_first_not_of('-', step + 1), rhythm.size());
            const Tick start = Tick(step) * kSixteenth + delay;
            // For "X-----x-" the first note ends at step 6 and lasts 6 * 240 - 30 = 1410 ticks.
            // The gap lets it end before the same key is struck again. A delay moves only the
            // start, so the strings of a stroke end together; it must stay below 210, or a note of
            // one sixteenth would have no length left.
            const Tick duration = Tick(end) * kSixteenth - kGap - start;
            // Every call begins at step 0 again, so appending would break the order of time.
            InsertEventSorted(track_.events,
                              MakeNoteEvent(start, channel, key, rhythm[step] == 'X' ? 100 : 72, duration));
        }
        // Comes after the notes, since the bass modes place their keys by this average.
        track_.UpdateAverageKey();
    }

    StyleTrack& track_;
};

// Creating a Section already adds the four tracks to the style, in the order of its members, and
// names the variation. The Write functions take it by value, so a braced list in the call is
// enough to make one.
struct Section {
    Section(StyleDat& style, int variation, const char* name)
        : drums(style, variation, kDrums),
          bass(style, variation, kBass),
          piano(style, variation, kPiano),
          guitar(style, variation, kGuitar) {
        style.variationNames[variation] = name;
    }

    Player drums, bass, piano, guitar;
};

// clang-format off
void WriteIntro(Section band) {
    band.drums  .Play ("X...x...X...x...", {kRim})
                .Play ("..............x.", {kOpenHat});
    band.bass   .Play ("X-----------....", {kLowC})
                .Play ("............x---", {kLowG});
    band.piano  .Play ("x---------------", {kC, kE, kG, kB});
    band.guitar .Strum("x-------........", {2})
                .Strum("..x-------......", {3})
                .Strum("....x-------x---", {4})
                .Strum("......x---------", {5});
}

// The piano leaves the root out, which the bass plays.
void WriteVerse(Section band) {
    band.drums  .Play ("X.x.X.x.X.x.X.x.", {kHat})
                .Play ("....X.......X...", {kRim})
                .Play ("X.....x.X.......", {kKick});
    band.bass   .Play ("X-----x-......x-", {kLowC})
                .Play ("........X-----..", {kLowG});
    band.piano  .Play ("x-----x---------", {kE, kG, kB});
    band.guitar .Strum("....x-......x-..", {3, 4, 5});
}

// The closed hi-hat rests on the last eighth, where the open one sounds.
void WriteChorus(Section band) {
    band.drums  .Play ("X.x.X.x.X.x.X...", {kHat})
                .Play ("..............X.", {kOpenHat})
                .Play ("....X.......X...", {kSnare})
                .Play ("X.....X.X.x.....", {kKick});
    band.bass   .Play ("X-x-x-X-x-x-....", {kLowC})
                .Play ("............X-..", {kLowE})
                .Play ("..............x-", {kLowG});
    band.piano  .Play ("X--x--X---x-X---", {kC, kE, kG, kB});
    band.guitar .Strum("X---X-......X-..", {1, 2, 3, 4, 5})
                .Strum("......x---x-..x-", {5, 4, 3});
}

// From the third beat on the drums are alone but for the bass: the snare has four sixteenths and
// each tom two.
void WriteFill(Section band) {
    band.drums  .Play ("X.x.X.x.........", {kHat})
                .Play ("....X...XxXx....", {kSnare})
                .Play ("............Xx..", {kHighTom})
                .Play ("..............XX", {kLowTom})
                .Play ("X.....X.........", {kKick});
    band.bass   .Play ("X-----X-........", {kLowC})
                .Play ("..........x-....", {kLowE})
                .Play ("............X-..", {kLowG})
                .Play ("..............x-", {kHighC});
    band.piano  .Play ("X-----X---......", {kC, kE, kG, kB});
    band.guitar .Strum("X-----X---......", {1, 2, 3, 4, 5});
}

// Three strokes at the steps 0, 3 and 6; the last is held to the end of the bar, for 10 * 240 - 30
// = 2370 ticks.
void WriteEnding(Section band) {
    band.drums  .Play ("X..X..X---------", {kKick})
                .Play ("X..X............", {kSnare})
                .Play ("......X---------", {kCrash});
    band.bass   .Play ("X-.X-.X---------", {kLowC});
    band.piano  .Play ("X-.X-.X---------", {kC, kE, kG, kB});
    band.guitar .Strum("X-.X-.X---------", {1, 2, 3, 4, 5});
}
// clang-format on

}  // namespace

// Five variations with four tracks each, so 20 tracks in all.
StyleDat Band() {
    StyleDat style{.name = "Pop Band", .styleInfo = "An eight-beat for drums, bass, electric piano and guitar."};
    WriteIntro({style, kIntro, "Count In"});
    WriteVerse({style, kVerse, "Verse"});
    WriteChorus({style, kChorus, "Chorus"});
    WriteFill({style, kFill, "Toms"});
    WriteEnding({style, kEnding, "Last Chord"});
    return style;
}

// Verses and fills have five tracks with the brass, the others four: 16 * 5 + 6 * 4 = 104 tracks.
// Odd numbers take the notes of the chorus and even ones those of the verse, and two verses in a
// row share a mood.
StyleDat BigBand() {
    using enum VariationKind;
    constexpr int kVerses = 8, kOthers = 3;
    constexpr const char* kVerseMoods[] = {"quiet", "swinging", "driving", "shouting"};
    StyleDat style{.name = "Big Band for a Long Evening in the Grand Hotel Ballroom",
                   .styleInfo =
                       "Eight verses that grow from a quiet start to a shouting chorus, with a fill after "
                       "each, and three ways to begin and to end.\r\nArranged for the dance floor."};
    const auto brass = [&](int variation) { Player{style, variation, kBrass}.Play("..X..x..........", {kE, kG}); };
    for (int number = 0; number < kVerses; ++number) {
        const std::string verse = Format("Verse %d, %s, with walking bass", number + 1, kVerseMoods[number / 2]);
        (number % 2 ? WriteChorus : WriteVerse)({style, VariationId(Variation, number), verse.c_str()});
        brass(VariationId(Variation, number));
        // The fill leads to the next verse, and the last one back to the first: for number 7, 8 %
        // 8 + 1 is 1.
        const std::string fill = Format("Drum break into verse %d", (number + 1) % kVerses + 1);
        WriteFill({style, VariationId(Fill, number), fill.c_str()});
        brass(VariationId(Fill, number));
    }
    for (int number = 0; number < kOthers; ++number) {
        const std::string intro = Format("Count-in of %d bars by the drummer", number + 1);
        WriteIntro({style, VariationId(Intro, number), intro.c_str()});
        const std::string ending = Format("Last chord with a brass fall, take %d", number + 1);
        WriteEnding({style, VariationId(Ending, number), ending.c_str()});
    }
    // Has to wait until the sections have named their variations, as the names of the tracks are
    // built from those, such as "Verse 1, quiet, with walking bass - Drums section".
    for (const auto& track : style.tracks) {
        track->name = style.GetVariationName(track->variation) + " - " + track->name + " section";
    }
    return style;
}

StyleDat Horns() {
    StyleDat style{.name = "Horns", .kind = StyleKind::Phrase, .variationNames = {{0, "Riff"}, {1, "Swell"}}};
    // Two calls on one Player write one track: E and G in the first half of the bar, G and the C
    // above in the second.
    Player{style, 0, kBrass}.Play("..X..x..........", {kE, kG}).Play("........X-..X---", {kG, kC + 12});
    Player{style, 1, kBrass}.Play("x---------------", {kE, kG, kB});
    return style;
}

StyleDat Runs() {
    constexpr int kUpOne = 12, kUpAndDownOne = 60;  // as keys on the first channel
    StyleDat style{.name = "Runs", .kind = StyleKind::Arpeggio, .variationNames = {{0, "Up"}, {1, "Up and Down"}}};
    // Four sixteenths make a pattern of one quarter, 960 ticks, which then repeats.
    Player{style, 0, kVibraphone}.Play("Xxxx", {kUpOne});
    Player{style, 1, kVibraphone}.Play("Xxxx", {kUpAndDownOne});
    for (const auto& track : style.tracks) track->name = style.GetVariationName(track->variation);
    return style;
}

ArpPreset Sparkle() {
    return {.name = "Sparkle", .outputChannel = kArpeggioChannel, .velocityMix = 50};
}

}  // namespace example
