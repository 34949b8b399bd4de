/*
 * Keeps two lists taken from the arrangement, preset changes and chords, both sorted by host tick.
 * Update rebuilds them when the arrangement, the libraries or the resolution differ from the last
 * time. The other public methods only search them, so Update has to run first.
 */
#include "Durnival/engine/arpeggio/ArpTimeline.h"

#include <algorithm>

#include "Durnival/data/StyleLibrary.h"

namespace {

template <class Change>
const Change* LastUpTo(const std::vector<Change>& changes, Tick time) {
    // With changes at 0 and 960, tick 959 finds the first and tick 960 the second. Of several at
    // one tick, the last is found.
    const auto next = std::ranges::upper_bound(changes, time, {}, &Change::time);
    return next != changes.begin() ? &next[-1] : nullptr;
}

template <class Change>
Tick FirstAfter(const std::vector<Change>& changes, Tick time) {
    const auto next = std::ranges::upper_bound(changes, time, {}, &Change::time);
    return next != changes.end() ? next->time : kLastTick;
}

/// Events of different resolutions may change places once they are in host ticks.
template <class Change>
void SortByTime(std::vector<Change>& changes) {
    if (!std::ranges::is_sorted(changes, {}, &Change::time)) std::ranges::stable_sort(changes, {}, &Change::time);
}

}  // namespace

bool ArpTimeline::Update(const Arrangement& arrangement, int ticksPerQuarter) {
    const Source source{arrangement.Revision(), Libraries().revision, ticksPerQuarter};
    if (source_ == source) return false;

    presets_.clear();
    chords_.clear();
    const TBandStrgList& events = arrangement.Events();
    for (std::size_t index = 0; index < events.size(); ++index) {
        const TBandStrg& event = events[index];
        const Tick time = event.GetTimeAt(ticksPerQuarter);
        // The index is good only for as long as the arrangement's events stay as they are; a new
        // revision brings a rebuild.
        if (event.type == ArrangementEventType::Arpeggiator) presets_.push_back({time, index});
        if (event.type == ArrangementEventType::Chord) chords_.push_back({time, event.chord});
    }
    // Both later steps rely on this order: unique removes only neighbours, and carrying forward
    // inherits from the change before.
    SortByTime(presets_);
    SortByTime(chords_);
    // Of two chords at one tick the accompaniment plays the first, and the arpeggio must not clash with it.
    chords_.erase(std::ranges::unique(chords_, {}, &ChordChange::time).begin(), chords_.end());
    CarryPresetsForward(events);
    source_ = source;
    return true;
}

// An event without a preset restarts the one before it, and a preset without a pattern leaves the input channel alone.
void ArpTimeline::CarryPresetsForward(const TBandStrgList& events) {
    std::optional<std::size_t> event;
    std::uint8_t inputChannel = ArpPreset::kAnyChannel;
    for (PresetChange& change : presets_) {
        if (const ArpPreset* preset = events[*change.event].arpPreset) {
            event = change.event;
            if (preset->pattern) inputChannel = preset->inputChannel;
        }
        // A preset at index 3 followed by an empty event at index 5 leaves both changes naming 3,
        // yet the second keeps its own time, by which Arpeggiator knows to restart. Before the
        // first preset this stays empty.
        change.event = event;
        change.inputChannel = inputChannel;
    }
}

const ArpTimeline::PresetChange* ArpTimeline::PresetAt(Tick time) const {
    return LastUpTo(presets_, time);
}

const ArpTimeline::ChordChange* ArpTimeline::ChordAt(Tick time) const {
    return LastUpTo(chords_, time);
}

Tick ArpTimeline::NextPreset(Tick time) const {
    return FirstAfter(presets_, time);
}

Tick ArpTimeline::NextChord(Tick time) const {
    return FirstAfter(chords_, time);
}

bool ArpTimeline::Listens(Tick time, int channel) const {
    const PresetChange* change = PresetAt(time);
    return !change || change->inputChannel == ArpPreset::kAnyChannel || change->inputChannel == channel;
}
