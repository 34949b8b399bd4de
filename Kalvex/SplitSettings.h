// Kalvex's settings, and the record in which the host stores them.
#pragma once

#include <optional>

#include "shared/Streams.h"

/// Any other value leaves a track's events on their channels.
enum class TrackSplitType : std::uint8_t { SameTimeDown, SameTimeUp, Overlap, SameNotesDown, SameNotesUp };

/// Any other value acts as `SameTime`.
enum class LiveSplitType : std::uint8_t { SameTime = 0, Overlap = 2 };

/// `SetChannel1` is the first of sixteen values, one for each channel. Any value above those acts as `Unchanged`.
enum class NonNoteHandling : std::uint8_t { Unchanged, Duplicate, Delete, SetChannel1 };

/// The channel that `handling` moves non-note data to, if it does.
constexpr std::optional<int> FixedChannel(NonNoteHandling handling) {
    const int channel = int(handling) - int(NonNoteHandling::SetChannel1);
    return channel >= 0 && channel < kChannelCount ? std::optional{channel} : std::nullopt;
}

template <class SplitType>
struct SplitOptions {
    SplitType type{};
    NonNoteHandling nonNote = NonNoteHandling::Unchanged;
    std::uint8_t quantize = 0;  ///< a `QuantizeIndex`
    ChannelMask mask = kAllChannels;
    bool enabled = true;

    bool operator==(const SplitOptions&) const = default;
};

using TrackOptions = SplitOptions<TrackSplitType>;
using LiveSplitOptions = SplitOptions<LiveSplitType>;

struct SplitSettings {
    TrackOptions track;
    LiveSplitOptions live;

    bool operator==(const SplitSettings&) const = default;
};

inline constexpr int kSettingsRecordSize = 16;

void WriteSettings(StreamRef stream, const SplitSettings& settings);

/// `settings` with the fields replaced that the stream's version holds.
SplitSettings ReadSettings(StreamRef stream, SplitSettings settings);
