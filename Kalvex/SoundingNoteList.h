// The notes that the overlap mode has placed so far, and which channels they occupy when.
#pragma once

#include <array>
#include <optional>

#include "Kalvex/BlockStack.h"
#include "shared/MfxEvent.h"

/// An operation costs as much as there are notes between its time and that of the operation before, so playing on
/// costs the same however much has been played.
class SoundingNoteList {
public:
    /// The lowest channel on which no note sounds at `time`. A note's first and last tick both count.
    std::optional<int> FreeChannel(Tick time);

    void Remember(const MfxEvent& note);

    /// Forgets the notes that start in [from, thru], a range that is being played again.
    void Forget(Tick from, Tick thru);

    void Clear();

private:
    struct SplitEvent {
        Tick start;
        Tick end;
        Tick reach;  ///< while in `past_`: the latest end of this note and all before it
    };

    /// One channel's notes in order of their start, parted at a cursor.
    class Lane {
    public:
        bool SoundsAt(Tick time);
        void Add(Tick start, Tick end);
        void Erase(Tick from, Tick thru);
        void Clear();

    private:
        /// Leaves in `past_` exactly the notes that start at or before `time`.
        void MoveCursor(Tick time);
        void ShiftNotes(Tick time);
        void PushPast(SplitEvent note);

        BlockStack<SplitEvent> past_;
        BlockStack<SplitEvent> future_;  ///< the earliest last
    };

    std::array<Lane, kChannelCount> lanes_;
};
