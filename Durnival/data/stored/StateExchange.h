// Between a stored state and a living filter with the libraries behind it. Loading takes three steps, so that nothing
// changes before the whole record has been read, and no dialog or disk holds up playback: `ReadState`,
// `LoadReferencedFiles`, `RestoreState`.
#pragma once

#include "Durnival/data/stored/StateRecord.h"

/// [lock held]
StoredState CaptureState(const FilterState& filter, int hostResolution);

/// Brings what the state names into the libraries, as far as it can be found. [no lock held]
void LoadReferencedFiles(StoredState& stored);

/// Also replaces the presets, masks and shared arrangements of the process. Returns the events of the local tracks
/// that had to be dropped. [lock held]
StoredArrangement RestoreState(const StoredState& stored, FilterState& filter);
