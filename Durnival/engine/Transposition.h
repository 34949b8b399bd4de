// How a pattern's notes follow the chord. [any thread]
#pragma once

#include "Durnival/data/StyleTrack.h"

/// Moves the note's key to the chord, by the track's mode. Under the guitar mode the note's channel is its string.
void TransposeNote(MfxEvent& note, const ChordRecord& chord, const StyleTrack& track);

/// Gives the note `key`, moved by octaves into low..high. Where both cannot hold `low` wins, short of leaving 0..127.
void NoteLimit(MfxEvent& note, int key, int low, int high);
