// A style, phrase style or arpeggio pattern in memory. It has no lock: once it is in a library, the global lock guards
// it.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>

#include "Durnival/data/StyleTrack.h"
#include "Durnival/data/Variation.h"

enum class StyleKind { Style, Arpeggio, Phrase };

using StyleNameMap = std::map<int, std::string>;

/// A failure of loading, saving or importing, with a text for the musician.
struct styledat_error : std::runtime_error {
    using runtime_error::runtime_error;
};

struct StyleDat {
    /// Empty when there is none.
    std::string GetChannelName(int channel) const;
    std::string GetVariationName(int id) const;

    Tick BarLength() const;
    bool HasVariation(int id) const { return FirstTrackOf(id) != nullptr; }
    const StyleTrack* FirstTrackOf(int id) const;
    /// The length of the variation's first track; one bar when it has none.
    Tick GetPatternLength(int id) const;

    StyleTrack& AddTrack(StyleTrack track);
    /// -1 when the track is not, or no longer, this style's.
    int IndexOf(const StyleTrack* track) const;
    bool RemoveTrack(const StyleTrack* track);

    std::string name;
    StyleKind kind = StyleKind::Style;
    std::string filePath;  ///< empty until it has been saved
    std::string styleInfo;
    int numerator = 4;
    int denominator = 4;
    int timebase = 960;  ///< ticks per quarter note
    StyleNameMap channelNames;
    StyleNameMap variationNames;
    std::array<bool, kChannelCount> channelUsed{};
    std::vector<std::unique_ptr<StyleTrack>>
        tracks;                                 ///< never null; a track keeps its address while others come and go
    std::array<std::int32_t, 2> storedWords{};  ///< only carried from file to file
    bool modified = false;
};
