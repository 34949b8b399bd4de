// The commands that add, delete and reorder a style's tracks.
#pragma once

#include "Durnival/ui/editing/StyleEdit.h"

/// What a command works on. While one of its boxes is open, another page may delete the style or any of the tracks.
struct TrackSelection {
    Watched<StyleDat> style;
    std::vector<TrackId> marked;  ///< in the order of their rows
    HWND owner = nullptr;         ///< of the boxes

    bool Edit(const StyleChange& change) const { return EditStyle(style, change); }
};

/// Asks first. True when the style has changed. [no lock held]
bool DeleteMarkedTracks(const TrackSelection& selection);

/// With the defaults; in an arpeggio pattern it starts a pattern of its own. [this and all that follow: lock held]
void AddNewTrack(StyleDat& style);

/// The number after the highest that a track has.
int NextPatternNumber(const StyleDat& style);

using TrackOrder = bool (*)(const StyleTrack& a, const StyleTrack& b);
bool TrackLessByVariation(const StyleTrack& a, const StyleTrack& b);
bool TrackLessByName(const StyleTrack& a, const StyleTrack& b);
bool TrackLessByMode(const StyleTrack& a, const StyleTrack& b);

/// Tracks that tie keep their order.
void SortStyleTracks(StyleDat& style, TrackOrder less);

/// Closes the gaps in the variation numbers.
void ConsolidateStyle(StyleDat& style);
