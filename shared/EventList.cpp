/*
 * Carries events from a host queue or a span through a filter and back to a queue. On the way,
 * quantising and sorting touch only `sortTime` and the entries' order, and filtering only `keep`.
 * `WriteEventQueue` sends the events with their own times, so new sort times reach the host only
 * if `ApplySortTimes` has run before it. The functions for an `EventVector` work on plain events
 * in order of time.
 */
#include "shared/EventList.h"

#include <algorithm>
#include <tuple>

namespace {

template <class Accept>
std::size_t FindInRange(const EventList& list, std::size_t start, Tick from, Tick to, Accept accept) {
    // Looks at each entry instead of stopping behind `to`, so the list need not be sorted. Dropped
    // entries are found as well.
    for (std::size_t i = start; i < list.size(); ++i) {
        if (list[i].sortTime >= from && list[i].sortTime <= to && accept(list[i].event)) return i;
    }
    return list.size();
}

/// Where an event stands among those of its time.
int PlaceInChord(const MfxEvent& event, KeyOrder order) {
    if (order == KeyOrder::None || !event.HasKey()) return 0;
    const int byKey = order == KeyOrder::Ascending ? event.note.key : 255 - event.note.key;
    // Notes take 256 to 511 and key aftertouch 512 to 767, behind the 0 of events without a key.
    // Key 60 gives a note 316 ascending and 451 descending.
    return (event.IsNote() ? 256 : 512) + byKey;
}

bool Earlier(const MfxEvent& a, const MfxEvent& b) {
    return a.time < b.time;
}

bool EarlierOrHigherType(const MfxEvent& a, const MfxEvent& b) {
    return a.time != b.time ? a.time < b.time : a.type > b.type;
}

}  // namespace

void ReadEventQueue(EventList& list, IMfxEventQueue* queue) {
    ForEachInQueue<MfxEvent>(queue, [&](const MfxEvent& event) { list.emplace_back(event); });
}

void CopyToEventList(EventList& list, std::span<const MfxEvent> events) {
    for (const MfxEvent& event : events) list.emplace_back(event);
}

void WriteEventQueue(IMfxEventQueue* queue, const EventList& list) {
    if (!queue) return;
    for (const EventRef& entry : list) {
        if (entry.keep) queue->Add(&entry.event);
    }
}

std::size_t ApplySortTimes(EventList& list) {
    for (EventRef& entry : list) entry.event.time = entry.sortTime;
    // Dropped entries are counted too.
    return list.size();
}

std::size_t FindEventInRange(const EventList& list, std::size_t start, Tick from, Tick to) {
    return FindInRange(list, start, from, to, [](const MfxEvent&) { return true; });
}

std::size_t FindNoteInRange(const EventList& list, std::size_t start, Tick from, Tick to) {
    return FindInRange(list, start, from, to, [](const MfxEvent& event) { return event.IsNote(); });
}

void SortEventList(EventList& list, KeyOrder order) {
    // The position as the last criterion makes std::sort stable; std::stable_sort would allocate.
    for (std::uint32_t position = 0; EventRef & entry : list) entry.rank = position++;
    std::sort(list.begin(), list.end(), [order](const EventRef& a, const EventRef& b) {
        if (a.sortTime != b.sortTime) return a.sortTime < b.sortTime;
        return std::tuple{PlaceInChord(a.event, order), a.rank} < std::tuple{PlaceInChord(b.event, order), b.rank};
    });
}

void QuantizeEvents(EventList& list, QuantizeIndex index, int ticksPerQuarter) {
    const Tick grid = QuantizeGrid(index, ticksPerQuarter);
    // Starts from the event's own time, so a second call replaces the first result instead of
    // adding to it.
    for (EventRef& entry : list) entry.sortTime = std::max(SnapToGrid(entry.event.time, grid), 0);
}

void FilterChannelMask(EventList& list, ChannelMask mask) {
    for (EventRef& entry : list) {
        // Events without a channel pass under any mask. An entry dropped before stays dropped.
        if (entry.event.IsChannelEvent() && !HasChannel(mask, entry.event.channel)) entry.keep = false;
    }
}

std::size_t InsertEventSorted(EventVector& events, const MfxEvent& event) {
    // The binary search needs `events` to be in ascending order of time already.
    const auto inserted = events.insert(std::upper_bound(events.begin(), events.end(), event, Earlier), event);
    return inserted - events.begin();
}

bool EraseEventAt(EventVector& events, std::size_t index) {
    if (index >= events.size()) return false;
    events.erase(events.begin() + std::ptrdiff_t(index));
    return true;
}

void SortEvents(EventVector& events, EventOrder order) {
    std::stable_sort(events.begin(), events.end(), order == EventOrder::ByTime ? Earlier : EarlierOrHigherType);
}
