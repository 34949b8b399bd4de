/*
 * Gives live messages new channels. `Route` answers with a mask of channels, so that one message
 * can go out on several or on none. A note-on records its channel in `NoteChannelMap` and the
 * note-off takes it out again; the overlap choice and the duplication of non-note data read from
 * the same map which channels are busy.
 */
#include "Kalvex/LiveSplit.h"

#include <bit>

#include "shared/NoteValues.h"

namespace {

constexpr ChannelMask Only(int channel) {
    return 1 << channel;
}

}  // namespace

void LiveSplit::Process(const LiveSplitOptions& options, int ticksPerQuarter, IMfxDataQueue* input,
                        IMfxDataQueue& output) {
    ForEachInQueue<MfxData>(input, [&](MfxData data) {
        if (!options.enabled) {
            output.Add(&data);
        } else if (data.Kind() == kSystemMessage) {
            // Its low bits are no channel: changing them would turn a clock into a reset.
            if (options.nonNote != NonNoteHandling::Delete && options.mask != 0) output.Add(&data);
        } else {
            // Each turn sends to the lowest channel left and clears its bit: the route 0110 under
            // the mask 0101 leaves 0100, one copy on channel 2.
            for (unsigned left = Route(data, options, ticksPerQuarter) & options.mask; left != 0; left &= left - 1) {
                data.SetChannel(std::countr_zero(left));
                output.Add(&data);
            }
        }
    });
}

ChannelMask LiveSplit::Route(const MfxData& data, const LiveSplitOptions& options, int ticksPerQuarter) {
    if (!data.IsNoteOn() && !data.IsNoteOff()) return RouteNonNote(data, options.nonNote);
    if (data.data1 >= kKeyCount) return Only(data.Channel());

    std::uint8_t& channel = NoteChannelMap[data.data1];
    if (data.IsNoteOff()) {
        const int sounding = std::exchange(channel, kSilent);
        // A note-off whose key has no recorded channel keeps its own.
        return Only(sounding == kSilent ? data.Channel() : sounding);
    }
    channel = options.type == LiveSplitType::Overlap
                  ? LowestFreeChannel()
                  : NextChannelAt(QuantizeTime(data.time, options.quantize, ticksPerQuarter));
    return Only(channel);
}

ChannelMask LiveSplit::RouteNonNote(const MfxData& data, NonNoteHandling handling) const {
    if (handling == NonNoteHandling::Duplicate) return SoundingChannels();
    if (handling == NonNoteHandling::Delete) return 0;
    return Only(FixedChannel(handling).value_or(data.Channel()));
}

int LiveSplit::LowestFreeChannel() const {
    // With channels 0, 1 and 3 sounding the mask is 1011, whose two trailing ones give channel 2.
    // When all are busy, the last is shared.
    return std::min(std::countr_one(SoundingChannels()), kChannelCount - 1);
}

int LiveSplit::NextChannelAt(Tick quantizedTime) {
    // A new time starts over at channel 0. Notes at one time get 0, 1, 2 and so on, and a
    // seventeenth is back at 0.
    const int channel = std::exchange(lastTime_, quantizedTime) == quantizedTime ? nextChannel_ : 0;
    nextChannel_ = (channel + 1) % kChannelCount;
    return channel;
}

ChannelMask LiveSplit::SoundingChannels() const {
    ChannelMask sounding = 0;
    for (const std::uint8_t channel : NoteChannelMap) {
        if (channel != kSilent) sounding |= Only(channel);
    }
    return sounding;
}
