// Which kinds of event are taken from dropped MIDI data.
#pragma once

#include <string_view>

#include "shared/MfxEvent.h"

// A text event has no field for what its text is, so the text begins with it.
inline constexpr std::string_view kCopyrightPrefix = "Copyright: ";
inline constexpr std::string_view kTrackNamePrefix = "Trackname: ";
inline constexpr std::string_view kInstrumentPrefix = "Instrument: ";
inline constexpr std::string_view kMarkerPrefix = "Marker: ";

/// Wheel and system-exclusive events are never taken.
struct EventKindFilter {
    /// `text` is that of a text event.
    bool Accepts(const MfxEvent& event, std::string_view text = {}) const;

    bool note = false;
    bool keyAftertouch = false;
    bool controller = false;
    bool channelAftertouch = false;
    bool patch = false;
    bool rpn = false;
    bool nrpn = false;
    bool lyric = false;
    bool plainText = false;  ///< with none of the prefixes
    bool copyright = false;
    bool trackName = false;
    bool instrument = false;
    bool marker = false;
};

inline constexpr EventKindFilter kMusicalKinds{true, true, true, true, true, true, true};
inline constexpr EventKindFilter kAllKinds{true, true, true, true, true, true, true,
                                           true, true, true, true, true, true};
