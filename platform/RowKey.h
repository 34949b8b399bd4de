// What tells one row of a grid from the others. Editing code that needs no window makes these keys too.
#pragma once

#include <cstdint>

namespace ui {

/// Tells a row from the others, wherever it stands. Rows that are alike in every way may share a key.
using RowKey = std::uint64_t;

/// A key for a row that has no identity but its contents: numbers, enumerations and pointers.
template <class... Fields>
RowKey MakeRowKey(Fields... fields) {
    RowKey key = 0;
    for (const RowKey field : {RowKey(fields)...}) {
        key = (key ^ field) * 0x9E3779B97F4A7C15 + 1;
        key ^= key >> 29;
    }
    return key;
}

}  // namespace ui
