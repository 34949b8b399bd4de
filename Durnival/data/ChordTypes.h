// The names of the chord types, and the groups of them that command texts and the editor abbreviate.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "Durnival/data/ChordRecord.h"

/// Each type as a word of its own. The order is stored in files.
inline constexpr std::array<const char*, kChordTypeCount> kChordTypeWords{
    "major",   "6",      "6/9",    "7",     "7/b5",   "7/b9",   "7/9",   "7/#9", "7/#11",  "7/b13",  "7/13",   "j7",
    "j7/b5",   "j7/b9",  "j7/9",   "j7/#9", "j7/#11", "j7/b13", "j7/13", "add9", "b5",     "m",      "m6",     "m6/9",
    "m7",      "m7/b5",  "m7/b9",  "m7/9",  "m7/11",  "m7/b13", "m7/13", "mj7",  "mj7/b5", "mj7/b9", "mj7/9",  "mj7/11",
    "mj7/b13", "mj7/13", "m/add9", "dim",   "dim7",   "aug",    "augj7", "aug7", "sus2",   "sus4",   "sus4/7",
};

/// What follows the root in a chord's name: nothing for major.
constexpr const char* ChordTypeName(int type) {
    return type == 0 ? "" : kChordTypeWords[type];
}

/// The type of one of `kChordTypeWords`, in its exact spelling.
constexpr std::optional<int> FindChordType(std::string_view word) {
    for (int type = 0; type < kChordTypeCount; ++type) {
        if (word == kChordTypeWords[type]) return type;
    }
    return std::nullopt;
}

/// Lets a table name a chord type. A misspelt name does not compile.
struct NamedChordType {
    consteval NamedChordType(const char* word) : number(std::uint8_t(FindChordType(word).value())) {}
    constexpr operator int() const { return number; }

    std::uint8_t number;
};

constexpr ChordTypeMask ChordTypeBit(int type) {
    return ChordTypeMask{1} << type;
}

constexpr ChordTypeMask MaskOf(std::initializer_list<NamedChordType> types) {
    ChordTypeMask mask = 0;
    for (const int type : types) mask |= ChordTypeBit(type);
    return mask;
}

struct ChordGroup {
    const char* keyword;  ///< in a "chordplay" command
    const char* label;    ///< in the editor's list of tracks
    ChordTypeMask types;
};

inline constexpr ChordGroup kAllChords{"all", "All ", kAllChordTypes};
inline constexpr ChordGroup kMajorChords{"allmajor", "AllMaj ",
                                         MaskOf({"major", "6", "6/9", "add9", "b5", "aug", "sus2", "sus4"})};
inline constexpr ChordGroup kMajorSevenths{
    "allmajor7", "AllMaj7 ",
    MaskOf({"7", "7/b5", "7/b9", "7/9", "7/#9", "7/#11", "7/b13", "7/13", "j7", "j7/b5", "j7/b9", "j7/9", "j7/#9",
            "j7/#11", "j7/b13", "j7/13", "augj7", "aug7", "sus4/7"})};
inline constexpr ChordGroup kMinorChords{"allminor", "AllMin ", MaskOf({"m", "m6", "m6/9", "m/add9", "dim"})};
inline constexpr ChordGroup kMinorSevenths{
    "allminor7", "AllMin7 ",
    MaskOf({"m7", "m7/b5", "m7/b9", "m7/9", "m7/11", "m7/b13", "m7/13", "mj7", "mj7/b5", "mj7/b9", "mj7/9", "mj7/11",
            "mj7/b13", "mj7/13", "dim7"})};
inline constexpr ChordGroup kAllSevenths{"all7", "All7 ", kMajorSevenths.types | kMinorSevenths.types};

/// A group comes before those that it contains.
inline constexpr std::array kChordGroups{kAllChords,     kAllSevenths, kMajorChords,
                                         kMajorSevenths, kMinorChords, kMinorSevenths};

static_assert((kAllSevenths.types ^ kMajorChords.types ^ kMinorChords.types) == kAllChordTypes);

/// A set of chord types in the fewest words: the whole groups, then the types that are left.
struct GroupedChordTypes {
    std::vector<ChordGroup> groups;
    std::vector<int> types;
};

GroupedChordTypes GroupChordTypes(ChordTypeMask mask);
