// What each pitch class means in a chord, and where it moves when the chord's type changes. Pitch classes count from
// the chord's root. [any thread]
#pragma once

#include <array>

#include "Durnival/data/ChordRecord.h"
#include "shared/NoteNames.h"

/// Chord tones are positive.
enum ChordRole : std::int8_t {
    kAvoidedTone = -1,
    kFreeTone = 0,
    kRootTone = 1,
    kThirdTone = 3,
    kFifthTone = 5,
    kSixthTone = 6,
    kSeventhTone = 7,
    kNinthTone = 9,
    kEleventhTone = 11,
    kThirteenthTone = 13,
};

/// `interval` is any distance from the root, upward or downward.
ChordRole RoleInChord(int type, int interval);

inline bool IsChordTone(int type, int interval) {
    return RoleInChord(type, interval) > kFreeTone;
}

/// The way from one pitch class to another, -5..+7 semitones.
constexpr int FoldInterval(int from, int to) {
    const int distance = to - from;
    return distance < -5 ? distance + kOctave : distance > 7 ? distance - kOctave : distance;
}

/// The semitones from a pitch class to the tone that has its role in the target type, or stands in for it.
int MapNoteToChord(int pitchClass, ChordRole role, int targetType);

/// The semitones to add to a note: [source type][target type][pitch class].
using ChordMapTable = std::array<std::array<std::array<std::int8_t, kOctave>, kChordTypeCount>, kChordTypeCount>;

extern const ChordMapTable HarmonicMapTable;  ///< a chord tone keeps its role
extern const ChordMapTable MelodicMapTable;   ///< a chord tone moves to the nearest one
