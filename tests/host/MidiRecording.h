#pragma once

#include "tests/host/Queues.h"

namespace host {

/// The notes, controllers, patches and wheel events as a MIDI file of one track, at 120 beats a minute.
Bytes RecordMidiFile(const Events& events, int ticksPerQuarter);

}  // namespace host
