// Events as raw messages for a host's live output. Times count from the start of the block that is being answered.
#pragma once

#include <array>

#include "shared/EventList.h"

/// The note-offs that lay beyond the block of their note-ons, and are still owed. It has no lock.
struct PendingNoteOffTable {
    struct Entry {
        bool pending = false;
        std::uint8_t releaseVelocity = 0;
        Tick end = 0;  ///< in the song
    };

    /// Brings forward those that would come later.
    void EndAllBy(Tick time);

    std::array<std::array<Entry, kKeyCount>, kChannelCount> entries;
    bool sustainReset = false;  ///< the next flush also lifts the pedal on every channel
};

void outputMfxData2Queue(IMfxDataQueue& queue, Tick time, int status, int channel, int data1, int data2);

/// Sends active sensing, then the kept channel events. With a table, a note that ends `deferralLimit` ticks into the
/// block or later leaves its note-off there.
void OutputMfxEvents(IMfxDataQueue& queue, const EventList& list, Tick blockStart,
                     PendingNoteOffTable* pending = nullptr, Tick deferralLimit = 0);

/// Sends active sensing, then the note-offs that are due at the song's tick `limit`.
void FlushPendingNoteOffs(IMfxDataQueue& queue, PendingNoteOffTable& pending, Tick blockStart, Tick limit);
