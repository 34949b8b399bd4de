/*
 * Flattens an arrangement into a list of finished texts, then picks from it the latest text of
 * each kind for a given time. A separate clock calculation supplies the position. The list and the
 * time asked for must use the same unit.
 */
#include "Durnival/ui/editing/PositionDisplay.h"

#include "Durnival/data/Chords.h"
#include "Durnival/data/StyleLibrary.h"
#include "shared/Text.h"

namespace {

std::string VariationText(int id, const StyleDat* style) {
    constexpr std::size_t kLongest = 199;
    std::string text = Format("%s %d", KindName(id), NumberOf(id) + 1);
    if (const std::string name = style ? style->GetVariationName(id) : ""; !name.empty()) text += " - " + name;
    return text.substr(0, kLongest);
}

}  // namespace

PositionList ListPositions(const TBandStrgList& events, int hostResolution) {
    PositionList list;
    // Names variations that come before the first style change.
    const StyleDat* style = getStyle(0);
    for (const TBandStrg& event : events) {
        const Tick time = event.GetTimeAt(hostResolution);
        switch (event.type) {
        case ArrangementEventType::StyleChange:
            style = event.style;
            // A change to no style adds no entry, so the earlier style text stays, while later
            // variations show only their kind and number.
            if (style) list.push_back({kStyleText, style->name, time});
            break;
        case ArrangementEventType::Chord:
            list.push_back({kChordText, ChordName(event.chord), time});
            break;
        case ArrangementEventType::Variation:
            list.push_back({kVariationText, VariationText(event.variation, style), time});
            break;
        default:
            break;
        }
    }
    return list;
}

PositionTexts TextsAt(const PositionList& list, std::int32_t time) {
    // Views into the list, so that only the winning texts are copied.
    std::array<std::string_view, kPositionKindCount> last;
    for (const PositionEntry& entry : list) {
        // Relies on entries in ascending time; an entry at exactly `time` counts.
        if (entry.time > time) break;
        last[entry.kind] = entry.text;
    }
    PositionTexts texts;
    std::ranges::copy(last, texts.begin());
    return texts;
}

std::int32_t AdvancePosition(PlayTimeBlock& play, std::uint32_t tickCount) {
    if (play.loopEndMsecs >= 0 && play.MsecsAt(tickCount) >= play.loopEndMsecs) {
        // With a loop from 2000 to 6000, the start moves on by 4000. Setting both ends to -1 then
        // keeps this branch from running again until a new loop is set.
        play.startTickCount += std::uint32_t(play.loopEndMsecs) - play.loopStartMsecs;
        play.loopStartMsecs = play.loopEndMsecs = -1;
    }
    return play.MsecsAt(tickCount);
}
