/*
 * Turns one pattern note into a key that fits the chord, by a rule that the track's mode selects.
 * Some modes add a root shift and perhaps a correction by chord type, others go through a map from
 * the track's source chord, and the bass and guitar modes can take the key from the chord itself.
 * Whatever the rule, the result passes through `NoteLimit`, which moves it by octaves and so keeps
 * its pitch class. Nothing is kept between notes: the outcome depends on the note, the chord and
 * the track alone.
 */
#include "Durnival/engine/Transposition.h"

#include "Durnival/data/Chords.h"

namespace {

constexpr int kHighestKey = kKeyCount - 1;

/// By chord type: the semitones that turn a pattern written on C7 into that type, for each absolute pitch class.
constexpr auto TransposeCorrectionTable = [] {
    // Pitch classes counted from C, the root that patterns are written on: E is the third, G the
    // fifth and Bb the seventh of C7.
    enum { D = 2, E = 4, F = 5, G = 7, A = 9, Bb = 10 };
    struct Move {
        int pitchClass;
        int semitones;
    };
    // Moves that a row leaves out are zero-filled. They add 0 semitones to pitch class 0, so they
    // change nothing.
    struct Row {
        NamedChordType type;
        std::array<Move, 4> moves;
    };
    // clang-format off
    const Row rows[]{
        {"major", {{{Bb, 2}}}},              {"6", {{{Bb, -1}}}},                       {"6/9", {{{Bb, -1}}}},
        {"7/b5", {{{G, -1}}}},               {"7/b9", {{{D, -1}}}},                     {"7/#9", {{{D, 1}}}},
        {"7/#11", {{{F, 1}}}},               {"7/b13", {{{A, -1}}}},                    {"j7", {{{Bb, 1}}}},
        {"j7/b5", {{{G, -1}, {Bb, 1}}}},     {"j7/b9", {{{D, -1}, {Bb, 1}}}},           {"j7/9", {{{Bb, 1}}}},
        {"j7/#9", {{{D, 1}, {Bb, 1}}}},      {"j7/#11", {{{F, 1}, {Bb, 1}}}},           {"j7/b13", {{{A, -1}, {Bb, 1}}}},
        {"j7/13", {{{Bb, 1}}}},              {"add9", {{{Bb, 2}}}},                     {"b5", {{{G, -1}, {Bb, 2}}}},
        {"m", {{{E, -1}, {Bb, 2}}}},         {"m6", {{{E, -1}, {Bb, -1}}}},             {"m6/9", {{{E, -1}, {Bb, -1}}}},
        {"m7", {{{E, -1}}}},                 {"m7/b5", {{{E, -1}, {G, -1}}}},           {"m7/b9", {{{D, -1}, {E, -1}}}},
        {"m7/9", {{{E, -1}}}},               {"m7/11", {{{E, -1}}}},                    {"m7/b13", {{{E, -1}, {A, -1}}}},
        {"m7/13", {{{E, -1}}}},              {"mj7", {{{E, -1}, {Bb, 1}}}},             {"mj7/9", {{{E, -1}, {Bb, 1}}}},
        {"mj7/11", {{{E, -1}, {Bb, 1}}}},    {"mj7/13", {{{E, -1}, {Bb, 1}}}},          {"m/add9", {{{E, -1}, {Bb, 2}}}},
        {"aug", {{{G, 1}, {Bb, 2}}}},        {"augj7", {{{G, 1}, {Bb, 1}}}},            {"aug7", {{{G, 1}}}},
        {"sus2", {{{E, -2}, {Bb, 2}}}},      {"sus4", {{{E, 1}, {Bb, 2}}}},             {"sus4/7", {{{E, 1}}}},
        {"mj7/b5", {{{E, -1}, {G, -1}, {Bb, 1}}}},
        {"mj7/b9", {{{D, -1}, {E, -1}, {Bb, 1}}}},
        {"mj7/b13", {{{E, -1}, {A, -1}, {Bb, 1}}}},
        {"dim", {{{E, -1}, {G, -1}, {A, -1}, {Bb, -1}}}},
        {"dim7", {{{E, -1}, {G, -1}, {A, -1}, {Bb, -1}}}},
    };
    // clang-format on
    std::array<std::array<std::int8_t, kOctave>, kChordTypeCount> table{};
    // A type without a row keeps its zeros and plays the pattern as written on C7. For "m7/b5" the
    // entries for E and G become -1, so a G at 67 turns into 66 before the root is added.
    for (const Row& row : rows) {
        for (const Move& move : row.moves) table[row.type][move.pitchClass] += move.semitones;
    }
    return table;
}();

// Moves by whole octaves, and relies on `PitchClass` giving 0..11 for negative numbers too. Key 90
// in 40..52 becomes 52 - 10 = 42. The lower bound is applied last, so in a range narrower than an
// octave the result may lie above `high`.
int FoldInto(int key, int low, int high) {
    if (key > high) key = high - PitchClass(high - key);
    if (key < low) key = low + PitchClass(key - low);
    return key;
}

// Roots from `wrap` on go down instead of up, which keeps the part in its register. With a wrap of
// 6, root 9 shifts by -3 and root 5 by +5.
int RootShift(const ChordRecord& chord, const StyleTrack& track) {
    return chord.root >= track.wrap ? chord.root - kOctave : chord.root;
}

// Brings the source key to C by the shorter way, then adds the root and the map's correction for
// the note's degree. With source key 7, root 2 below the wrap and key 67, that is 67 + 2 + 5 = 74
// plus the entry for degree 0. The degree is counted from the source key, not from C.
int MappedKey(int key, const ChordRecord& chord, const StyleTrack& track, const ChordMapTable& map) {
    const int toC = track.sourceKey < 6 ? -track.sourceKey : kOctave - track.sourceKey;
    return key + RootShift(chord, track) + toC + map[track.sourceChord][chord.type][PitchClass(key - track.sourceKey)];
}

/// The lowest key of the chord's bass that lies no more than a tritone below the track's average.
int BassKey(const ChordRecord& chord, const StyleTrack& track) {
    // An average of 40 gives a floor of 34, so bass 7 becomes 43. Near the top of the range the
    // result can pass 127, which the caller's `NoteLimit` folds back.
    return FoldInto(chord.bass, std::clamp(track.averageKey, 0, kHighestKey) - 6, kHighestKey);
}

// The channel selects the string. Those below `kGuitarStringCount` are single strings, the next
// three are groups of strings that use the melodic map, and higher ones leave the key as it is.
int GuitarKey(const MfxEvent& note, const ChordRecord& chord, const StyleTrack& track) {
    enum { kWholeNeck = kGuitarStringCount, kLowStrings, kHighStrings };
    if (note.channel > kHighStrings) return note.note.key;
    if (note.channel < kGuitarStringCount) {
        // A string for which the voicing gives no key still sounds, with an improvised one.
        const std::optional<int> key = GuitarStringKey(chord.voicing, note.channel);
        return key ? *key : ImprovisedStringKey(chord, note.channel);
    }
    const int key = MappedKey(note.note.key, chord, track, MelodicMapTable);
    const int position = chord.voicing.position;
    // The groups move up the neck with the voicing's position. At position 5 the low strings cover
    // 45..60, so a mapped key of 67 is folded to 55.
    if (note.channel == kLowStrings) return FoldInto(key, position + 40, position + 55);
    if (note.channel == kHighStrings) return FoldInto(key, position + 55, position + 69);
    return FoldInto(key, 40, 88);
}

}  // namespace

