// What the user is asked before a variation or a track is copied. Each answers nothing when the user cancels, or when
// what was to be copied has gone. [user-interface thread, no lock held]
#pragma once

#include <optional>

#include "Durnival/data/StyleLibrary.h"
#include "Durnival/ui/editing/Variations.h"

/// The answer to a question that may be asked for each of several variations.
struct VariationCopyAnswer {
    CopyTarget target;
    bool skipped = false;  ///< the target is in use, and the user would rather go on with the next
};

std::optional<VariationCopyAnswer> AskVariationCopy(const Watched<StyleDat>& style, int source, HWND owner);
std::optional<CopyTarget> AskTrackCopy(const Watched<StyleDat>& style, TrackId track, HWND owner);
