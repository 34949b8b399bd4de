// The note values that times can be quantised to.
#pragma once

#include <array>

#include "shared/Ticks.h"

/// A length in quarter notes. A measure counts as four of them, whatever the meter.
struct NoteValue {
    const char* name;
    int numerator;
    int denominator;
};

inline constexpr std::array<NoteValue, 20> NoteValueTable{{
    {"None", 0, 1},         {"Whole", 4, 1},
    {"Half", 2, 1},         {"Half Triplet", 4, 3},
    {"Quarter", 1, 1},      {"Quarter Triplet", 2, 3},
    {"Eighth", 1, 2},       {"Eighth Triplet", 1, 3},
    {"Sixteenth", 1, 4},    {"Sixteenth Triplet", 1, 6},
    {"32nd", 1, 8},         {"32nd Triplet", 1, 12},
    {"64nd", 1, 16},        {"64nd Triplet", 1, 24},
    {"1 Measure", 4, 1},    {"2 Measures", 8, 1},
    {"4 Measures", 16, 1},  {"8 Measures", 32, 1},
    {"16 Measures", 64, 1}, {"32 Measures", 128, 1},
}};

/// A row of the `NoteValueTable`. 0, like any value outside the table, means no quantisation.
using QuantizeIndex = int;

/// The note value in ticks; 0 when there is nothing to quantise to.
constexpr Tick QuantizeGrid(QuantizeIndex index, int ticksPerQuarter) {
    if (index < 0 || index >= std::ssize(NoteValueTable) || ticksPerQuarter < 1) return 0;
    const NoteValue& value = NoteValueTable[index];
    return ClampTicks(std::int64_t{value.numerator} * ticksPerQuarter / value.denominator);
}

/// The nearest multiple of `grid`. Negative times move toward zero.
constexpr Tick SnapToGrid(Tick time, Tick grid) {
    if (grid < 1) return time;
    const Tick shifted = ClampTicks(std::int64_t{time} + grid / 2);
    return shifted - shifted % grid;
}

constexpr Tick QuantizeTime(Tick time, QuantizeIndex index, int ticksPerQuarter) {
    return SnapToGrid(time, QuantizeGrid(index, ticksPerQuarter));
}
