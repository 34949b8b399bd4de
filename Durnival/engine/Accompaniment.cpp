/*
 * Cuts a range of ticks into passages with the timeline and hands each pattern of a passage to
 * GenAccTrack, which appends to the channel lists. The Placement beside it carries what differs
 * between the two callers: style patterns count from the start of their variation, phrase patterns
 * from the start of their phrase, which also limits them. Ranges arrive with their last tick
 * included and are walked with an exclusive end.
 */
#include "Durnival/engine/Accompaniment.h"

#include "Durnival/engine/TrackPlayer.h"
#include "shared/DebugLog.h"

namespace {

// Turns an inclusive last tick into an exclusive end, so 959 becomes 960. The sum is made in 64
// bits because adding one to the largest Tick would overflow.
Tick TickAfter(Tick time) {
    return ClampTicks(std::int64_t{time} + 1);
}

}  // namespace

void GenAcc(ChannelOutputs& outputs, const Timeline& timeline, const HostContext& host, Tick from, Tick thru,
            bool chordChanged) {
    timeline.ForEachPassage(from, TickAfter(thru), chordChanged, [&](const Passage& passage) {
        const ArrangementState& state = passage.state;
        const Placement placement{.caller = "GenAcc",
                                  .host = host,
                                  .ticksPerQuarter = timeline.TicksPerQuarter(),
                                  .start = state.variationStart,
                                  .once = KindOf(state.variation) == VariationKind::Ending};
        for (const Pattern& pattern : state.patterns) {
            const StyleTrack& track = *pattern.track;
            // Arpeggiator tracks are passed over here. A set bit in the mask means that the
            // channel is heard.
            if (track.mode == TrackMode::Arpeggiator || !HasChannel(state.muteMask, track.channel)) continue;
            GenAccTrack(outputs, passage, pattern, placement);
        }
    });
}

void GenPhrase(ChannelOutputs& outputs, Timeline& timeline, const HostContext& host, Tick from, Tick thru) {
    DEBUG_LOG("CDurnival::GenPhrase    range=%d-%d", from, thru);
    for (const Phrase* phrase : timeline.Phrases().Overlapping(from, thru)) {
        const TBandStrg& event = phrase->event;
        DEBUG_LOG("   playing Phrase: %d '%s'  Var %d  type=%d  len=%d", phrase->index, event.phrase->name.c_str(),
                  event.phraseVariation, int(event.phraseType), event.phraseLength);
        const Placement placement{.caller = "GenPhrase",
                                  .host = host,
                                  .ticksPerQuarter = timeline.TicksPerQuarter(),
                                  .start = phrase->start,
                                  .endLimit = phrase->end};
        // The phrase's end is exclusive already and needs no extra tick: for a phrase that ends at
        // 1920, the range 1900-2019 is walked from 1900 up to 1920.
        const Tick end = std::min(TickAfter(thru), phrase->end);
        timeline.ForEachPassage(std::max(from, phrase->start), end, false, [&](const Passage& passage) {
            for (const Pattern& pattern : phrase->patterns) GenAccTrack(outputs, passage, pattern, placement);
        });
    }
    DEBUG_LOG("CDurnival::GenPhrase  done");
}
