// The host's events, while they wait for the block that they belong to.
#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "VST_MFX_Wrapper/ModuleInterfaces.h"

struct ReturnToHost {
    HostMidiEventInterface* host = nullptr;

    void operator()(HostMidiEvent* event) const { host->releaseEvent(event); }
};

/// An event that the host has made for us. It must go before our reference to the host does.
using OwnedEvent = std::unique_ptr<HostMidiEvent, ReturnToHost>;

/// Ordered by time, and by arrival at equal times. The host has locks of its own, so it is never called under the
/// queue's. [any thread]
class CMidiEventQueue {
public:
    /// Queues a clone of the event, if the host can make one.
    void Add(HostMidiEventInterface& host, HostMidiEvent* event);

    /// The first event, if it is earlier than `limit`.
    OwnedEvent TakeBefore(Tick limit);

    void Clear();

private:
    struct CMidiEvent {
        Tick time;
        OwnedEvent event;
    };

    /// The first event, unless it is later than `last`.
    OwnedEvent TakeThru(std::int64_t last);

    std::mutex mutex_;
    std::deque<CMidiEvent> events_;
};
