// What the buttons and keys of the tab "Arrangement" do to the current arrangement. Times are in the host's ticks.
// Events that have gone since their ids were taken are passed over, and the hidden events are rebuilt afterwards.
// [user-interface thread; each takes the lock]
#pragma once

#include "Durnival/data/formats/DroppedMidi.h"
#include "Durnival/ui/editing/ArrangementRows.h"

using ArrangementEventIds = std::span<const ArrangementEventId>;

/// The event takes the host's resolution with the time, which would otherwise be scaled a second time. [any thread]
void SetHostTime(TBandStrg& event, Tick time, int ticksPerQuarter);

/// One of the 32; any other number changes nothing.
void SelectArrangement(CDurnival& filter, int track);

/// A C major chord.
void InsertNewEvent(CDurnival& filter, Tick time);
/// Without an original, a default event at the start.
void InsertEventCopy(CDurnival& filter, std::optional<ArrangementEventId> original);
void DeleteEvents(CDurnival& filter, ArrangementEventIds ids);
void MoveEvents(CDurnival& filter, ArrangementEventIds ids, std::int64_t offset);
void DuplicateEvents(CDurnival& filter, ArrangementEventIds ids, std::int64_t offset);

/// Plays each variation of the song's first style once, from the start. False when there is no style.
bool InsertStyleTest(CDurnival& filter);

/// Adds the control events of every track. [no lock held: it reports missing styles in message boxes]
void InsertDroppedEvents(CDurnival& filter, DroppedMidi& dropped);

/// An event whose style, phrase style or preset is deleted leaves it, as it leaves an arrangement.
class ArrangementClipboard {
public:
    void Copy(const CDurnival& filter, ArrangementEventIds ids);
    /// Nothing while it is empty.
    std::optional<Tick> FirstTime(const CDurnival& filter) const;
    /// It keeps the new times, so that the next paste starts from them.
    void Paste(CDurnival& filter, std::int64_t offset);

private:
    Arrangement events_;
    LibrarySubscription subscription_{[this](const Replacement& replacement) { events_.Apply(replacement); }};
};
