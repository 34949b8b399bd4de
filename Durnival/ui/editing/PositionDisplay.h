// What the page's labels show during playback: the style, chord and variation at the song's estimated position.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Durnival/data/Arrangement.h"
#include "Durnival/engine/PlayTimeBlock.h"

enum PositionKind { kStyleText, kChordText, kVariationText, kPositionKindCount };

struct PositionEntry {
    PositionKind kind;
    std::string text;
    std::int32_t time;

    bool operator==(const PositionEntry&) const = default;
};

/// Made once for each change, so that the display's timer has little to do. It refers to nothing else.
using PositionList = std::vector<PositionEntry>;

/// With times in the host's ticks, for the caller to convert outside the lock. [lock held]
PositionList ListPositions(const TBandStrgList& events, int hostResolution);

/// By `PositionKind`; empty for a kind that has had no entry yet.
using PositionTexts = std::array<std::string, kPositionKindCount>;
PositionTexts TextsAt(const PositionList& list, std::int32_t time);

/// The host does not say where it plays, so the position in milliseconds follows from the system's clock. It wraps at
/// the loop's end, once: the filter announces each pass anew.
std::int32_t AdvancePosition(PlayTimeBlock& play, std::uint32_t tickCount);
