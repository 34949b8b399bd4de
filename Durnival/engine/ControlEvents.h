// An arrangement as events of a host's track: chords as notes, variations as NRPNs, mutes and styles as texts.
// [lock held]
#pragma once

#include <span>

#include "Durnival/engine/Timeline.h"
#include "shared/BufferAccess.h"
#include "shared/EventList.h"

inline constexpr int kControlChannel = 0;

struct ParsedControlEvents {
    TBandStrgList events;
    std::vector<std::string> missingStyles;  ///< a name for each style change that had to be left out
};

ParsedControlEvents ParseControlEvents(const EventList& input, const BufferAccess& buffers, int ticksPerQuarter);

/// Appends these events of the arrangement, hidden ones included. Arpeggios and phrases have no such form.
void WriteControlEvents(EventList& output, const BufferAccess& buffers, const Arrangement& arrangement,
                        std::span<const TimedEvent> events);
