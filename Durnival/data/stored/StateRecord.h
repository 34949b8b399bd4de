// A filter's state as the host's project holds it. Reading and writing touch no library and need no lock.
#pragma once

#include <optional>

#include "Durnival/data/FilterState.h"
#include "Durnival/data/stored/ArrangementRecord.h"
#include "Durnival/data/stored/PresetRecord.h"

struct StoredState {
    struct SharedTrack {
        std::uint32_t mask = 0;
        StoredArrangement events;

        bool operator==(const SharedTrack&) const = default;
    };

    std::vector<FileReference> styles;
    std::vector<FileReference> phrases;
    std::vector<FileReference> arpeggios;
    StoredPresets presets;
    std::optional<int> currentTrack;             ///< nothing when the record names no track that exists
    std::vector<StoredArrangement> localTracks;  ///< this and the next: at most sixteen
    std::vector<SharedTrack> sharedTracks;
    FilterMode mode = FilterMode::Generate;
    bool autoVariation = false;
    std::optional<LiveOptions> live;  ///< the old version has none

    bool operator==(const StoredState&) const = default;
};

void WriteState(StreamRef stream, const StoredState& state);
/// Throws a `Failure` for an unknown version too.
StoredState ReadState(StreamRef stream);
