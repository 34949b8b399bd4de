// Chords: recognised from keys, and named. This header brings in all that is known about them. The tables are constant
// and need no setting up; callers keep chord types below `kChordTypeCount`. [any thread]
#pragma once

#include <bitset>
#include <string>

#include "Durnival/data/ChordMapping.h"
#include "Durnival/data/ChordTypes.h"
#include "Durnival/data/GuitarVoicings.h"
#include "shared/MfxEvent.h"

/// Keys that form no chord give a record that is not valid, with the lowest of them as its root. Never sets a bass.
ChordRecord RecogniseChord(const std::bitset<kKeyCount>& heldKeys);

/// The same in one look-up, for a caller that knows the pitch classes (bit n is pitch class n) and the lowest key.
ChordRecord RecogniseChord(unsigned pitchMask, int lowestKey);

/// "C", "F#7/b9", "Cm7 / G", "No Chord".
std::string ChordName(const ChordRecord& chord);
