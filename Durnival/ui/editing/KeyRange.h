#pragma once

#include <algorithm>

#include "shared/MfxEvent.h"

enum class RangeEnd { Low, High };

/// Moves the other end until `keyLow` and `keyHigh` span an octave, or meet the end of the keyboard.
template <class Range>
void KeepKeySpan(Range& range, RangeEnd edited) {
    constexpr int kSpan = 11;
    if (range.keyHigh - range.keyLow >= kSpan) return;
    if (edited == RangeEnd::Low) {
        range.keyHigh = std::min(range.keyLow + kSpan, kKeyCount - 1);
    } else {
        range.keyLow = std::max(range.keyHigh - kSpan, 0);
    }
}
