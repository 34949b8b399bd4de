/*
 * Turns the settings into a binary record and back. Writing uses the current version; reading
 * takes the version first and lets it decide which fields follow. The record doesn't name its
 * fields, so the order of writes and reads must stay the same on both sides.
 */
#include "Kalvex/SplitSettings.h"

namespace {

enum Version : std::int32_t { kTrackOnly = 100, kWithLiveSplit = 200, kWithSwitches = 210, kCurrent = 220 };

template <class Type>
void WriteChoices(StreamRef stream, const SplitOptions<Type>& options) {
    wC(stream, std::uint8_t(options.type));
    wC(stream, std::uint8_t(options.nonNote));
    wC(stream, options.quantize);
}

template <class Type>
void ReadChoices(StreamRef stream, SplitOptions<Type>& options) {
    options.type = Type(rC(stream));
    options.nonNote = NonNoteHandling(rC(stream));
    options.quantize = rC(stream);
}

}  // namespace

void WriteSettings(StreamRef stream, const SplitSettings& settings) {
    wI(stream, kCurrent);
    WriteChoices(stream, settings.track);
    WriteChoices(stream, settings.live);
    wINT16(stream, settings.track.mask);
    wINT16(stream, settings.live.mask);
    // The live switch comes before the track's, the reverse of the masks above, and `ReadSettings`
    // relies on it.
    wB(stream, settings.live.enabled);
    wB(stream, settings.track.enabled);
}

SplitSettings ReadSettings(StreamRef stream, SplitSettings settings) {
    switch (const std::int32_t version = rI(stream)) {
    // This version holds two integers, both for the track. The track's mask and switch and all
    // live settings stay as passed in.
    case kTrackOnly:
        settings.track.type = TrackSplitType(std::uint8_t(rI(stream)));
        settings.track.nonNote = NonNoteHandling(std::uint8_t(rI(stream)));
        settings.track.quantize = 0;
        return settings;
    case kWithLiveSplit:
    case kWithSwitches:
    case kCurrent:
        ReadChoices(stream, settings.track);
        ReadChoices(stream, settings.live);
        settings.track.mask = rINT16(stream);
        settings.live.mask = rINT16(stream);
        // Version 200 has no switches: `||` then skips the read, and both splits count as on.
        settings.live.enabled = version == kWithLiveSplit || rB(stream);
        settings.track.enabled = version == kWithLiveSplit || rB(stream);
        return settings;
    default:
        throw Failure{"Warning: Can not load data - wrong version"};
    }
}
