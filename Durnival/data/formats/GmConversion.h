// Makes imported Yamaha material playable on a General MIDI instrument, by the loaded conversion tables.
#pragma once

#include "Durnival/data/StyleDat.h"

/// Replaces MegaVoices, with their noises and articulations, and takes every other patch's bank away. Drum tracks get
/// the standard kit and its keys. A patch governs the events behind it in the track's list.
void ConvertToGM(StyleDat& style);
