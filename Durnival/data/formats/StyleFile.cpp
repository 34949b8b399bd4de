/*
 * Converts styles to and from their binary file format, and moves the files to and from disk. The
 * stream has no field tags, so the reading and writing functions must visit the same fields in the
 * same order and widths. Both versions can be read, but only the newer is written. Each track read
 * is checked before it joins the style. Saving takes a snapshot under the arranger lock and writes
 * it without the lock, so a slow disk does not hold up others.
 */
#include "Durnival/data/formats/StyleFile.h"

#include "Durnival/data/ConversionTables.h"
#include "platform/Files.h"
#include "platform/Prompts.h"
#include "shared/NoteNames.h"
#include "shared/Streams.h"
#include "shared/Text.h"

namespace {

/// The first version has a name for every channel and variation, and no style info.
constexpr int kFirstVersion = 100;
constexpr int kVersion = 200;

constexpr char kCannotOpen[] = "Error Opening File - CreateFile";

// `code` tells which check failed, and appears in the message that the user gets.
[[noreturn]] void Refuse(const std::string& code) {
    throw styledat_error{"Error loading style (Error code " + code +
                         ").\nPlease check if you selected a valid Durnival style."};
}

// The first version stores neither a count nor keys, just `keyCount` names in the order of their
// keys. The later one stores a count and then pairs of key and name. If a key comes twice, the
// last name stays.
StyleNameMap ReadNames(StreamRef stream, int version, int keyCount) {
    StyleNameMap names;
    const int count = version == kFirstVersion ? keyCount : rI(stream);
    for (int index = 0; index < count; ++index) {
        const int key = version == kFirstVersion ? index : rI(stream);
        names[key] = rS(stream);
    }
    return names;
}

// Writes the count and the pairs that `ReadNames` expects of the later version, so names left out
// of the map take no space.
void WriteNames(StreamRef stream, const StyleNameMap& names) {
    wI(stream, int(names.size()));
    for (const auto& [key, name] : names) {
        wI(stream, key);
        wS(stream, name);
    }
}

/// Refuses what would index outside a table, and straightens what has only one sensible reading.
void MakePlayable(StyleTrack& track) {
    if (track.channel >= kChannelCount) Refuse("channel");
    // Signed in the file, so both ends of the range need a test.
    if (track.sourceChord < 0 || track.sourceChord >= kChordTypeCount) Refuse("chord");
    if (track.sourceKey >= kOctave) Refuse("key");
    if (!std::ranges::all_of(track.events, IsPatternEvent)) Refuse("event");
    // A note limit above the highest key can only mean that key, so it is lowered rather than
    // refused.
    track.noteLow = std::min<int>(track.noteLow, kKeyCount - 1);
    track.noteHigh = std::min<int>(track.noteHigh, kKeyCount - 1);
    // The file may hold its events in any order.
    SortEvents(track.events, EventOrder::ByTime);
    track.UpdateAverageKey();
}

// Mirrors `WriteTrack` field by field. A field added to or moved in one of them shifts all that
// follows unless the other changes too.
StyleTrack ReadTrack(StreamRef stream) {
    StyleTrack track;
    track.name = rS(stream);
    track.channel = rBYTE(stream);
    track.wrap = rBYTE(stream);
    track.velocityMin = rBYTE(stream);
    track.velocityMax = rBYTE(stream);
    track.noteLow = rBYTE(stream);
    track.noteHigh = rBYTE(stream);
    track.startTolerance = rLONG(stream);
    track.stopTolerance = rLONG(stream);
    track.trackFlag = rBYTE(stream);
    track.sourceChord = rI(stream);
    track.sourceKey = rBYTE(stream);
    track.noteOffMode = NoteOffMode(rI(stream));
    track.chordPlayMask = rINT64(stream);
    track.mode = TrackMode(rI(stream));
    track.variation = rI(stream);
    track.length = rLONG(stream);
    rLONG(stream);  // a check value that nothing checks
    // A count of 0 or less reads no events.
    for (int left = rI(stream); left > 0; --left) track.events.push_back(rEvent(stream));
    // Runs last, as it needs the events as well as the fields, and throws before the caller can
    // add a faulty track.
    MakePlayable(track);
    return track;
}

void WriteTrack(StreamRef stream, const StyleTrack& track) {
    wS(stream, track.name);
    wBYTE(stream, track.channel);
    wBYTE(stream, track.wrap);
    wBYTE(stream, track.velocityMin);
    wBYTE(stream, track.velocityMax);
    wBYTE(stream, track.noteLow);
    wBYTE(stream, track.noteHigh);
    wLONG(stream, track.startTolerance);
    wLONG(stream, track.stopTolerance);
    wBYTE(stream, track.trackFlag);
    wI(stream, track.sourceChord);
    wBYTE(stream, track.sourceKey);
    wI(stream, int(track.noteOffMode));
    wINT64(stream, track.chordPlayMask);
    wI(stream, int(track.mode));
    wI(stream, track.variation);
    wLONG(stream, track.length);
    // Fills the place of the check value, which `ReadTrack` reads past.
    wLONG(stream, 0);
    wI(stream, int(track.events.size()));
    for (const MfxEvent& event : track.events) wEvent(stream, event);
}

}  // namespace

