/*
 * Picks the tracks of a style's variation that can play and works out for each which events count,
 * how long each value other than a note stays the latest, and where the last note ends. The cache
 * does this once for a style and variation and hands out the stored result until it is cleared.
 * The patterns point into the style, which must stay in place that long.
 */
#include "Durnival/engine/Pattern.h"

#include "shared/EventCleanUp.h"

namespace {

std::span<const MfxEvent> EventsWithinLength(const StyleTrack& track) {
    const auto firstFrom = [&](Tick time) {
        return std::ranges::partition_point(track.events, [&](const MfxEvent& event) { return event.time < time; });
    };
    if (track.length < 1) return {};
    // The wheel's return or the pedal's release often lies on the closing bar line.
    const auto closes = [&](const MfxEvent& event) { return event.time == track.length; };
    // Both searches need the events sorted by time. With a length of 1920, the events from 0
    // through 1920 are kept.
    return {firstFrom(0), std::find_if_not(firstFrom(track.length), track.events.end(), closes)};
}

std::vector<Pattern::Setting> IndexSettings(std::span<const MfxEvent> events) {
    const auto count = std::uint32_t(events.size());
    std::vector<Pattern::Setting> settings;
    std::map<std::uint32_t, std::uint32_t> earliest;
    // Going backwards, the map holds the next later event of each setting. If events 1 and 4 of 6
    // share a setting, this adds {4, 6}, then {1, 4}, and leaves 1 in the map as the first.
    for (std::uint32_t index = count; index-- > 0;) {
        if (events[index].IsNote()) continue;
        std::uint32_t& next = earliest.try_emplace(SettingOf(events[index]), count).first->second;
        settings.push_back({index, std::exchange(next, index)});
    }
    for (Pattern::Setting& setting : settings) setting.firstAt = earliest[SettingOf(events[setting.index])];
    return settings;
}

std::int64_t ReachOf(const StyleTrack& track, std::span<const MfxEvent> events) {
    std::int64_t reach = 0;
    for (const MfxEvent& event : events) {
        if (!event.IsNote() || event.time >= track.length) continue;
        // A duration above kLastTick marks an open note, which reaches just to the track's end.
        const bool open = event.note.duration > std::uint32_t{kLastTick};
        reach = std::max(reach, open ? track.length : std::int64_t{event.time} + event.note.duration);
    }
    return reach;
}

std::vector<Pattern> Prepare(const StyleDat& style, int variation) {
    std::vector<Pattern> patterns;
    for (int index = 0; index < std::ssize(style.tracks); ++index) {
        const StyleTrack& track = *style.tracks[index];
        if (track.variation != variation || track.channel >= kChannelCount) continue;
        const auto events = EventsWithinLength(track);
        if (events.empty()) continue;
        patterns.push_back({&track, index, style.timebase, events, IndexSettings(events), ReachOf(track, events)});
    }
    return patterns;
}

}  // namespace

std::span<const Pattern> PatternCache::Of(const StyleDat* style, int variation) {
    if (!style || style->timebase < 1) return {};
    const std::pair key{style, variation};
    auto known = patterns_.find(key);
    // An empty result is stored as well, so a variation without playable tracks is prepared only
    // once.
    if (known == patterns_.end()) known = patterns_.emplace(key, Prepare(*style, variation)).first;
    return known->second;
}
