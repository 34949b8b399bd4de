// Chords played on the keyboard while the song runs. [lock held]
#pragma once

#include <bitset>
#include <optional>

#include "Durnival/data/Arrangement.h"

/// The fingers of a chord do not land at once: it counts when no further key has come for a moment.
class LiveChordKeys {
public:
    static constexpr int kSettleMsecs = 30;

    struct Played {
        ChordRecord chord;
        std::uint32_t tickCount;  ///< of its last key
    };

    void Press(int key, std::uint32_t tickCount);
    void Release(int key) { held_.reset(key); }

    /// The chord of the keys that are down, once for each time that they have settled.
    std::optional<Played> TakeSettled(std::uint32_t tickCount);

private:
    std::bitset<kKeyCount> held_;
    std::optional<std::uint32_t> lastPress_;
};

bool HasLiveChords(const Arrangement& arrangement);

/// Makes them ordinary chords.
void KeepLiveChords(Arrangement& arrangement);
void DeleteLiveChords(Arrangement& arrangement);
