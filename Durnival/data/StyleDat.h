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

enum class TrackLengths { AsTheyAre, Recompute };

struct StyleDat {
    /// Empty when there is none.
    std::string GetChannelName(int channel) const;
    std::string GetVariationName(int id) const;
    std::string GetVariationNameOf(VariationKind variationKind, int number) const {
        return GetVariationName(VariationId(variationKind, number));
    }
    /// Calls them "Channel 1" to "Channel 16".
    void NameUnnamedChannels();

    /// Every reader makes sure of this, so that nobody else has to.
    bool HasUsableMeter() const { return timebase > 0 && numerator > 0 && denominator > 0 && BarLength() > 0; }
    Tick BarLength() const;
    /// The end of the track's last event, rounded up to whole bars.
    Tick MeasureTrack(const StyleTrack& track) const;
    bool HasVariation(int id) const { return FirstTrackOf(id) != nullptr; }
    const StyleTrack* FirstTrackOf(int id) const;
    /// The length of the variation's first track; one bar when it has none.
    Tick GetPatternLength(int id) const;

    StyleTrack& AddTrack(StyleTrack track);
    /// -1 when the track is not, or no longer, this style's.
    int IndexOf(const StyleTrack* track) const;
    /// Null, likewise.
    StyleTrack* FindTrack(TrackId id) const;
    bool RemoveTrack(const StyleTrack* track);

    /// Gives the tracks of each variation the length of its longest, and marks their channels as used.
    void UpdateTrackLengths(TrackLengths lengths);
    /// Rescales the events alone: `timebase` and the lengths are left to the caller.
    void SetResolution(int newTimebase);
    /// Closes the gaps in the numbers of each kind.
    void RenumberVariations();
    /// Takes all tracks of `other`, under variation numbers that are free here. When those do not suffice, it throws
    /// std::out_of_range and changes neither style.
    void AppendTracks(StyleDat& other);

    /// Applies the sustain pedal of every track.
    void PrepareTracks();
    void AddMissingControllers();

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
    /// Never null. A track keeps its address while others come and go.
    std::vector<std::unique_ptr<StyleTrack>> tracks;
    std::array<std::int32_t, 2> storedWords{};  ///< as read from the file; a save writes 0
    bool modified = false;
};
