// How a guitarist fingers the chords: three families of grips, each moved along the neck. [any thread]
#pragma once

#include <array>
#include <span>

#include "Durnival/data/ChordTypes.h"

inline constexpr int kGuitarStringCount = 6;

/// The keys of the open strings, from low E to high e.
inline constexpr std::array<int, kGuitarStringCount> kOpenStringKeys{40, 45, 50, 55, 59, 64};

struct GuitarGrip {
    NamedChordType type;
    std::array<std::uint8_t, kGuitarStringCount> frets;
};

struct GuitarShape {
    int rootOffset;  ///< the pitch class of the root at position 0
    std::span<const GuitarGrip> entries;
};

/// The E, A and C shapes. Their lists differ in length, and an entry's index holds only for its own shape.
extern const std::array<GuitarShape, 3> GuitarVoicingTable;

/// The voicing nearest to `startPosition`. When there is none its shape is -1 and its position `startPosition`.
GuitarVoicing FindGuitarVoicing(int root, int type, int startPosition);

/// The key that a string sounds; nothing for a voicing that is not in the table.
std::optional<int> GuitarStringKey(const GuitarVoicing& voicing, int string);

/// The same for a chord that has no voicing. The two types that no shape can finger bend a related type's grip.
int ImprovisedStringKey(const ChordRecord& chord, int string);
