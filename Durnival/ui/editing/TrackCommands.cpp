/*
 * Changes a style's list of tracks as a whole: removes, adds, sorts or renumbers. Deleting asks
 * the user first and takes the lock only afterwards; the others open a `MemberEdit` under the
 * caller's lock.
 */
#include "Durnival/ui/editing/TrackCommands.h"

#include <limits>

#include "platform/Prompts.h"

bool DeleteMarkedTracks(const TrackSelection& selection) {
    if (!selection.style.Get() || !platform::AskYesNo("Do you really want to delete the marked tracks?", "Warning",
                                                      platform::Icon::Question, selection.owner)) {
        return false;
    }
    return selection.Edit([&](StyleDat& style) {
        // Goes by id, not by row, since rows may have moved while the question was open.
        for (const TrackId id : selection.marked) style.RemoveTrack(style.FindTrack(id));
        style.UpdateTrackLengths(TrackLengths::Recompute);
    });
}

void AddNewTrack(StyleDat& style) {
    const MemberEdit edit{style};
    style.AddTrack({.variation = style.kind == StyleKind::Arpeggio ? NextPatternNumber(style) : 0});
}

int NextPatternNumber(const StyleDat& style) {
    // Makes the first number 0 when there are no tracks.
    int highest = -1;
    for (const auto& track : style.tracks) highest = std::max(highest, track->variation);
    // The comparison adds 1 or 0: 4 gives 5, while the highest int stays as it is instead of
    // overflowing.
    return highest + (highest < std::numeric_limits<int>::max());  // a stored file may hold any number
}

bool TrackLessByVariation(const StyleTrack& a, const StyleTrack& b) {
    // The kind decides before the number: 255 >> 8 is 0 and 256 >> 8 is 1, so 255 sorts first.
    const auto kindAndNumber = [](int id) { return std::pair{id >> 8, id % kVariationsPerKind}; };
    return kindAndNumber(a.variation) < kindAndNumber(b.variation);
}

bool TrackLessByName(const StyleTrack& a, const StyleTrack& b) {
    return a.name < b.name;
}

bool TrackLessByMode(const StyleTrack& a, const StyleTrack& b) {
    return a.mode < b.mode;
}

void SortStyleTracks(StyleDat& style, TrackOrder less) {
    const MemberEdit edit{style};
    std::ranges::stable_sort(style.tracks, [&](const auto& a, const auto& b) { return less(*a, *b); });
}

void ConsolidateStyle(StyleDat& style) {
    const MemberEdit edit{style};
    style.RenumberVariations();
}