void TransposeNote(MfxEvent& note, const ChordRecord& chord, const StyleTrack& track) {
    const int key = note.note.key;
    const auto limit = [&](int newKey) { NoteLimit(note, newKey, track.noteLow, track.noteHigh); };
    const auto mapped = [&](const ChordMapTable& map) { return MappedKey(key, chord, track, map); };
    switch (track.mode) {
    case TrackMode::Transpose:
        // The correction is looked up by the pattern's own pitch class, before the root shift,
        // because the table is laid out for C.
        return limit(key + RootShift(chord, track) + TransposeCorrectionTable[chord.type][PitchClass(key)]);
    case TrackMode::Melodic:
        return limit(mapped(MelodicMapTable));
    case TrackMode::Harmonic:
        return limit(mapped(HarmonicMapTable));
    case TrackMode::RootTranspose:
        return limit(key + RootShift(chord, track));
    case TrackMode::BassMelodic:
        return limit(chord.HasBass() ? BassKey(chord, track) : mapped(MelodicMapTable));
    case TrackMode::BassHarmonic:
        return limit(chord.HasBass() ? BassKey(chord, track) : mapped(HarmonicMapTable));
    case TrackMode::Guitar:
        // Guitar keys follow the neck and not the track's note range, so only the MIDI limits
        // apply here, as they do for modes without a case.
        return NoteLimit(note, GuitarKey(note, chord, track), 0, kHighestKey);
    default:
        return NoteLimit(note, key, 0, kHighestKey);
    }
}

void NoteLimit(MfxEvent& note, int key, int low, int high) {
    // The outer fold guarantees that the key fits its byte. Key 66 in 60..64 first drops to 54 and
    // is then lifted to 66: the lower limit holds, the upper one does not.
    note.note.key = std::uint8_t(FoldInto(FoldInto(key, low, high), 0, kHighestKey));
}
