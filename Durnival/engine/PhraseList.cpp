/*
 * Lays phrases out in ticks and finds those that overlap a block. Each phrase is linked to the
 * nearest earlier one that ends later, and the search goes backwards along these links past
 * phrases that are over. The search by start needs the phrases added in that order.
 */
#include "Durnival/engine/PhraseList.h"

#include "Durnival/engine/Lengths.h"
#include "shared/DebugLog.h"

void PhraseList::Add(const TBandStrg& event, int ticksPerQuarter, PatternCache& patterns) {
    if (!event.phrase) return;
    const Tick start = event.GetTimeAt(ticksPerQuarter);
    const Tick length = LengthValueToTicks(ticksPerQuarter, event.phrase, start, event.phraseVariation,
                                           event.phraseType, event.phraseLength);
    const Tick end = ClampTicks(std::int64_t{start} + length);

    const int index = int(phrases_.size());
    // After phrases that end at 100 and 40, one that ends at 60 passes over the 40 and links to
    // the 100.
    int longer = index - 1;
    while (longer >= 0 && phrases_[longer].end <= end) longer = phrases_[longer].outlastedBy;
    phrases_.push_back({index, start, end, event, patterns.Of(event.phrase, event.phraseVariation), longer});
}

std::span<const Phrase* const> PhraseList::Overlapping(Tick from, Tick thru) {
    found_.clear();
    int index = int(std::ranges::upper_bound(phrases_, thru, {}, &Phrase::start) - phrases_.begin()) - 1;
    while (index >= 0) {
        const Phrase& phrase = phrases_[index];
        DEBUG_LOG("   checking Phrase: %d '%s'  start=%d(<%d)  end=%d(>%d)", index, phrase.event.phrase->name.c_str(),
                  phrase.start, thru, phrase.end, from);
        if (phrase.end > from) found_.push_back(&phrase);
        // Phrases between this one and its link end no later than it does, so once it is over they
        // are too.
        index = phrase.end > from ? index - 1 : phrase.outlastedBy;
    }
    std::ranges::reverse(found_);
    return found_;
}
