// The way out for music that is generated on the live path, just before it is due. [input thread, lock held]
#pragma once

#include "Durnival/engine/ChannelOutputs.h"
#include "shared/MidiOutput.h"

/// Every note that it starts it also ends: in its time, or as soon as the song leaves that time behind.
class RealtimeOutput {
public:
    /// Sends the events of the ticks [from, end), which the host hears `lookAhead` ticks from now.
    void Send(IMfxDataQueue& queue, ChannelOutputs& outputs, Tick from, Tick end, Tick lookAhead);

    /// Sends the note-offs that are due by `end`.
    void EndDueNotes(IMfxDataQueue& queue, Tick from, Tick end, Tick lookAhead);
    void EndAllNotes(IMfxDataQueue& queue);

    /// Whether anything has been sent since `EndAllNotes`.
    bool MaySound() const { return maySound_; }

    /// The song goes on from `time`, and may never reach the ends of the notes that sound.
    void Jump(Tick time);

    /// A chord played live takes over from the notes that sound.
    void ChangeChord(Tick time);

    /// Once for each such chord: whether it lies in what had been sent before `from` already.
    bool TakeMissedChord(Tick from);

private:
    PendingNoteOffTable pending_;
    bool maySound_ = false;
    Tick chordTime_ = kLastTick;
};
