/*
 * Recognises a chord by one look-up in a table with an entry for each possible set of pitch
 * classes. The table is computed at compile time by entering each fingering at all twelve roots.
 * Held keys are first reduced to a set of pitch classes and the lowest key, which decides between
 * readings where a chord type asks for it. Naming works on the finished record alone.
 */
#include "Durnival/data/Chords.h"

namespace {

constexpr bool kPrefersLowestRoot = true;

/// One way to play a chord type.
struct Fingering {
    NamedChordType type;
    // Shorter rows are filled up with 0, which is the root itself and adds nothing to the set of
    // pitch classes.
    std::array<std::uint8_t, 4> intervals;  ///< semitones above the root
    bool prefersLowestRoot = false;
};

/// Where several rows fit the keys the first wins, unless one that prefers it has its root on the lowest key.
/// So some rows never win: the keys of Csus2 read as Gsus4, and those of Cm6 as Am7/b5.
constexpr Fingering ChordTypeTable[]{
    {"major", {}},
    {"major", {4}},
    {"major", {7}},
    {"major", {4, 7}},
    {"b5", {4, 6}},
    {"add9", {4, 7, 2}},
    {"6/9", {4, 7, 2, 9}},
    {"m6/9", {3, 7, 2, 9}},
    {"m", {3}},
    {"m", {3, 7}},
    {"m/add9", {3, 7, 2}},
    {"7", {10}},
    {"7", {4, 10}},
    {"7", {7, 10}},
    {"7", {4, 7, 10}},
    {"7/b5", {4, 6, 10}},
    {"7/b9", {4, 7, 10, 1}},
    {"7/9", {4, 7, 10, 2}},
    {"7/#9", {4, 7, 10, 3}},
    {"7/#11", {4, 7, 10, 6}},
    {"7/b13", {4, 7, 10, 8}},
    {"7/13", {4, 7, 10, 9}},
    {"m7", {3, 10}},
    {"m7", {3, 7, 10}},
    {"m7/b5", {3, 6, 10}},
    {"m7/b9", {3, 7, 10, 1}},
    {"m7/9", {3, 7, 10, 2}},
    {"m7/11", {3, 7, 10, 6}},
    {"m7/b13", {3, 7, 10, 8}},
    {"m7/13", {3, 7, 10, 9}},
    {"j7", {11}},
    {"j7", {4, 11}},
    {"j7", {7, 11}},
    {"j7", {4, 7, 11}},
    {"j7/b5", {4, 6, 11}},
    {"j7/b9", {4, 7, 11, 1}},
    {"j7/9", {4, 7, 11, 2}},
    {"j7/#9", {4, 7, 11, 3}},
    {"j7/#11", {4, 7, 11, 6}},
    {"j7/b13", {4, 7, 11, 8}},
    {"j7/13", {4, 7, 11, 9}},
    {"dim7", {3, 6, 9}, kPrefersLowestRoot},
    {"dim", {3, 6}, kPrefersLowestRoot},
    {"aug", {4, 8}, kPrefersLowestRoot},
    {"aug7", {4, 8, 10}},
    {"augj7", {4, 8, 11}},
    {"sus4", {5, 7}},
    {"sus2", {2, 7}},
    {"sus4/7", {5, 7, 10}},
    {"mj7", {3, 11}},
    {"mj7", {3, 7, 11}},
    {"mj7/b5", {3, 6, 11}},
    {"mj7/b9", {3, 7, 11, 1}},
    {"mj7/9", {3, 7, 11, 2}},
    {"mj7/11", {3, 7, 11, 6}},
    {"mj7/b13", {3, 7, 11, 8}},
    {"mj7/13", {3, 7, 11, 9}},
    {"6", {4, 7, 9}, kPrefersLowestRoot},
    {"m6", {3, 7, 9}},
};

/// What one set of pitch classes means.
struct Reading {
    bool valid = false;
    std::uint8_t type = 0;
    std::uint8_t root = 0;
    // One type is enough, because no set of pitch classes belongs to two different types that
    // prefer the lowest root. Another row marked so must keep to that, or it would overwrite the
    // type and leave the old roots set.
    std::uint8_t preferredType = 0;
    std::uint16_t preferredRoots =
        0;  ///< as the lowest key, each of these pitch classes is the root of `preferredType`
};

constexpr unsigned kPitchMaskCount = 1 << kOctave;

constexpr auto ChordMaskTable = [] {
    std::array<Reading, kPitchMaskCount> table{};
    for (const Fingering& fingering : ChordTypeTable) {
        for (std::uint8_t root = 0; root < kOctave; ++root) {
            unsigned mask = 1 << root;
            for (const int interval : fingering.intervals) mask |= 1 << PitchClass(root + interval);

            Reading& reading = table[mask];
            // Earlier rows win, and within a row lower roots. C, E, G and A are entered by "m7"
            // with root A before "6" arrives with root C.
            if (!reading.valid) reading = {.valid = true, .type = fingering.type.number, .root = root};
            if (fingering.prefersLowestRoot) {
                reading.preferredType = fingering.type.number;
                // C, E and G sharp form "aug" from each of the three, so bits 0, 4 and 8 all end
                // up set and the lowest key picks the root.
                reading.preferredRoots |= 1 << root;
            }
        }
    }
    return table;
}();

}  // namespace

ChordRecord RecogniseChord(const std::bitset<kKeyCount>& heldKeys) {
    unsigned pitchMask = 0;
    int lowestKey = 0;
    // Runs downward, so that the last key seen is the lowest. With no key held the mask stays 0,
    // an entry that no fingering fills, and the result is not valid.
    for (int key = kKeyCount - 1; key >= 0; --key) {
        if (!heldKeys[key]) continue;
        pitchMask |= 1 << PitchClass(key);
        lowestKey = key;
    }
    return RecogniseChord(pitchMask, lowestKey);
}

ChordRecord RecogniseChord(unsigned pitchMask, int lowestKey) {
    // The remainder drops bits above the twelve pitch classes and keeps the index inside the
    // table.
    const Reading& reading = ChordMaskTable[pitchMask % kPitchMaskCount];
    const auto lowest = std::uint8_t(PitchClass(lowestKey));
    if (!reading.valid) return {.root = lowest, .valid = false};
    // With C lowest, the keys C, E, G and A give C6. With any other of them lowest the first entry
    // stands, and they give Am7.
    if (reading.preferredRoots >> lowest & 1) return {.root = lowest, .type = reading.preferredType};
    return {.root = reading.root, .type = reading.type};
}

std::string ChordName(const ChordRecord& chord) {
    if (!chord.valid) return "No Chord";
    std::string name = std::string{PitchName(chord.root)} + ChordTypeName(chord.type);
    if (chord.HasBass()) name.append(" / ").append(PitchName(chord.bass));
    return name;
}
