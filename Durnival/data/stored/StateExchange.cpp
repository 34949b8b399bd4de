/*
 * Moves a filter's whole state between the living objects and a `StoredState`. `CaptureState`
 * replaces pointers by references. `LoadReferencedFiles` loads what these name and may correct
 * pattern names in the stored presets, which is why its argument is not const. `RestoreState` then
 * binds names to loaded members, so it has to come last.
 */
#include "Durnival/data/stored/StateExchange.h"

#include "Durnival/data/SharedArrangements.h"
#include "Durnival/data/StyleLibrary.h"
#include "Durnival/data/stored/Recovery.h"
#include "shared/DebugLog.h"

namespace {

std::vector<FileReference> FilesOf(const Library<StyleDat>& library) {
    std::vector<FileReference> files;
    for (const auto& member : library) {
        // A member that was never saved is left out, as there is no file from which it could be
        // loaded again.
        if (!member->filePath.empty()) files.push_back(FileReference::To(member.get()));
    }
    return files;
}

void loadAllArpPresets(const StoredPresets& presets) {
    DEBUG_LOG("loadAllArpPresets");
    for (const auto& preset : Libraries().presets) DEBUG_LOG("   %s", preset->name.c_str());
    AddPresets(presets);
}

void RestoreSharedTracks(const std::vector<StoredState::SharedTrack>& tracks, FilterState& filter) {
    // `BindArrangement` needs a place for dropped events. Those of shared tracks end here and do
    // not reach the caller.
    StoredArrangement unreported;
    for (int n = 0; n < std::ssize(tracks); ++n) {
        Libraries().SharedArrangementMask[n] = tracks[n].mask;
        filter.arrangements[kLocalTrackCount + n] = BindArrangement(tracks[n].events, unreported);
        PublishSharedArrangement(filter, kLocalTrackCount + n);
    }
}

}  // namespace

StoredState CaptureState(const FilterState& filter, int hostResolution) {
    const StyleLibrary& all = Libraries();
    StoredState stored{
        .styles = FilesOf(all.styles),
        .phrases = FilesOf(all.phrases),
        .arpeggios = FilesOf(all.arpeggios),
        .currentTrack = filter.currentTrack,
        .mode = filter.mode,
        .autoVariation = filter.autoVariation,
        .live = filter.live,
    };
    for (const auto& preset : all.presets) stored.presets.push_back(CapturePreset(*preset));

    const auto capture = [&](int track) { return CaptureArrangement(filter.arrangements[track], hostResolution); };
    for (int track = 0; track < kLocalTrackCount; ++track) stored.localTracks.push_back(capture(track));
    for (int n = 0; n < kSharedTrackCount; ++n) {
        // Shared tracks follow the local ones in `arrangements`, so shared track 0 is at index
        // `kLocalTrackCount`.
        stored.sharedTracks.push_back({all.SharedArrangementMask[n], capture(kLocalTrackCount + n)});
    }
    return stored;
}

void LoadReferencedFiles(StoredState& stored) {
    for (const FileReference& file : stored.styles) LoadReferenced(kStyleLibrary, file);
    for (const FileReference& file : stored.phrases) LoadReferenced(kPhraseLibrary, file);
    for (const FileReference& file : stored.arpeggios) LoadReferenced(kArpeggioLibrary, file);
    LoadPresetPatterns(stored.presets);
}

StoredArrangement RestoreState(const StoredState& stored, FilterState& filter) {
    // Presets come first, because events whose preset is not loaded are dropped when the tracks
    // are bound.
    loadAllArpPresets(stored.presets);

    // Empties the track that is current before the load. If the record holds too few tracks to
    // reach it, it stays empty instead of keeping its old events.
    filter.Current() = Arrangement{TBandStrgList{}};
    StoredArrangement dropped;
    // The index stays in range because `ReadState` caps the list at `kLocalTrackCount`.
    for (int track = 0; track < std::ssize(stored.localTracks); ++track) {
        filter.arrangements[track] = BindArrangement(stored.localTracks[track], dropped);
    }
    RestoreSharedTracks(stored.sharedTracks, filter);

    // Changed after `Current()` was used above for the old track. A record without a valid track
    // leaves the filter's choice alone, as one without live options does further down.
    filter.currentTrack = stored.currentTrack.value_or(filter.currentTrack);
    filter.mode = stored.mode;
    filter.autoVariation = stored.autoVariation;
    filter.live = stored.live.value_or(filter.live);
    return dropped;
}
