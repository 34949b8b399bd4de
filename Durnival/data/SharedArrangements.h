// Copies between a filter's shared tracks and the arrangements that the whole process shares. Only the event types in a
// track's `SharedArrangementMask` travel. A local track is left alone. [lock held]
#pragma once

#include "Durnival/data/FilterState.h"

/// Any negative track stands for all sixteen.
inline constexpr int kAllSharedTracks = -1;

/// Makes the shared arrangement a copy of the filter's track, without its hidden events.
void PublishSharedArrangement(const FilterState& state, int track);

/// Replaces the track's events of the shared types. Those of other types stay.
void FetchSharedArrangement(FilterState& state, int track);
