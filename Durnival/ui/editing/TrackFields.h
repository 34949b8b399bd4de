// The "Set" buttons of the tab "Edit - Track Data": each writes one field into the marked tracks.
#pragma once

#include <optional>

#include "Durnival/data/ConversionTables.h"
#include "Durnival/ui/editing/TrackCommands.h"

enum class TrackField {
    Name,
    Channel,
    Mode,
    Variation,
    Wrap,
    Velocity,
    NoteRange,
    StartTolerance,
    StopTolerance,
    SourceChord,
    NoteOff,
    ChordPlay,
};

/// What the controls under the list hold. Channels and variations count from 1, as on the screen.
struct TrackInputs {
    /// Of a list without a selection.
    static constexpr int kNoChoice = -1;
    /// The entry after the kinds: the variation number is added to each track's own, so that 1 changes nothing.
    static constexpr int kRelativeChange = kVariationKindCount;

    std::string namePattern;
    int channel = 1;
    int mode = kNoChoice;
    int variationKind = kNoChoice;
    int variationNumber = 1;
    int wrap = kNoChoice;
    std::pair<int, int> velocities;  ///< this and the next: in either order
    std::pair<int, int> keys;
    Tick startTolerance = 0;
    Tick stopTolerance = 0;
    int sourceKey = kNoChoice;
    int sourceChord = kNoChoice;
    int noteOffMode = kNoChoice;
    ChordTypeMask chordPlay = 0;
};

/// False, with the style untouched, when a list that the field needs has no selection. [this and the next take
/// the lock]
bool SetTrackField(const TrackSelection& selection, TrackField field, const TrackInputs& inputs,
                   const std::vector<DrumGroupEntry>& drumGroups);

/// Nothing without a marked track.
std::optional<ChordTypeMask> FirstMarkedChordPlay(const TrackSelection& selection);

/// The name that a pattern such as "%v %n - %P" gives the track.
std::string ExpandTrackName(const std::string& pattern, const StyleDat& style, const StyleTrack& track,
                            const std::vector<DrumGroupEntry>& drumGroups);
