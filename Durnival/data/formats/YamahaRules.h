// Turns the rules by which a Yamaha part follows the chords into those of a track.
#pragma once

#include "Durnival/data/ImportOptions.h"
#include "Durnival/data/StyleTrack.h"
#include "Durnival/data/formats/Casm.h"

/// Gives a freshly cut track, still named after its section, its channel, name and rules. The record's source channel
/// is the track's part; its other values may be anything. `sectionNames` goes to the log.
void OnCtab(StyleTrack& track, const CtabRecord& record, const std::string& sectionNames, const ImportOptions& options);

/// For a track that no record speaks of.
void GuessRules(StyleTrack& track, int part, const ImportOptions& options);
