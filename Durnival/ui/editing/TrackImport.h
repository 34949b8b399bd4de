// The commands that bring tracks from files, or dragged from the host, into a style. Each asks and reports by itself,
// and tells whether the style has changed. [no lock held]
#pragma once

#include "Durnival/data/formats/DroppedMidi.h"
#include "Durnival/ui/editing/TrackCommands.h"

/// Gives the events of one file's tracks, in order, to the marked tracks.
bool ImportAndReplace(const TrackSelection& selection);

/// Appends the tracks of the chosen files, up to the first that fails, and returns them. Nothing when no file was
/// taken.
std::optional<std::vector<TrackId>> ImportAndAppend(const TrackSelection& selection);

/// The dropped tracks replace the events of as many marked ones, or become new tracks when none is marked.
bool TakeDroppedTracks(const TrackSelection& selection, DroppedMidi& dropped);

/// The one dropped track replaces the events of the one that is marked.
bool TakeDroppedEvents(const TrackSelection& selection, DroppedMidi& dropped);
