/*
 * Builds arrangement events and defines their order. Each factory fills the fields of its own type
 * and leaves the others as the constructor set them, with all channels open in the mute mask. Less
 * compares musical time first and falls back on a priority by type when two events coincide.
 */
#include "Durnival/data/TBandStrg.h"

#include <array>

namespace {

using enum ArrangementEventType;

// The lower number comes first. The table is indexed by the enum's value without a check, so its
// entries must follow the enum's order.
int SameTimePriority(ArrangementEventType type) {
    constexpr std::array<int, kArrangementEventTypeCount> kPriorities{40, 30, 50, 20, 25, -1};
    return kPriorities[int(type)];
}

}  // namespace

TBandStrg TBandStrg::ForChord(Tick time, int resolution, const ChordRecord& chord) {
    TBandStrg event{time, resolution, Chord};
    event.chord = chord;
    return event;
}

TBandStrg TBandStrg::ForVariation(Tick time, int resolution, int variation) {
    TBandStrg event{time, resolution, Variation};
    event.variation = variation;
    return event;
}

TBandStrg TBandStrg::ForMute(Tick time, int resolution, int muteMask) {
    TBandStrg event{time, resolution, Mute};
    event.muteMask = muteMask;
    return event;
}

TBandStrg TBandStrg::ForStyle(Tick time, int resolution, StyleDat* style) {
    TBandStrg event{time, resolution, StyleChange};
    event.style = style;
    return event;
}

TBandStrg TBandStrg::ForArpeggio(Tick time, int resolution, ArpPreset* preset) {
    TBandStrg event{time, resolution, Arpeggiator};
    event.arpPreset = preset;
    return event;
}

TBandStrg TBandStrg::ForPhrase(Tick time, int resolution, StyleDat* phrase, int variation, PhraseLengthType lengthType,
                               int length) {
    TBandStrg event{time, resolution, Phrase};
    event.phrase = phrase;
    event.phraseVariation = variation;
    event.phraseType = lengthType;
    event.phraseLength = length;
    return event;
}

bool TBandStrg::Less(const TBandStrg& other) const {
    // Cross-multiplied, so that events of different resolutions stand in the order in which they are heard.
    const bool scaled = resolution_ > 0 && other.resolution_ > 0;
    // Tick 960 at resolution 960 and tick 480 at resolution 480 both give 460800, so their types
    // decide. If either resolution is not positive, the raw ticks are compared.
    const std::int64_t own = std::int64_t{time_} * (scaled ? other.resolution_ : 1);
    const std::int64_t others = std::int64_t{other.time_} * (scaled ? resolution_ : 1);
    return own != others ? own < others : SameTimePriority(type) < SameTimePriority(other.type);
}
