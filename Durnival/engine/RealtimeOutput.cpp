/*
 * Sends generated events to the queue and keeps the note-offs still owed in a table. Jumps and
 * chord changes only bring those ends forward; a later call that has the queue sends them.
 */
#include "Durnival/engine/RealtimeOutput.h"

#include <utility>

namespace {

Tick Difference(Tick a, Tick b) {
    // Widened first, as the difference of two distant ticks may not fit a Tick.
    return ClampTicks(std::int64_t{a} - b);
}

}  // namespace

void RealtimeOutput::Send(IMfxDataQueue& queue, ChannelOutputs& outputs, Tick from, Tick end, Tick lookAhead) {
    for (EventList& events : outputs) {
        if (events.empty()) continue;
        SortEventList(events, KeyOrder::None);  // the notes of one key must reach the table in their order
        OutputMfxEvents(queue, events, Difference(from, lookAhead), &pending_, Difference(end, from));
        maySound_ = true;
    }
}

void RealtimeOutput::EndDueNotes(IMfxDataQueue& queue, Tick from, Tick end, Tick lookAhead) {
    FlushPendingNoteOffs(queue, pending_, Difference(from, lookAhead), end);
}

void RealtimeOutput::EndAllNotes(IMfxDataQueue& queue) {
    pending_.EndAllBy(0);
    FlushPendingNoteOffs(queue, pending_, 0, kLastTick);
    maySound_ = false;
}

void RealtimeOutput::Jump(Tick time) {
    pending_.EndAllBy(time);
    chordTime_ = kLastTick;
}

void RealtimeOutput::ChangeChord(Tick time) {
    pending_.EndAllBy(time);
    pending_.sustainReset = true;
    chordTime_ = time;
}

bool RealtimeOutput::TakeMissedChord(Tick from) {
    // kLastTick stands for no chord. After a chord at 480, a call with 960 gives true and the next
    // one false.
    return std::exchange(chordTime_, kLastTick) < from;
}
