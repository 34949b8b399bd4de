// An arrangement's phrases in the host's ticks. [lock held]
#pragma once

#include "Durnival/data/TBandStrg.h"
#include "Durnival/engine/Pattern.h"

/// Plays in the ticks [start, end).
struct Phrase {
    int index;  ///< among the arrangement's phrases
    Tick start;
    Tick end;
    TBandStrg event;
    std::span<const Pattern> patterns;
    int outlastedBy;  ///< the nearest phrase before it that ends later, or -1
};

/// Finds the phrases of a block without looking at all that came before.
class PhraseList {
public:
    /// In the order of their starts.
    void Add(const TBandStrg& event, int ticksPerQuarter, PatternCache& patterns);
    void Clear() { phrases_.clear(); }

    /// Those that play in the ticks [from, thru], in their order. The answer holds until the next call.
    std::span<const Phrase* const> Overlapping(Tick from, Tick thru);

private:
    std::vector<Phrase> phrases_;
    std::vector<const Phrase*> found_;
};
