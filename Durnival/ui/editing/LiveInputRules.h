// What the "Live Input" tab decides without a window.
#pragma once

#include <optional>
#include <string>

#include "Durnival/data/FilterState.h"

enum class RangeEnd { Low, High };

/// Moves the other end until the range spans an octave, or meets the end of the keyboard.
void WidenChordRange(LiveOptions::Input& range, RangeEnd edited);

/// The text of the realtime switch, for a host whose input is `inputOffset` milliseconds late, or that does not say.
std::string RealtimeAdvice(std::optional<int> inputOffset);
