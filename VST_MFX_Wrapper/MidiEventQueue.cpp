/*
 * Keeps clones of host events sorted by time behind one mutex; both ways of taking an event end in
 * `TakeThru`.
 */
#include "VST_MFX_Wrapper/MidiEventQueue.h"

#include <algorithm>

void CMidiEventQueue::Add(HostMidiEventInterface& host, HostMidiEvent* event) {
    CMidiEvent clone{host.getTime(event), OwnedEvent{host.cloneEvent(event), {&host}}};
    if (!clone.event) return;
    const std::lock_guard lock{mutex_};
    const auto place = std::ranges::upper_bound(events_, clone.time, {}, &CMidiEvent::time);
    events_.insert(place, std::move(clone));
}

// A limit of 480 becomes 479, so an event at 480 stays queued. The 64-bit subtraction cannot wrap.
OwnedEvent CMidiEventQueue::TakeBefore(Tick limit) {
    return TakeThru(std::int64_t{limit} - 1);
}

// Each event is released after its own `TakeThru` has unlocked.
void CMidiEventQueue::Clear() {
    while (TakeThru(kLastTick)) continue;
}

OwnedEvent CMidiEventQueue::TakeThru(std::int64_t last) {
    const std::lock_guard lock{mutex_};
    if (events_.empty() || events_.front().time > last) return nullptr;
    OwnedEvent event = std::move(events_.front().event);
    events_.pop_front();
    return event;
}
