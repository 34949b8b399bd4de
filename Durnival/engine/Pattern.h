// A style's tracks, prepared for playing. [lock held]
#pragma once

#include <map>
#include <span>

#include "Durnival/data/StyleDat.h"

/// Points into its style, and holds until the libraries' revision changes.
struct Pattern {
    /// An event other than a note, and the stretch of `events` for which its value is the latest of its setting.
    struct Setting {
        std::uint32_t index;
        std::uint32_t replacedAt;  ///< the index of the setting's next event; the number of events for its last
        std::uint32_t firstAt;     ///< the index of the setting's first event
    };

    const StyleTrack* track;
    int trackIndex;
    int timebase;
    std::span<const MfxEvent> events;  ///< those from tick 0 through the track's length; never empty
    std::vector<Setting> settings;     ///< from the last to the first
    std::int64_t reach;                ///< where its last note ends; past the track's length when one is tied over
};

class PatternCache {
public:
    /// The variation's tracks that can play at all, in the style's order. They keep their address until `Clear`.
    std::span<const Pattern> Of(const StyleDat* style, int variation);

    void Clear() { patterns_.clear(); }

private:
    std::map<std::pair<const StyleDat*, int>, std::vector<Pattern>> patterns_;
};
