// "Live Split": hands out a channel to each note as it is played, and sends its note-off after it. Never allocates.
#pragma once

#include <array>

#include "Kalvex/SplitSettings.h"
#include "shared/MfxInterfaces.h"

class LiveSplit {
public:
    LiveSplit() { NoteChannelMap.fill(kSilent); }

    void Process(const LiveSplitOptions& options, int ticksPerQuarter, IMfxDataQueue* input, IMfxDataQueue& output);

private:
    static constexpr std::uint8_t kSilent = 0xFF;

    /// The channels on which a channel message goes out.
    ChannelMask Route(const MfxData& data, const LiveSplitOptions& options, int ticksPerQuarter);
    ChannelMask RouteNonNote(const MfxData& data, NonNoteHandling handling) const;
    int LowestFreeChannel() const;
    int NextChannelAt(Tick quantizedTime);
    ChannelMask SoundingChannels() const;

    std::array<std::uint8_t, kKeyCount> NoteChannelMap;  ///< where each sounding key went
    Tick lastTime_ = -1;
    int nextChannel_ = 0;
};
