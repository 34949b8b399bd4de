// The two containers of events that the filters work on. Neither has a lock.
#pragma once

#include <span>
#include <vector>

#include "shared/MfxInterfaces.h"
#include "shared/NoteValues.h"

/// An event on its way through a filter. Operations drop it by clearing `keep`, and never shorten the list.
struct EventRef {
    explicit EventRef(const MfxEvent& source) : event(source), sortTime(source.time) {}

    MfxEvent event;
    bool keep = true;
    Tick sortTime;           ///< what sorting and quantising work on, so that the event keeps its own time
    std::uint32_t rank = 0;  ///< scratch for `SortEventList`
};

using EventList = std::vector<EventRef>;

/// Events in ascending order of time.
using EventVector = std::vector<MfxEvent>;

/// Both append.
void ReadEventQueue(EventList& list, IMfxEventQueue* queue);
void CopyToEventList(EventList& list, std::span<const MfxEvent> events);

/// Writes the events that are kept.
void WriteEventQueue(IMfxEventQueue* queue, const EventList& list);

/// Empties the list and keeps its memory for the next block.
inline void ClearEventList(EventList& list) {
    list.clear();
}

/// Makes the sort times the events' own, and returns how many there are.
std::size_t ApplySortTimes(EventList& list);

/// The first entry from `start` on whose sort time lies in [from, to]; the list's size when there is none.
std::size_t FindEventInRange(const EventList& list, std::size_t start, Tick from, Tick to);
std::size_t FindNoteInRange(const EventList& list, std::size_t start, Tick from, Tick to);

enum class KeyOrder { None, Ascending, Descending };

/// Sorts by sort time, without allocating. Under a key order one time holds first the events without a key, then the
/// notes by key, then the key aftertouch by key. Whatever ties keeps its order.
void SortEventList(EventList& list, KeyOrder order);

/// Sets each sort time to the event's quantised time, but not below 0.
void QuantizeEvents(EventList& list, QuantizeIndex index, int ticksPerQuarter);

/// Drops the channel events whose channel is not in the mask.
void FilterChannelMask(EventList& list, ChannelMask mask);

/// Inserts behind the events of the same time, and returns the new event's index.
std::size_t InsertEventSorted(EventVector& events, const MfxEvent& event);

/// False when there is no event at `index`.
bool EraseEventAt(EventVector& events, std::size_t index);

/// `ByTimeThenType` puts the higher type first, so controllers and patches precede the notes of their tick.
enum class EventOrder { ByTime, ByTimeThenType };

/// Whatever ties keeps its order.
void SortEvents(EventVector& events, EventOrder order);
