/*
 * Carries out the user's edits on the filter's current arrangement. A typical command takes the
 * lock, turns event ids into indices, changes the list inside Edit and calls genHidden before it
 * lets the lock go. Indices hold just for the list as it stands, so they are looked up and used
 * under one lock. The clipboard keeps its own copies between commands, and InsertDroppedEvents
 * leaves the insertion to ReadControlEvents.
 */
#include "Durnival/ui/editing/ArrangementCommands.h"

namespace {

// The offset counts in host ticks, so the event's time is read in that resolution first. The sum
// is brought into range before it is stored.
void Shift(TBandStrg& event, std::int64_t offset, int ticksPerQuarter) {
    SetHostTime(event, ClampTicks(event.GetTimeAt(ticksPerQuarter) + offset), ticksPerQuarter);
}

TBandStrgList CopiesOf(const FilterState& state, ArrangementEventIds ids) {
    TBandStrgList copies;
    for (const std::size_t index : FindEvents(state, ids)) copies.push_back(state.Current().Events()[index]);
    return copies;
}

/// Each goes behind the events that it ties with.
void Insert(CDurnival& filter, const TBandStrgList& added) {
    // `added` must not be the list being edited, as a container cannot insert a range of its own
    // elements.
    filter.State().Current().Edit(
        [&](TBandStrgList& events) { events.insert(events.end(), added.begin(), added.end()); });
    filter.genHidden();
}

}  // namespace

void SetHostTime(TBandStrg& event, Tick time, int ticksPerQuarter) {
    // The time is set last, so it replaces whatever the event held before and counts in the new
    // resolution.
    event.SetResolution(ticksPerQuarter);
    event.SetTime(time);
}

void SelectArrangement(CDurnival& filter, int track) {
    const ArrangerLock lock;
    // An index out of range leaves the current track as it was.
    if (track >= 0 && track < kTrackCount) filter.State().currentTrack = track;
    filter.genHidden();
}

void InsertNewEvent(CDurnival& filter, Tick time) {
    const ArrangerLock lock;
    filter.State().Current().Insert(TBandStrg::ForChord(time, filter.Host().TicksPerQuarter(), {}));
    filter.genHidden();
}

void InsertEventCopy(CDurnival& filter, std::optional<ArrangementEventId> original) {
    const ArrangerLock lock;
    // The original is passed as a span of one id. Without an original, the parentheses make a list
    // of one default event.
    for (TBandStrg& event : original ? CopiesOf(filter.State(), {&*original, 1}) : TBandStrgList(1)) {
        event.SetResolution(filter.Host().TicksPerQuarter());
        filter.State().Current().Insert(event);
    }
    filter.genHidden();
}

void DeleteEvents(CDurnival& filter, ArrangementEventIds ids) {
    const ArrangerLock lock;
    const std::vector<std::size_t> doomed = FindEvents(filter.State(), ids);
    filter.State().Current().Edit([&](TBandStrgList& events) {
        std::size_t kept = 0;
        for (std::size_t index = 0; index < events.size(); ++index) {
            // With 1 and 3 doomed among five events, 0, 2 and 4 move to places 0, 1 and 2, and the
            // list is cut to three. `kept` never passes `index`, so no event is overwritten before
            // it is read. The search needs `doomed` in ascending order.
            if (!std::ranges::binary_search(doomed, index)) events[kept++] = events[index];
        }
        events.resize(kept);
    });
    filter.genHidden();
}

void MoveEvents(CDurnival& filter, ArrangementEventIds ids, std::int64_t offset) {
    const ArrangerLock lock;
    const int ticksPerQuarter = filter.Host().TicksPerQuarter();
    const std::vector<std::size_t> moved = FindEvents(filter.State(), ids);
    filter.State().Current().Edit([&](TBandStrgList& events) {
        // Shift changes an event in place, so the indices found above stay valid throughout the
        // loop.
        for (const std::size_t index : moved) Shift(events[index], offset, ticksPerQuarter);
    });
    filter.genHidden();
}

void DuplicateEvents(CDurnival& filter, ArrangementEventIds ids, std::int64_t offset) {
    const ArrangerLock lock;
    const int ticksPerQuarter = filter.Host().TicksPerQuarter();
    TBandStrgList copies = CopiesOf(filter.State(), ids);
    for (TBandStrg& copy : copies) Shift(copy, offset, ticksPerQuarter);
    Insert(filter, copies);
}

// Lays the variations of the style at time 0 end to end, in ascending order of id. It answers
// false when there is no such style.
bool InsertStyleTest(CDurnival& filter) {
    const ArrangerLock lock;
    const StyleDat* style = filter.StyleAtTime(0);
    if (!style) return false;
    std::map<int, Tick> lengths;  // of each variation's first track
    for (const auto& track : style->tracks) {
        if (IsVariationId(track->variation)) lengths.emplace(track->variation, track->length);
    }

    const int ticksPerQuarter = filter.Host().TicksPerQuarter();
    TBandStrgList variations;
    std::int64_t position = 0;
    for (const auto& [id, length] : lengths) {
        // `position` adds up in the style's own ticks and is scaled afresh for each event, so
        // rounding does not build up. Lengths of 1920 and 3840 put the third variation at 5760
        // before scaling.
        const Tick time = ScaleTicks(position, style->timebase, ticksPerQuarter);
        variations.push_back(TBandStrg::ForVariation(time, ticksPerQuarter, id));
        position += length;
    }
    Insert(filter, variations);
    return true;
}

void InsertDroppedEvents(CDurnival& filter, DroppedMidi& dropped) {
    dropped.RescaleEventTimes(HostResolution(filter));
    for (const EventVector* track : dropped.TracksWithEvents(kAllKinds)) {
        // ReadControlEvents gets the whole object, so the track to be read is chosen here
        // beforehand.
        dropped.SetCurrentTrack(track);
        filter.ReadControlEvents(&dropped, false);
    }
}

void ArrangementClipboard::Copy(const CDurnival& filter, ArrangementEventIds ids) {
    const ArrangerLock lock;
    // These are copies that replace the earlier contents, so later edits in the filter leave them
    // alone.
    events_ = Arrangement{CopiesOf(filter.State(), ids)};
}

std::optional<Tick> ArrangementClipboard::FirstTime(const CDurnival& filter) const {
    const ArrangerLock lock;
    if (events_.Events().empty()) return std::nullopt;
    return events_.Events().front().GetTimeAt(filter.Host().TicksPerQuarter());
}

void ArrangementClipboard::Paste(CDurnival& filter, std::int64_t offset) {
    const ArrangerLock lock;
    const int ticksPerQuarter = filter.Host().TicksPerQuarter();
    // The clipboard's own events are shifted, so the next paste starts from where this one landed:
    // with an offset of 960, an event at 960 goes to 1920 and then to 2880.
    events_.Edit([&](TBandStrgList& events) {
        for (TBandStrg& event : events) Shift(event, offset, ticksPerQuarter);
    });
    Insert(filter, events_.Events());
}
