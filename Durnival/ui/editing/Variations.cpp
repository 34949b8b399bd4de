/*
 * Lists, names and copies variations, and changes the meter of a style. Copying takes two steps: a
 * Propose function suggests a free number and a name, and the matching Duplicate function carries
 * out a target, which need not be the one proposed. Both ways of copying go through AddCopy, and a
 * style's variation names through NameUnlessNamed. The functions take no lock of their own.
 */
#include "Durnival/ui/editing/Variations.h"

#include <algorithm>

#include "Durnival/ui/editing/NamePattern.h"
#include "shared/Text.h"

namespace {

// The highest id that ProposeTrackCopy offers. A track numbered 5000 gets 2048 too, whether or not
// that is free.
constexpr int kLastProposedPattern = 2048;

/// By `VariationKind`, between the number and the name.
constexpr std::array<const char*, kVariationKindCount> kRowGaps{" ", "      ", "     ", "    "};

/// `last` when none before it is free.
int FreeVariationAfter(const StyleDat& style, int source, int last) {
    // Starts just behind the source but never beyond `last`. With `last` 7, source 3 and 4 taken,
    // the result is 5; source 7 gives 7. Taking the minimum first also keeps the addition from
    // overflowing.
    int id = std::min(source, last - 1) + 1;
    while (id < last && style.HasVariation(id)) ++id;
    return id;
}

const StyleTrack* FirstDrumTrack(const StyleDat& style, int id) {
    for (const auto& track : style.tracks) {
        if (track->variation == id && track->mode == TrackMode::Drum) return track.get();
    }
    return nullptr;
}

// Takes the track by value, so the copy is complete before the style's list grows.
StyleTrack& AddCopy(StyleDat& style, StyleTrack track, int variation) {
    track.variation = variation;
    return style.AddTrack(std::move(track));
}

void NameUnlessNamed(StyleDat& style, const CopyTarget& target) {
    if (std::string& name = style.variationNames[target.variation]; name.empty()) name = target.name;
}

}  // namespace

std::vector<int> ListVariations(const StyleDat& style, bool withUnused) {
    if (style.kind == StyleKind::Arpeggio) return {};
    std::vector<int> ids;
    // The ids of the first kind come first, so a smaller limit is enough for a phrase style.
    for (int id = 0; id < (style.kind == StyleKind::Phrase ? kVariationsPerKind : kVariationIdCount); ++id) {
        if (withUnused || style.HasVariation(id)) ids.push_back(id);
    }
    return ids;
}

std::string VariationRowText(const StyleDat& style, int id) {
    // Kept in a variable because Format receives a pointer into it. The id must be valid, since
    // its kind indexes kRowGaps.
    const std::string name = style.GetVariationName(id);
    return Format("%s %d:%s%s", KindName(id), NumberOf(id) + 1, kRowGaps[int(KindOf(id))],
                  name.empty() ? "(none set)" : name.c_str());
}

std::string ExpandVariationName(const std::string& pattern, const StyleDat& style, int id,
                                const std::vector<DrumGroupEntry>& drumGroups) {
    // Whole bars, so a pattern shorter than one bar gives 0, which "%l" prints as "0" and "%L" as
    // "1 bar".
    const int bars = style.GetPatternLength(id) / style.BarLength();
    const StyleTrack* drums = FirstDrumTrack(style, id);
    return ExpandPattern(pattern, {
                                      {"%v", KindName(id)},
                                      {"%n", std::to_string(NumberOf(id) + 1)},
                                      {"%l", std::to_string(bars)},
                                      {"%L", bars < 2 ? "1 bar" : Format("%d bars", bars)},
                                      {"%D", drums ? PlayedDrumGroups(*drums, drumGroups) : "", drums != nullptr},
                                  });
}

void SetMeter(StyleDat& style, int numerator, int denominator) {
    // The new meter is tried on a scratch style with the same timebase, so an unusable one never
    // reaches the real style.
    const StyleDat trial{.numerator = numerator, .denominator = denominator, .timebase = style.timebase};
    if (!trial.HasUsableMeter()) return;
    style.numerator = numerator;
    style.denominator = denominator;
    // Needs both halves of the meter in place.
    style.UpdateTrackLengths(TrackLengths::Recompute);
}

CopyTarget ProposeVariationCopy(const StyleDat& style, int source) {
    const VariationKind kind = KindOf(source);
    return {FreeVariationAfter(style, VariationId(kind, NumberOf(source)), VariationId(kind, kVariationsPerKind - 1)),
            Format("Copy of %s %d", KindName(source), NumberOf(source) + 1)};
}

CopyTarget ProposeTrackCopy(const StyleDat& style, const StyleTrack& track) {
    return {
        FreeVariationAfter(style, track.variation, kLastProposedPattern),
        style.kind == StyleKind::Phrase ? Format("Copy of variation %d", track.variation) : "Copy of " + track.name};
}

void DuplicateVariation(StyleDat& style, int source, const CopyTarget& target) {
    // By index: the list grows meanwhile.
    for (std::size_t index = 0, count = style.tracks.size(); index < count; ++index) {
        if (style.tracks[index]->variation == source) AddCopy(style, *style.tracks[index], target.variation);
    }
    // Also runs when the source has no tracks, so the target can get a name without any copy.
    NameUnlessNamed(style, target);
}

StyleTrack& DuplicateTrack(StyleDat& style, const StyleTrack& track, const CopyTarget& target) {
    StyleTrack& copy = AddCopy(style, track, target.variation);
    // Only a style keeps names per variation here; otherwise the copied track itself is renamed.
    if (style.kind == StyleKind::Style) {
        NameUnlessNamed(style, target);
    } else {
        copy.name = target.name;
    }
    return copy;
}
