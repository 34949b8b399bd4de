/*
 * Maps a CTAB record onto the fields of a track. `OnCtab` sets the channel first, since the name
 * and the mode are worked out from it, and leaves the range of a fixed root for the end. The chord
 * table is read in two ways: by the number of the source chord, and by the bits of the chord mute.
 * `GuessRules` does without a record and sets only a channel and a mode.
 */
#include "Durnival/data/formats/YamahaRules.h"

#include <algorithm>

#include "Durnival/data/ChordTypes.h"
#include "Durnival/data/Variation.h"
#include "Durnival/data/formats/TrackImporter.h"
#include "shared/DebugLog.h"
#include "shared/NoteNames.h"
#include "shared/Text.h"

namespace {

// `type` is used when a number names the source chord, `plays` when it is a bit of the chord mute.
// Number 0 as a source chord is major; as a bit it also lets the track play on b5.
struct YamahaChord {
    NamedChordType type;
    ChordTypeMask plays;  ///< we know more types than Yamaha, so some of theirs stand for several of ours
};

/// By Yamaha's number.
constexpr YamahaChord kYamahaChords[]{
    {"major", MaskOf({"major", "b5"})},
    {"6", MaskOf({"6"})},
    {"j7", MaskOf({"j7", "j7/b5"})},
    {"j7/#11", MaskOf({"j7/#11"})},
    {"add9", MaskOf({"add9"})},
    {"j7/9", MaskOf({"j7/9", "j7/#9", "j7/b13", "j7/13"})},
    {"6/9", MaskOf({"6/9"})},
    {"aug", MaskOf({"aug"})},
    {"m", MaskOf({"m"})},
    {"m6", MaskOf({"m6", "m6/9"})},
    {"m7", MaskOf({"m7"})},
    {"m7/b5", MaskOf({"m7/b5"})},
    {"m/add9", MaskOf({"m/add9"})},
    {"m7/9", MaskOf({"m7/b9", "m7/9"})},
    {"m7/11", MaskOf({"m7/11", "m7/b13", "m7/13", "mj7/11", "mj7/b13", "mj7/13"})},
    {"mj7", MaskOf({"mj7", "mj7/b5"})},
    {"mj7/9", MaskOf({"mj7/b9", "mj7/9"})},
    {"dim", MaskOf({"dim"})},
    {"dim7", MaskOf({"dim7"})},
    {"7", MaskOf({"7"})},
    {"sus4/7", MaskOf({"sus4/7"})},
    {"7/b5", MaskOf({"7/b5"})},
    {"7/9", MaskOf({"7/b9", "7/9"})},
    {"7/#11", MaskOf({"7/#11"})},
    {"7/13", MaskOf({"7/13"})},
    {"7/b9", MaskOf({"j7/b9"})},
    {"7/b13", MaskOf({"7/b13"})},
    {"7/#9", MaskOf({"7/#9"})},
    {"augj7", MaskOf({"augj7"})},
    {"aug7", MaskOf({"aug7"})},
    {"major", MaskOf({"major"})},
    {"major", MaskOf({"major"})},
    {"sus4", MaskOf({"sus4"})},
    {"sus2", MaskOf({"sus2"})},
    {"major", MaskOf({"major"})},
};

// The values 1, 4 and whatever lies above 5 have no name here, and end as `Melodic` in `ModeOf`.
enum TranspositionTable { kBypassTable = 0, kChordTable = 2, kBassTable = 3, kHarmonicMinorTable = 5 };

constexpr int kRootFixedRule = 1;
constexpr int kSubRhythmChannel = 8;
constexpr int kLastKey = kKeyCount - 1;

/// A part with a fixed root needs room for every pitch class, and a little more.
constexpr int kNarrowestRange = 14;

void LogMatch(const StyleTrack& track, const CtabRecord& r, const std::string& sectionNames) {
    DEBUG_LOG(
        "Match: '%s' '%s'\nSrc-Trk: %d\nVoice-Name: %s\nDest-Trk: %d\nEditable: %d\nNote-Mute: %x\n"
        "ChordMute: %x%x%x%x%x\nSource_chord: %d %d\nTranpose: %d %d\nWrap: %d\nKeyLimit: %d-%d\nTrigger: %d\n",
        sectionNames.c_str(), track.name.c_str(), r.sourceChannel, r.voiceName.c_str(), r.destinationChannel,
        r.editable, r.noteMute, r.chordMute[0], r.chordMute[1], r.chordMute[2], r.chordMute[3], r.chordMute[4],
        r.sourceChordRoot, r.sourceChordType, r.transpositionRule, r.transpositionTable, r.highKey, r.noteLow,
        r.noteHigh, r.retriggerRule);
}

// `track` must still carry its section's name, and already its new channel. The pattern "%v %t %c"
// with section "Main A", voice "Bass" and channel 10 gives "Main A Bass 11".
std::string NameByPattern(std::string pattern, const StyleTrack& track, const CtabRecord& record) {
    const std::pair<const char*, std::string> placeholders[]{
        {"%v", track.name},
        {"%t", record.voiceName},
        {"%y", KindName(track.variation)},
        {"%n", std::to_string(NumberOf(track.variation) + 1)},
        {"%s", std::to_string(record.sourceChannel + 1)},
        {"%c", std::to_string(track.channel + 1)},
    };
    for (const auto& [placeholder, text] : placeholders) pattern = ReplaceAll(pattern, placeholder, text);
    return pattern;
}

ChordTypeMask ChordsPlayed(const CtabRecord& record) {
    // Our tracks cannot tell roots apart, so C decides for all of them.
    if (!(record.noteMute & 1)) return 0;
    ChordTypeMask mask = 0;
    for (std::size_t type = 0; type < std::size(kYamahaChords); ++type) {
        // A set bit means that the chord plays, and the bytes run backwards: types 0 to 7 sit in
        // the last one. Type 19, "7", is bit 3 of the third byte from the end, as 19 / 8 = 2 and
        // 19 % 8 = 3.
        if (record.chordMute.rbegin()[type / 8] >> type % 8 & 1) mask |= kYamahaChords[type].plays;
    }
    return mask;
}

// `channel` is the one that the options chose, not the record's, so they decide whether a bypassed
// part counts as drums.
TrackMode ModeOf(const CtabRecord& record, int channel) {
    switch (record.transpositionTable) {
    case kBypassTable:
        return channel == kSubRhythmChannel || channel == kDrumChannel ? TrackMode::Drum : TrackMode::RootTranspose;
    case kChordTable:
    case kHarmonicMinorTable:
        return TrackMode::Harmonic;
    case kBassTable:
        return TrackMode::BassHarmonic;
    default:
        return TrackMode::Melodic;
    }
}

/// The lowest and the highest key; nothing for a track without notes.
std::optional<std::pair<int, int>> TrackNoteRange(const StyleTrack& track) {
    // The bounds start crossed, and are still crossed at the end when there was no note.
    int low = kKeyCount, high = -1;
    for (const MfxEvent& event : track.events) {
        if (!event.IsNote()) continue;
        low = std::min<int>(low, event.note.key);
        high = std::max<int>(high, event.note.key);
    }
    return low <= high ? std::optional{std::pair{low, high}} : std::nullopt;
}

/// Whatever the chord, the part stays where it was played.
void KeepInOwnRange(StyleTrack& track) {
    const auto range = TrackNoteRange(track);
    if (!range) return;
    auto [low, high] = *range;
    if (const int lacking = kNarrowestRange - (high - low); lacking > 0) {
        // Half of what is lacking goes on top and the rest below: keys 60 to 64 lack 10 and become
        // 55 to 69. The lower clamp keeps `low` from falling under 0: for keys 0 to 2 it raises 8
        // to 14, which gives 0 to 14.
        high = std::clamp(high + lacking / 2, kNarrowestRange, kLastKey);
        low = high - kNarrowestRange;
    }
    track.noteLow = std::uint8_t(low);
    track.noteHigh = std::uint8_t(high);
}

}  // namespace

