/*
 * Turns the keys held on a keyboard into a chord once no key has been pressed for a moment, and
 * finds, keeps or removes the live chords of an arrangement.
 */
#include "Durnival/engine/LiveChords.h"

#include <utility>

#include "Durnival/data/Chords.h"

void LiveChordKeys::Press(int key, std::uint32_t tickCount) {
    held_.set(key);
    lastPress_ = tickCount;
}

std::optional<LiveChordKeys::Played> LiveChordKeys::TakeSettled(std::uint32_t tickCount) {
    // The unsigned difference stays right when the tick count wraps. After a press at 1000, 1030
    // is still too early and 1031 has settled.
    if (!lastPress_ || tickCount - *lastPress_ <= kSettleMsecs) return std::nullopt;
    return Played{RecogniseChord(held_), *std::exchange(lastPress_, std::nullopt)};
}

bool HasLiveChords(const Arrangement& arrangement) {
    return std::ranges::any_of(arrangement.Events(), &TBandStrg::IsLive);
}

void KeepLiveChords(Arrangement& arrangement) {
    arrangement.Edit([](TBandStrgList& events) {
        for (TBandStrg& event : events) event.SetLive(false);
    });
}

void DeleteLiveChords(Arrangement& arrangement) {
    arrangement.EraseIf([](const TBandStrg& event) { return event.IsLive(); });
}
