// Listing, naming and copying the variations of a style. [lock held; a change, inside a `MemberEdit`]
#pragma once

#include "Durnival/data/ConversionTables.h"
#include "Durnival/data/StyleDat.h"

/// Ascending. An arpeggio pattern has none, and a phrase style only those of the first kind.
std::vector<int> ListVariations(const StyleDat& style, bool withUnused);
/// "Variation 2: Chorus"
std::string VariationRowText(const StyleDat& style, int id);

/// Knows %v (kind), %n (number), %l and %L (bars), and %D (drums played).
std::string ExpandVariationName(const std::string& pattern, const StyleDat& style, int id,
                                const std::vector<DrumGroupEntry>& drumGroups);

/// Measures the tracks again. Does nothing when a bar would be shorter than a tick.
void SetMeter(StyleDat& style, int numerator, int denominator);

/// Where a copy goes, and what it is called.
struct CopyTarget {
    int variation;
    std::string name;

    bool operator==(const CopyTarget&) const = default;
};

/// The next free number of the source's kind, or else the last.
CopyTarget ProposeVariationCopy(const StyleDat& style, int source);
/// For a track of a phrase style or arpeggio pattern, whose numbers have no kinds.
CopyTarget ProposeTrackCopy(const StyleDat& style, const StyleTrack& track);

/// Appends copies of the source's tracks. A variation that has a name keeps it.
void DuplicateVariation(StyleDat& style, int source, const CopyTarget& target);
/// In a style the name goes to the variation, likewise; otherwise to the new track.
StyleTrack& DuplicateTrack(StyleDat& style, const StyleTrack& track, const CopyTarget& target);
