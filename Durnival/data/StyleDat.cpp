#include "Durnival/data/StyleDat.h"

#include <algorithm>

namespace {

std::string NameIn(const StyleNameMap& names, int key) {
    const auto entry = names.find(key);
    return entry != names.end() ? entry->second : std::string{};
}

}  // namespace

std::string StyleDat::GetChannelName(int channel) const {
    return NameIn(channelNames, channel);
}

std::string StyleDat::GetVariationName(int id) const {
    return NameIn(variationNames, id);
}

Tick StyleDat::BarLength() const {
    return ScaleTicks(ScaleTicks(timebase, 1, 4), denominator, numerator);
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
    return *tracks.emplace_back(std::make_unique<StyleTrack>(std::move(track)));
}

int StyleDat::IndexOf(const StyleTrack* track) const {
    const auto found = std::ranges::find(tracks, track, &std::unique_ptr<StyleTrack>::get);
    return found != tracks.end() ? int(found - tracks.begin()) : -1;
}

bool StyleDat::RemoveTrack(const StyleTrack* track) {
    return std::erase_if(tracks, [&](const auto& own) { return own.get() == track; }) > 0;
}
