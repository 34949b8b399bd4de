/*
 * Decides by one flag per kind whether an event is taken, sorting text events further by how their
 * text begins. A caller that passes no text gets the answer for plain text.
 */
#include "Durnival/data/formats/EventKindFilter.h"

#include "shared/Text.h"

bool EventKindFilter::Accepts(const MfxEvent& event, std::string_view text) const {
    switch (event.type) {
    case MfxEventType::Note:
        return note;
    case MfxEventType::KeyAft:
        return keyAftertouch;
    case MfxEventType::Control:
        return controller;
    case MfxEventType::ChanAft:
        return channelAftertouch;
    case MfxEventType::Patch:
        return patch;
    case MfxEventType::RPN:
        return rpn;
    case MfxEventType::NRPN:
        return nrpn;
    case MfxEventType::Lyric:
        return lyric;
    case MfxEventType::Text:
        // Case is ignored, so a plain text that happens to begin with "marker: " counts as a
        // marker.
        if (StartsWithIgnoringCase(text, kCopyrightPrefix)) return copyright;
        if (StartsWithIgnoringCase(text, kTrackNamePrefix)) return trackName;
        if (StartsWithIgnoringCase(text, kInstrumentPrefix)) return instrument;
        if (StartsWithIgnoringCase(text, kMarkerPrefix)) return marker;
        return plainText;
    default:
        return false;
    }
}
