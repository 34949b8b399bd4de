/*
 * Checks chord recognition, the note maps between chord types, the choice of guitar voicings and
 * the grouping of chord types. Keys are MIDI numbers, and a pitch class is the key modulo 12, with
 * C as 0. In the note maps pitch classes count from the root of the chord instead.
 */
#include <gmock/gmock.h>

#include "Durnival/data/Chords.h"

namespace {

using testing::ElementsAre;

ChordRecord Recognise(const std::vector<int>& keys) {
    std::bitset<kKeyCount> held;
    for (const int key : keys) held.set(key);
    return RecogniseChord(held);
}

TEST(Chords, AreRecognisedInAnyInversionAndTheLowestKeyDecidesOnlyWhereItMay) {
    // The same four pitch classes are C6 with C lowest and Am7 with E lowest, and a diminished
    // seventh is named after its lowest key; in a plain triad a low G, key 43, changes nothing.
    const struct {
        std::vector<int> keys;
        const char* name;
    } cases[]{
        {{}, "No Chord"},
        {{127}, "G"},
        {{43, 64, 72, 84}, "C"},
        {{62, 65}, "Dm"},
        {{54, 58, 61, 64, 67}, "F#7/b9"},
        {{57, 60, 63, 66}, "Adim7"},
        {{60, 63, 66, 69}, "Cdim7"},
        {{64, 68, 72}, "Eaug"},
        {{63, 66, 72}, "Cdim"},
        {{57, 60, 64, 67}, "Am7"},
        {{60, 64, 67, 69}, "C6"},
        {{64, 67, 69, 72}, "Am7"},
        {{60, 62, 67}, "Gsus4"},
        {{60, 63, 67, 69}, "Am7/b5"},
    };
    for (const auto& [keys, name] : cases) EXPECT_EQ(ChordName(Recognise(keys)), name);

    // Three neighbouring keys form no chord: the record is invalid but still has the pitch class
    // of the lowest key, 62 modulo 12 = 2, as its root.
    EXPECT_EQ(Recognise({62, 63, 64}), (ChordRecord{.root = 2, .valid = false}));
    EXPECT_EQ(ChordName({.root = 0, .type = 24, .bass = 7}), "Cm7 / G");
}

TEST(Chords, NotesFollowAChangeOfTypeByRoleOrByDistance) {
    // The last two fields are shifts in semitones. From j7 to 6, the seventh at 11 goes by role to
    // the sixth, 11 - 2 = 9, and by distance to the root, 11 + 1 = 12.
    const struct {
        NamedChordType source, target;
        int pitchClass, harmonic, melodic;
    } cases[]{
        {"j7", "m", 4, -1, -1},       // the third
        {"j7", "m", 11, 1, 1},        // no seventh and no sixth: the root
        {"j7", "6", 11, -2, 1},       // the sixth stands in, but the root is nearer
        {"j7", "m", 3, -1, -1},       // a free tone stays off the chord
        {"j7", "m", 9, -2, -2},       // an avoided tone stays off the free ones
        {"j7", "m", 5, 0, 0},         // free before, avoided now
        {"7/#11", "7/9", 6, 1, 1},    // a plain ninth is passed over
        {"7/#11", "7/b9", 6, -5, 1},  // an altered one is not
        {"7/13", "7/#9", 9, 6, 1},    {"6", "7", 9, -2, 1},
        {"add9", "major", 2, -2, -2},  // of two equally near, the lower
    };
    for (const auto& [source, target, pitchClass, harmonic, melodic] : cases) {
        SCOPED_TRACE(testing::Message() << int{source} << " to " << int{target} << " at " << pitchClass);
        EXPECT_EQ(HarmonicMapTable[source][target][pitchClass], harmonic);
        EXPECT_EQ(MelodicMapTable[source][target][pitchClass], melodic);
    }
    EXPECT_THAT((std::array{FoldInterval(0, 7), FoldInterval(0, 8), FoldInterval(5, 0), FoldInterval(7, 0)}),
                ElementsAre(7, -4, -5, 5));
}

TEST(Chords, APatternPlaysUnchangedUnderItsOwnChordType) {
    for (int type = 0; type < kChordTypeCount; ++type) {
        EXPECT_THAT(HarmonicMapTable[type][type], testing::Each(0)) << type;
        EXPECT_THAT(MelodicMapTable[type][type], testing::Each(0)) << type;
    }
}

TEST(Chords, TheGuitarTakesTheGripNearestToItsHand) {
    EXPECT_EQ(FindGuitarVoicing(0, 0, 0), (GuitarVoicing{2, 0, 0}));
    // The last argument is where the hand is, and the last field where the grip puts it: from 5,
    // the grip at 3 is nearer than the one at 8.
    EXPECT_EQ(FindGuitarVoicing(0, 0, 5), (GuitarVoicing{1, 0, 3}));
    EXPECT_EQ(FindGuitarVoicing(0, 0, 6), (GuitarVoicing{1, 0, 3}));  // three down before two up
    EXPECT_EQ(FindGuitarVoicing(0, 0, 7), (GuitarVoicing{0, 0, 8}));
    EXPECT_EQ(FindGuitarVoicing(2, NamedChordType{"7/9"}, 11), (GuitarVoicing{2, 34, 2}));

    const GuitarVoicing none = FindGuitarVoicing(0, NamedChordType{"j7/b5"}, 4);
    // Without a grip the first field is -1, and the hand stays at 4.
    EXPECT_EQ(none, (GuitarVoicing{-1, 0, 4}));
    EXPECT_EQ(GuitarStringKey(none, 0), std::nullopt);

    const GuitarVoicing gMinor = FindGuitarVoicing(7, NamedChordType{"m"}, 0);
    for (int string = 0; const int key : {43, 50, 55, 58, 62, 67}) EXPECT_EQ(GuitarStringKey(gMinor, string++), key);
}

TEST(Chords, ASetOfTypesIsToldInTheLargestGroups) {
    // With sus4 missing no single group can cover the whole set, so it is told as two groups and
    // seven single types.
    const GroupedChordTypes grouped = GroupChordTypes(kAllChordTypes & ~MaskOf({"sus4"}));
    ASSERT_EQ(grouped.groups.size(), 2u);
    EXPECT_STREQ(grouped.groups[0].label, "All7 ");
    EXPECT_STREQ(grouped.groups[1].keyword, "allminor");
    EXPECT_THAT(grouped.types, ElementsAre(0, 1, 2, 19, 20, 41, 44));
}

}  // namespace
