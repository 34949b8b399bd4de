/*
 * Passes events both ways between a filter's shared tracks and the process-wide arrangements in
 * `Libraries()`. Both directions use the same test, which lets through only visible events whose
 * type is set in the mask of that shared arrangement.
 */
#include "Durnival/data/SharedArrangements.h"

#include <iterator>

#include "Durnival/data/StyleLibrary.h"

namespace {

bool Selects(int track, int sharedIndex) {
    // Shared index 0 is track 16. A track from 0 to 15 matches no index, so the callers then do
    // nothing.
    return track < 0 || track == kLocalTrackCount + sharedIndex;
}

bool IsShared(const TBandStrg& event, int sharedIndex) {
    // Bit n of the mask stands for event type n: a mask of 5 shares types 0 and 2.
    return Libraries().SharedArrangementMask[sharedIndex] >> int(event.type) & 1;
}

void AppendShared(const Arrangement& source, int sharedIndex, TBandStrgList& events) {
    std::ranges::copy_if(source.Events(), std::back_inserter(events),
                         [&](const TBandStrg& event) { return IsShared(event, sharedIndex) && !event.IsHidden(); });
}

}  // namespace

void PublishSharedArrangement(const FilterState& state, int track) {
    for (int n = 0; n < kSharedTrackCount; ++n) {
        if (!Selects(track, n)) continue;
        TBandStrgList events;
        AppendShared(state.arrangements[kLocalTrackCount + n], n, events);
        Libraries().SharedArrangements[n] = Arrangement{std::move(events)};
    }
}

void FetchSharedArrangement(FilterState& state, int track) {
    for (int n = 0; n < kSharedTrackCount; ++n) {
        if (!Selects(track, n)) continue;
        state.arrangements[kLocalTrackCount + n].Edit([&](TBandStrgList& events) {
            // Erasing comes first; after the append it would remove the events just fetched as
            // well.
            std::erase_if(events, [&](const TBandStrg& event) { return IsShared(event, n); });
            AppendShared(Libraries().SharedArrangements[n], n, events);
        });
    }
}
