/*
 * Works on a style's tracks as a whole: their names, lengths and resolution, and the numbering of
 * variations when gaps are closed or styles are joined. A variation id combines a kind with a
 * number within it, and several tracks may carry the same id. `UpdateTrackLengths` gives these one
 * common length, on which `GetPatternLength` relies when it asks only the first. Tracks are owned
 * through unique pointers, so their addresses survive a growing list.
 */
#include "Durnival/data/StyleDat.h"

#include <algorithm>
#include <atomic>
#include <bitset>
#include <cstdio>

#include "shared/Text.h"

namespace {

std::string NameIn(const StyleNameMap& names, int key) {
    const auto entry = names.find(key);
    return entry != names.end() ? entry->second : std::string{};
}

/// For each kind, the variation ids that a style has tracks for, or has none for, in ascending order.
using IdsByKind = std::array<std::vector<int>, kVariationKindCount>;

IdsByKind ListIds(const StyleDat& style, bool withTracks) {
    std::bitset<kVariationIdCount> used;
    for (const auto& track : style.tracks) {
        if (IsVariationId(track->variation)) used.set(track->variation);
    }
    IdsByKind ids;
    for (int id = 0; id < kVariationIdCount; ++id) {
        if (used[id] == withTracks) ids[int(KindOf(id))].push_back(id);
    }
    return ids;
}

/// A variation's number says which of its kind's free ids it gets.
int FreeIdFor(int id, const IdsByKind& freeIds) {
    const std::vector<int>& ids = freeIds[int(KindOf(id))];
    // With numbers 2 and 3 free in a kind, an appended 0 gets 2, a 1 gets 3, and a 2 throws.
    // Different ids get different free ones, so variations do not merge.
    if (!IsVariationId(id) || NumberOf(id) >= std::ssize(ids)) throw std::out_of_range{"invalid vector<T> subscript"};
    return ids[NumberOf(id)];
}

}  // namespace

std::string StyleDat::GetChannelName(int channel) const {
    return NameIn(channelNames, channel);
}

std::string StyleDat::GetVariationName(int id) const {
    return NameIn(variationNames, id);
}

void StyleDat::NameUnnamedChannels() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (channelNames[channel].empty()) channelNames[channel] = Format("Channel %d", channel + 1);
    }
}

Tick StyleDat::BarLength() const {
    // 480 ticks to a quarter make 1920 to a whole note, of which 6/8 takes 1440.
    return ScaleTicks(ScaleTicks(timebase, 1, 4), denominator, numerator);
}

Tick StyleDat::MeasureTrack(const StyleTrack& track) const {
    Tick end = 0;
    for (const MfxEvent& event : track.events) end = std::max(end, EndOf(event));
    // The minimum of 1 keeps the division below defined, and 64 bits keep the sum from
    // overflowing. The end is rounded up to whole bars: with a bar of 1920, 1921 gives 3840, while
    // 1920 and 0 stay.
    const std::int64_t bar = std::max(BarLength(), 1);
    return ClampTicks((end + bar - 1) / bar * bar);
}

const StyleTrack* StyleDat::FirstTrackOf(int id) const {
    const auto track = std::ranges::find(tracks, id, &StyleTrack::variation);
    return track != tracks.end() ? track->get() : nullptr;
}

Tick StyleDat::GetPatternLength(int id) const {
    const StyleTrack* track = FirstTrackOf(id);
    return track ? track->length : BarLength();
}

StyleTrack& StyleDat::AddTrack(StyleTrack track) {
    // One counter serves all styles, so ids do not clash when tracks move between them. It is
    // raised before use, so the first id is 1.
    static std::atomic<std::uint32_t> lastId;
    track.id = TrackId{++lastId};
    return *tracks.emplace_back(std::make_unique<StyleTrack>(std::move(track)));
}

int StyleDat::IndexOf(const StyleTrack* track) const {
    const auto found = std::ranges::find(tracks, track, &std::unique_ptr<StyleTrack>::get);
    return found != tracks.end() ? int(found - tracks.begin()) : -1;
}

StyleTrack* StyleDat::FindTrack(TrackId id) const {
    const auto found = std::ranges::find(tracks, id, &StyleTrack::id);
    return found != tracks.end() ? found->get() : nullptr;
}

bool StyleDat::RemoveTrack(const StyleTrack* track) {
    return std::erase_if(tracks, [&](const auto& own) { return own.get() == track; }) > 0;
}

void StyleDat::UpdateTrackLengths(TrackLengths lengths) {
    // Two passes, since the longest track of a variation may come last: 1920 and 3840 both become
    // 3840. A track without a valid id keeps its own length.
    std::array<Tick, kVariationIdCount> longest{};
    for (const auto& track : tracks) {
        if (lengths == TrackLengths::Recompute) track->length = MeasureTrack(*track);
        if (const int id = track->variation; IsVariationId(id)) longest[id] = std::max(longest[id], track->length);
    }
    for (const auto& track : tracks) {
        if (IsVariationId(track->variation)) track->length = longest[track->variation];
        if (track->channel < kChannelCount) channelUsed[track->channel] = true;
    }
}

void StyleDat::SetResolution(int newTimebase) {
    for (const auto& track : tracks) RescaleEvents(track->events, timebase, newTimebase);
}

void StyleDat::RenumberVariations() {
    // Taken before any id changes, so the ranks hold during the loop. An id's place in the
    // ascending list is its new number: 0, 2 and 5 become 0, 1 and 2.
    const IdsByKind usedIds = ListIds(*this, true);
    for (const auto& track : tracks) {
        int& id = track->variation;
        if (!IsVariationId(id)) continue;
        const std::vector<int>& ids = usedIds[int(KindOf(id))];
        id = VariationId(KindOf(id), int(std::ranges::lower_bound(ids, id) - ids.begin()));
    }
}

void StyleDat::AppendTracks(StyleDat& other) {
    // Whatever can fail comes first.
    const IdsByKind freeIds = ListIds(*this, false);
    // Run only for the exception, which has to come before either style is touched.
    for (const auto& track : other.tracks) FreeIdFor(track->variation, freeIds);
    StyleNameMap names = variationNames;
    for (const auto& [id, text] : other.variationNames) {
        if (IsVariationId(id) && !text.empty()) names[FreeIdFor(id, freeIds)] = text;
    }
    // With the room reserved, the `push_back` below cannot fail half way through the move.
    tracks.reserve(tracks.size() + other.tracks.size());

    variationNames = std::move(names);
    other.SetResolution(timebase);
    for (auto& track : other.tracks) {
        // `freeIds` still describes the style before the append, so this gives the ids tested
        // above and keeps a variation's tracks together.
        const int id = FreeIdFor(track->variation, freeIds);
        std::printf("Map Var: %d -> %d\n", track->variation, id);
        track->variation = id;
        tracks.push_back(std::move(track));
    }
    other.tracks.clear();
    UpdateTrackLengths(TrackLengths::Recompute);
}

void StyleDat::PrepareTracks() {
    for (const auto& track : tracks) track->ApplySustainPedal();
}

void StyleDat::AddMissingControllers() {
    for (const auto& track : tracks) track->AddMissingControllers();
}
