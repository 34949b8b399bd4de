// What the engine adds to an arrangement: the returns from fills and intros, and the chords' guitar voicings.
// [lock held]
#pragma once

#include "Durnival/data/FilterState.h"
#include "shared/HostContext.h"

/// The style of the last change up to and including `time`; before any, the library's first. May be null.
StyleDat* StyleAtTime(const Arrangement& arrangement, Tick time, int ticksPerQuarter);

/// The time itself when the host cannot say.
Tick StartOfBar(const HostContext& host, Tick time);

/// A host may offer a meter map that does not work yet.
bool HasUsableMeterMap(const HostContext& host);

/// Rebuilds them in the current arrangement, whose revision stays if nothing changes. True when hidden events came,
/// went or changed.
bool RebuildHiddenEvents(FilterState& state, const HostContext& host);
