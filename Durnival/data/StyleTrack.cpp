#include "Durnival/data/StyleTrack.h"

std::array<int, kKeyCount> StyleTrack::CountNotesPerKey() const {
    std::array<int, kKeyCount> counts{};
    for (const MfxEvent& event : events) {
        if (event.IsNote() && event.note.key < kKeyCount) ++counts[event.note.key];
    }
    return counts;
}

void StyleTrack::UpdateAverageKey() {
    std::int64_t sum = 0;
    int notes = 0;
    for (const MfxEvent& event : events) {
        if (!event.IsNote()) continue;
        sum += event.note.key;
        ++notes;
    }
    averageKey = notes > 0 ? int(sum / notes) : 0;
}
