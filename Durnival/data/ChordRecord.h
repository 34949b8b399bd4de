#pragma once

#include <cstdint>

inline constexpr int kChordTypeCount = 47;

/// Bit n stands for chord type n.
using ChordTypeMask = std::int64_t;
inline constexpr ChordTypeMask kAllChordTypes = (ChordTypeMask{1} << kChordTypeCount) - 1;

/// Where a chord lies on the guitar's neck.
struct GuitarVoicing {
    std::int8_t shape = -1;  ///< -1 when none is known
    std::uint8_t entry = 0;
    std::int8_t position = 0;

    bool operator==(const GuitarVoicing&) const = default;
};

struct ChordRecord {
    static constexpr std::int8_t kNoBass = -1;

    std::uint8_t root = 0;       ///< pitch class
    std::uint8_t type = 0;       ///< below `kChordTypeCount`; 0 is major
    std::int8_t bass = kNoBass;  ///< pitch class
    std::uint8_t velocity = 100;
    bool valid = true;  ///< false for "No Chord"
    GuitarVoicing voicing;

    bool HasBass() const { return bass >= 0 && bass < 12; }

    /// Whatever their bass and velocity.
    static bool SameChord(const ChordRecord& a, const ChordRecord& b) {
        return a.valid && b.valid && a.type == b.type && a.root == b.root;
    }

    bool operator==(const ChordRecord&) const = default;
};

inline constexpr ChordRecord kNoChord{.valid = false};
