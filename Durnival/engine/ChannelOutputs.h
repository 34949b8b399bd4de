#pragma once

#include <array>

#include "shared/EventList.h"

/// What generation makes of one range of ticks, a list for each MIDI channel. Emptied between ranges, never freed.
using ChannelOutputs = std::array<EventList, kChannelCount>;