Bytes OpenForRead(const std::string& path) {
    // Missing tables only bring a warning, and the file is read all the same.
    if (!LoadMegaVoiceConversion()) {
        platform::ShowMessage("Unable to load MegaVoice conversion tables.\n\nImported style may sound wrong.",
                              "Warning", platform::Icon::Warning);
    }
    // Nothing comes back when the file could not be read, which is an error here. An empty file
    // passes, and is left to the parser.
    std::optional<Bytes> file = ReadWholeFile(path);
    if (!file) throw styledat_error{kCannotOpen};
    return std::move(*file);
}

StyleDat ReadStyle(std::span<const std::uint8_t> file) {
    // The stream gets a copy of its own, so the caller's bytes are not touched.
    MemoryStream memory{Bytes(file.begin(), file.end())};
    const StreamRef stream{&memory};
    const int version = rI(stream);
    // Has to be settled first, because the layout of the names that follow depends on it.
    if (version != kFirstVersion && version != kVersion) Refuse(Format("ver%d", version));

    StyleDat style;
    style.channelNames = ReadNames(stream, version, kChannelCount);
    style.variationNames = ReadNames(stream, version, kVariationIdCount);
    // The file holds one flag for each element and no count, so the array's size is part of the
    // format.
    for (bool& used : style.channelUsed) used = rB(stream);
    style.name = rS(stream);
    style.filePath = rS(stream);
    style.styleInfo = rS(stream);
    // The string is read for either version to keep the stream in step, and then dropped for the
    // first.
    if (version == kFirstVersion) style.styleInfo.clear();
    for (std::int32_t& word : style.storedWords) word = rLONG(stream);
    style.numerator = rI(stream);
    style.denominator = rI(stream);
    style.timebase = rI(stream);
    // An unusable meter is refused before any track is read.
    if (!style.HasUsableMeter()) Refuse("meter");
    for (int left = rI(stream); left > 0; --left) style.AddTrack(ReadTrack(stream));
    return style;
}

// Puts `kVersion` in front, whichever version the style was read from, so saving an old style
// converts it.
Bytes WriteStyle(const StyleDat& style) {
    MemoryStream memory;
    const StreamRef stream{&memory};
    wI(stream, kVersion);
    WriteNames(stream, style.channelNames);
    WriteNames(stream, style.variationNames);
    for (const bool used : style.channelUsed) wB(stream, used);
    wS(stream, style.name);
    wS(stream, style.filePath);
    wS(stream, style.styleInfo);
    // Whatever another program left in them, a style that we write has them 0, as its tracks have their check value.
    for (std::size_t word = 0; word < style.storedWords.size(); ++word) wLONG(stream, 0);
    wI(stream, style.numerator);
    wI(stream, style.denominator);
    wI(stream, style.timebase);
    wI(stream, int(style.tracks.size()));
    for (const auto& track : style.tracks) WriteTrack(stream, *track);
    return memory.Contents();
}

void OpenForWrite(const Watched<StyleDat>& style, const std::string& path) {
    Bytes file;
    bool wasModified = false;
    {
        // The test, the snapshot and the flag share one lock, so they belong to the same state of
        // the style. If it is gone, no file is written.
        const ArrangerLock lock;
        if (!style.Get()) return;
        file = WriteStyle(*style.Get());
        // Cleared now, so that an edit made while the disk is busy still counts as unsaved.
        wasModified = std::exchange(style.Get()->modified, false);
    }
    try {
        SaveOrThrow(path, file, kCannotOpen);
    } catch (...) {
        // The lock was free during the save, so the style may have gone since and is looked up
        // again. `|=` restores the unsaved mark without clearing one that an edit has set
        // meanwhile.
        const ArrangerLock lock;
        if (style.Get()) style.Get()->modified |= wasModified;
        throw;
    }
}

// Turns the result of a save into an exception. The caller words the failure to create the file,
// while a failed write has one message for all. Success returns quietly.
void SaveOrThrow(const std::string& path, std::span<const std::uint8_t> bytes, const char* cannotCreate) {
    const platform::SaveResult result = platform::SaveFile(path, bytes);
    if (result == platform::SaveResult::CannotCreate) throw styledat_error{cannotCreate};
    if (result == platform::SaveResult::CannotWrite) throw styledat_error{"Unable to write the file"};
}
