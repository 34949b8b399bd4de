// What the "Live Input" tab decides without a window.
#pragma once

#include <optional>
#include <string>

/// The text of the realtime switch, for a host whose input is `inputOffset` milliseconds late, or that does not say.
std::string RealtimeAdvice(std::optional<int> inputOffset);
