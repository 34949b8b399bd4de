// The names of pitch classes and keys.
#pragma once

#include <array>
#include <string>

inline constexpr int kOctave = 12;

/// 0..11, also for a negative key.
constexpr int PitchClass(int key) {
    return (key % kOctave + kOctave) % kOctave;
}

inline constexpr struct {
    std::array<const char*, kOctave> flat{"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    std::array<const char*, kOctave> sharp{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
} NoteNameTable;

/// The sharp name of a key or pitch class.
constexpr const char* PitchName(int key) {
    return NoteNameTable.sharp[PitchClass(key)];
}

/// With its octave: key 60 is "C5".
inline std::string KeyName(int key) {
    return PitchName(key) + std::to_string(key / kOctave);
}
