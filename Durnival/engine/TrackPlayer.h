// One pattern over one passage. Every time follows from the event's place in the pattern, so the notes are the same
// however the song is cut into blocks. [lock held]
#pragma once

#include "Durnival/engine/ChannelOutputs.h"
#include "Durnival/engine/Timeline.h"

/// Where a pattern lies in the song.
struct Placement {
    const char* caller;  ///< for the log
    const HostContext& host;
    int ticksPerQuarter;
    Tick start;
    Tick endLimit = kLastTick;  ///< no note sounds past it
    bool once = false;          ///< it does not loop
};

/// Appends what the pattern plays in the passage; nothing if its track is not meant for the passage's chord.
void GenAccTrack(ChannelOutputs& outputs, const Passage& passage, const Pattern& pattern, const Placement& placement);
