// Lengths and bars, as the engine and the editor both count them. [lock held]
#pragma once

#include <span>

#include "Durnival/data/StyleDat.h"
#include "Durnival/data/TBandStrg.h"

/// How long a phrase from `start` lasts in the host's ticks, by its length value. `phrase` may be null.
Tick LengthValueToTicks(int ticksPerQuarter, const StyleDat* phrase, Tick start, int variation, PhraseLengthType type,
                        int value);

/// The way back. Repetitions are whole, and at least one.
int TicksToLengthValue(int ticksPerQuarter, const StyleDat* phrase, Tick start, int variation, PhraseLengthType type,
                       Tick ticks);

/// The start of the bar that holds the first channel event other than a wheel; 0 when there is none.
Tick FirstEventTimeOnBar(std::span<const MfxEvent> events, Tick barLength);
