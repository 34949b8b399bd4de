/*
 * Moves the events of one recorded block to new channels, in one of three ways: by position within
 * a chord, by the first free channel, or by key. `Process` reads the block into `events_`, `Split`
 * changes channels there and puts extra copies into `duplicates_`, and both lists are then masked
 * and written. Only `sounding_`, which the overlap mode uses, carries knowledge from one block to
 * the next.
 */
#include "Kalvex/TrackSplit.h"

namespace {

/// Hands out the channels in turn, and the last one again and again.
int TakeChannel(int& next) {
    // Sixteen calls from 0 give 0 to 15, and further calls give 15 again.
    return std::exchange(next, std::min(next + 1, kChannelCount - 1));
}

}  // namespace

void TrackSplit::Process(const TrackOptions& options, const Block& block, IMfxEventQueue* input,
                         IMfxEventQueue* output) {
    // The lists are members and still hold the previous block.
    ClearEventList(events_);
    ClearEventList(duplicates_);
    ReadEventQueue(events_, input);
    if (options.enabled) {
        Split(options, block);
        // The mask applies to the channels handed out, not to those the events came with.
        FilterChannelMask(events_, options.mask);
        FilterChannelMask(duplicates_, options.mask);
    }
    WriteEventQueue(output, events_);
    WriteEventQueue(output, duplicates_);
}

void TrackSplit::Split(const TrackOptions& options, const Block& block) {
    using enum TrackSplitType;
    const bool downwards = options.type == SameTimeDown || options.type == SameNotesDown;
    const KeyOrder order = downwards ? KeyOrder::Descending : KeyOrder::Ascending;

    switch (options.type) {
    case SameTimeDown:
    case SameTimeUp:
        QuantizeEvents(events_, options.quantize, block.ticksPerQuarter);
        // `PolySplitChannels` starts a new chord whenever `sortTime` changes, so events of one
        // time must stand together, in the key order in which they get channels.
        SortEventList(events_, order);
        return PolySplitChannels(options.nonNote);
    case Overlap:
        return SplitByOverlap(block);
    case SameNotesDown:
    case SameNotesUp:
        return SplitByKey(order, options.nonNote);
    }
}

void TrackSplit::PolySplitChannels(NonNoteHandling nonNote) {
    Tick chordTime = -1;
    int nextForNote = 0;
    // Counted apart from the notes, so that key aftertouch within a chord doesn't use up the
    // notes' channels.
    int nextForKeyAft = 0;
    int highest = 0;
    for (EventRef& entry : events_) {
        if (std::exchange(chordTime, entry.sortTime) != entry.sortTime) nextForNote = nextForKeyAft = 0;
        if (entry.event.IsNote()) {
            entry.event.channel = TakeChannel(nextForNote);
            highest = std::max<int>(highest, entry.event.channel);
        } else if (entry.event.HasKey()) {
            entry.event.channel = TakeChannel(nextForKeyAft);
        }
    }

    if (nonNote != NonNoteHandling::Duplicate) return RouteNonNotes(nonNote);
    for (EventRef& entry : events_) {
        if (entry.event.HasKey()) continue;
        entry.event.channel = 0;
        // The original takes channel 0 and copies fill the rest, up to the highest channel a note
        // got in this block. If the largest chord has three notes, the copies go to 1 and 2;
        // without notes there are none.
        Duplicate(entry.event, 1, highest + 1);
    }
}

void TrackSplit::SplitByOverlap(const Block& block) {
    // When a loop plays this range again, its notes from the last pass would still occupy their
    // channels and push the new ones upwards.
    sounding_.Forget(block.from, block.thru);
    for (EventRef& entry : events_) {
        MfxEvent& event = entry.event;
        if (!event.IsNote()) continue;
        // With nothing remembered, notes at 0-480 and 240-720 get channels 0 and 1. One at 480
        // gets 2, since last ticks count; at 481 it would get 0. If no channel is free, the note
        // keeps its own.
        event.channel = sounding_.FreeChannel(event.time).value_or(event.channel);
        sounding_.Remember(event);
    }
}

void TrackSplit::SplitByKey(KeyOrder order, NonNoteHandling nonNote) {
    std::array<bool, 256> used{};  // for any key byte, valid or not
    // Without any key the range stays empty, 256 to -1, and the loop over it doesn't run.
    int lowest = used.size();
    int highest = -1;
    for (const EventRef& entry : events_) {
        if (!entry.event.HasKey()) continue;
        const int key = entry.event.note.key;
        used[key] = true;
        lowest = std::min(lowest, key);
        highest = std::max(highest, key);
    }

    std::array<std::uint8_t, used.size()> channelOf{};
    int next = 0;
    for (int step = 0; step <= highest - lowest; ++step) {
        // Keys 60, 64 and 67 get channels 0, 1 and 2 when ascending, and 2, 1 and 0 when
        // descending.
        const int key = order == KeyOrder::Ascending ? lowest + step : highest - step;
        if (used[key]) channelOf[key] = TakeChannel(next);
    }

    for (EventRef& entry : events_) {
        if (entry.event.HasKey()) {
            entry.event.channel = channelOf[entry.event.note.key];
        } else if (nonNote == NonNoteHandling::Duplicate) {
            entry.keep = false;
            Duplicate(entry.event, 0, next);
        }
    }
    // Does nothing for `Duplicate`, which is neither a fixed channel nor `Delete`.
    RouteNonNotes(nonNote);
}

void TrackSplit::RouteNonNotes(NonNoteHandling nonNote) {
    const std::optional<int> channel = FixedChannel(nonNote);
    for (EventRef& entry : events_) {
        if (entry.event.HasKey()) continue;
        if (channel) entry.event.channel = *channel;
        if (nonNote == NonNoteHandling::Delete) entry.keep = false;
    }
}

// Copies go to a list of their own, because the callers are looping over `events_` and growing it
// would invalidate their references.
void TrackSplit::Duplicate(MfxEvent event, int firstChannel, int endChannel) {
    for (int channel = firstChannel; channel < endChannel; ++channel) {
        event.channel = channel;
        duplicates_.emplace_back(event);
    }
}
