// An arrangement as the arpeggiator sees it: preset changes and chords, in host ticks and ready for binary search.
#pragma once

#include <optional>
#include <vector>

#include "Durnival/data/ArpPreset.h"
#include "Durnival/data/Arrangement.h"

/// It points at no library member, so nothing dangles when one goes. [lock held]
class ArpTimeline {
public:
    struct PresetChange {
        Tick time;
        std::optional<std::size_t> event;  ///< the index of the arrangement's event that names the preset
        std::uint8_t inputChannel;
    };

    struct ChordChange {
        Tick time;
        ChordRecord chord;
    };

    /// Catches up with the arrangement and the libraries. True when either has changed.
    bool Update(const Arrangement& arrangement, int ticksPerQuarter);

    /// The last change at or before `time`; null when there is none.
    const PresetChange* PresetAt(Tick time) const;
    const ChordChange* ChordAt(Tick time) const;

    /// The time of the first change after `time`; `kLastTick` when there is none.
    Tick NextPreset(Tick time) const;
    Tick NextChord(Tick time) const;

    /// Whether input on this channel is for the arpeggiator. Before the first preset all of it is.
    bool Listens(Tick time, int channel) const;

private:
    struct Source {
        std::uint64_t arrangement;
        std::uint64_t libraries;
        int ticksPerQuarter;

        bool operator==(const Source&) const = default;
    };

    void CarryPresetsForward(const TBandStrgList& events);

    std::optional<Source> source_;
    std::vector<PresetChange> presets_;
    std::vector<ChordChange> chords_;
};
