/*
 * Lays down the sequence in which a filter's state is stored. `WriteState` writes the newest
 * version, while `ReadState` also takes the older one and steps over the parts that it lacks.
 * Nothing in the stream marks a field, so a change to one function needs the same change in its
 * counterpart, and a new field needs a version of its own to keep stored projects readable.
 */
#include "Durnival/data/stored/StateRecord.h"

namespace {

void WriteLiveOptions(StreamRef stream, const LiveOptions& live) {
    // Covers the four fields that both inputs store side by side. `quantize` is written apart,
    // because for the chord input the channel comes before it.
    const auto writeRange = [&](const LiveOptions::Input& input) {
        wB(stream, input.on);
        wB(stream, input.muted);
        wBYTE(stream, input.keyLow);
        wBYTE(stream, input.keyHigh);
    };
    writeRange(live.chord);
    wBYTE(stream, live.chordChannel);
    wBYTE(stream, live.chord.quantize);
    wBYTE(stream, std::uint8_t(live.chordTreatment));
    writeRange(live.arpeggio);
    wBYTE(stream, live.arpeggio.quantize);
    wB(stream, live.realtime);
    wI(stream, live.lookAhead);
}

LiveOptions ReadLiveOptions(StreamRef stream) {
    const auto readRange = [&](LiveOptions::Input& input) {
        input.on = rB(stream);
        input.muted = rB(stream);
        input.keyLow = CheckedDataByte(rBYTE(stream));
        input.keyHigh = CheckedDataByte(rBYTE(stream));
    };
    LiveOptions live;
    readRange(live.chord);
    live.chordChannel = CheckedChannel(rBYTE(stream));
    live.chord.quantize = CheckedQuantize(rBYTE(stream));
    // A value beyond `Ask`, the last one accepted, turns into `Keep`.
    live.chordTreatment = UpToOr(rBYTE(stream), LiveChordTreatment::Ask, LiveChordTreatment::Keep);
    readRange(live.arpeggio);
    live.arpeggio.quantize = CheckedQuantize(rBYTE(stream));
    live.realtime = rB(stream);
    live.lookAhead = rI(stream);
    return live;
}

void WriteLibraryList(StreamRef stream, const std::vector<FileReference>& files) {
    WriteList(stream, files, [&](const FileReference& file) { file.Write(stream); });
}

std::vector<FileReference> ReadLibraryList(StreamRef stream, const char* primitive = "rS(string)") {
    return ReadList(stream, [&] { return FileReference::Read(stream, primitive); });
}

void WriteCurrentTrack(StreamRef stream, int track) {
    // Stored as a flag and an index within its group: track `kLocalTrackCount + 2` becomes 1 and
    // 2, local track 2 becomes 0 and 2.
    wI(stream, IsSharedTrack(track));
    wI(stream, IsSharedTrack(track) ? track - kLocalTrackCount : track);
}

std::optional<int> ReadCurrentTrack(StreamRef stream) {
    const bool shared = rI(stream) == 1;
    // As an unsigned number a local index of -1 becomes 4294967295, so the one comparison below
    // refuses it just like an index that is too large.
    const std::uint32_t track = std::uint32_t(rI(stream)) + (shared ? kLocalTrackCount : 0);
    return track < kTrackCount ? std::optional{int(track)} : std::nullopt;
}

}  // namespace

void WriteState(StreamRef stream, const StoredState& state) {
    wI(stream, kRecordVersion);
    WriteLibraryList(stream, state.styles);
    WriteLibraryList(stream, state.phrases);
    WriteLibraryList(stream, state.arpeggios);
    WriteArpPresets(stream, state.presets);
    // A state without a current track is stored as local track 0, so it reads back with a track.
    WriteCurrentTrack(stream, state.currentTrack.value_or(0));
    WriteList(stream, state.localTracks, [&](const StoredArrangement& track) { WriteArrangement(stream, track); });
    WriteList(stream, state.sharedTracks, [&](const StoredState::SharedTrack& track) {
        wULONG(stream, track.mask);
        WriteArrangement(stream, track.events);
    });
    wI(stream, int(state.mode));
    wB(stream, state.autoVariation);
    WriteLiveOptions(stream, state.live.value_or(LiveOptions{}));
}

StoredState ReadState(StreamRef stream) {
    const int version = rI(stream);
    // Has to come before the other reads, since the version decides which parts follow.
    if (!IsKnownRecordVersion(version)) throw Failure{"Load Error: version"};
    const auto readLocalTrack = [&] { return ReadArrangement(stream, version); };
    // Initializers in braces are evaluated from left to right, so the mask is read before the
    // events, as it was written. Arguments of an ordinary function call would carry no such
    // guarantee.
    const auto readSharedTrack = [&] { return StoredState::SharedTrack{rULONG(stream), readLocalTrack()}; };

    StoredState state;
    state.styles = ReadLibraryList(stream, "rS");
    // In an old record the current track follows the styles directly. The three lists here then
    // stay empty.
    if (version == kRecordVersion) {
        state.phrases = ReadLibraryList(stream);
        state.arpeggios = ReadLibraryList(stream);
        state.presets = ReadArpPresets(stream);
    }
    state.currentTrack = ReadCurrentTrack(stream);
    // The limits keep a damaged count from yielding more tracks than a filter has, which
    // `RestoreState` relies on when it uses list positions as track indices.
    state.localTracks = ReadList(stream, readLocalTrack, kLocalTrackCount);
    state.sharedTracks = ReadList(stream, readSharedTrack, kSharedTrackCount);
    state.mode = FilterMode(rI(stream));
    state.autoVariation = rB(stream);
    if (version == kRecordVersion) state.live = ReadLiveOptions(stream);
    return state;
}
