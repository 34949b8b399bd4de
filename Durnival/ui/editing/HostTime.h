// How the host counts time, as it says now. [each takes the lock]
#pragma once

#include "Durnival/engine/Durnival.h"
#include "shared/ValueTypeDesc.h"

/// `kNoResolution` without a tempo map.
inline int HostResolution(const CDurnival& filter) {
    const ArrangerLock lock;
    return filter.Host().TicksPerQuarter();
}

inline timeInfoStruct HostTimeInfo(const CDurnival& filter) {
    const ArrangerLock lock;
    return {.ticksPerBeat = filter.Host().TicksPerQuarter(), .meterMap = filter.Host().meterMap};
}