void OnCtab(StyleTrack& track, const CtabRecord& record, const std::string& sectionNames,
            const ImportOptions& options) {
    LogMatch(track, record, sectionNames);
    // A destination out of range falls back on the source channel, which `ApplySegment` has
    // checked.
    const int part = record.destinationChannel < kChannelCount ? record.destinationChannel : record.sourceChannel;
    track.channel = std::uint8_t(options.ChannelOfPart(part));
    track.name = NameByPattern(options.trackNamePattern, track, record);

    // 0 stands for no wrap and needs its own case, as subtracting 1 would give -1. A `highKey` of
    // 8 gives 7.
    track.wrap = record.highKey == 0 ? StyleTrack::kNoWrap : std::min<int>(record.highKey - 1, StyleTrack::kNoWrap);
    track.noteLow = std::min<int>(record.noteLow, kLastKey);
    track.noteHigh = std::min<int>(record.noteHigh, kLastKey);
    track.sourceKey = PitchClass(record.sourceChordRoot);
    track.sourceChord =
        record.sourceChordType < std::size(kYamahaChords) ? kYamahaChords[record.sourceChordType].type.number : 0;
    track.chordPlayMask = ChordsPlayed(record);
    track.mode = ModeOf(record, track.channel);
    track.noteOffMode = record.retriggerRule != 0 ? NoteOffMode::Trigger : NoteOffMode::Cut;
    // Has to come after the mode and the key limits: it tests the one and replaces the others. A
    // track without notes keeps the record's limits.
    if (record.transpositionRule == kRootFixedRule && track.mode != TrackMode::Drum) KeepInOwnRange(track);
}

void GuessRules(StyleTrack& track, int part, const ImportOptions& options) {
    track.channel = std::uint8_t(options.ChannelOfPart(part));
    // Unlike in `ModeOf`, the sub-rhythm channel gets `Harmonic` here.
    track.mode = track.channel == kDrumChannel ? TrackMode::Drum : TrackMode::Harmonic;
}
