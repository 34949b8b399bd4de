// "Track Split": hands out channels to the recorded events of one block.
#pragma once

#include "Kalvex/SoundingNoteList.h"
#include "Kalvex/SplitSettings.h"
#include "shared/EventList.h"

class TrackSplit {
public:
    struct Block {
        Tick from;
        Tick thru;
        int ticksPerQuarter;
    };

    void Process(const TrackOptions& options, const Block& block, IMfxEventQueue* input, IMfxEventQueue* output);

    /// Playback has stopped.
    void Reset() { sounding_.Clear(); }

private:
    void Split(const TrackOptions& options, const Block& block);
    void PolySplitChannels(NonNoteHandling nonNote);
    void SplitByOverlap(const Block& block);
    void SplitByKey(KeyOrder order, NonNoteHandling nonNote);

    /// Deletes or moves the non-note events, if `nonNote` asks for that.
    void RouteNonNotes(NonNoteHandling nonNote);
    void Duplicate(MfxEvent event, int firstChannel, int endChannel);

    EventList events_;
    EventList duplicates_;
    SoundingNoteList sounding_;
};
