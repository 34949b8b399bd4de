/*
 * Carries arpeggio presets between the library, where they point at their pattern and phrase
 * style, and a stream, where they name them. Saving runs `CapturePreset`, then `WriteArpPresets`.
 * Loading runs `ReadArpPresets`, `LoadPresetPatterns` and `AddPresets`, in that order, because the
 * last step resolves names among members that are already loaded.
 */
#include "Durnival/data/stored/PresetRecord.h"

#include <cmath>

#include "Durnival/data/StyleLibrary.h"
#include "Durnival/data/stored/Recovery.h"

namespace {

/// 0, which plays nothing, or a percentage that the editor could have set.
double CheckedPercent(double percent) {
    // NaN fails the comparison below and would come out as 0, which silences the preset.
    if (std::isnan(percent)) return 100;
    // So 0.3 becomes 1, 2500 becomes 1000 and -5 becomes 0.
    return percent > 0 ? std::clamp(percent, 1.0, 1000.0) : 0;
}

// The fields carry no tags, so `ReadPreset` has to take them in this order and with these widths.
void WritePreset(StreamRef stream, const StoredPreset& stored) {
    const ArpPreset& preset = stored.preset;
    wS(stream, preset.name);
    stored.pattern.Write(stream);
    wI(stream, preset.patternVariation);
    wD(stream, preset.noteLength);
    wD(stream, preset.tempoFactor);
    wB(stream, preset.useKeyRange);
    wBYTE(stream, preset.keyLow);
    wBYTE(stream, preset.keyHigh);
    wBYTE(stream, preset.inputChannel);
    wBYTE(stream, preset.outputChannel);
    wBYTE(stream, std::uint8_t(preset.notesSource));
    wI(stream, preset.velocityMix);
    wI(stream, preset.quantize);
    stored.phraseStyle.Write(stream);
    wI(stream, preset.phraseTrack);
    wBYTE(stream, std::uint8_t(preset.syncMode));
    wBYTE(stream, preset.playControlEvents);
    wBYTE(stream, preset.playPatchEvents);
}

StoredPreset ReadPreset(StreamRef stream) {
    StoredPreset stored;
    ArpPreset& preset = stored.preset;
    preset.name = rS(stream);
    stored.pattern = FileReference::Read(stream);
    preset.patternVariation = rI(stream);
    preset.noteLength = CheckedPercent(rD(stream));
    preset.tempoFactor = CheckedPercent(rD(stream));
    preset.useKeyRange = rB(stream);
    preset.keyLow = CheckedDataByte(rBYTE(stream));
    preset.keyHigh = CheckedDataByte(rBYTE(stream));
    // `kAnyChannel` survives the check whether or not it lies in the channel range, since it is
    // the fallback as well.
    preset.inputChannel = CheckedChannel(rBYTE(stream), ArpPreset::kAnyChannel);
    preset.outputChannel = CheckedChannel(rBYTE(stream));
    preset.notesSource = UpToOr(rBYTE(stream), ArpNotesSource::PhraseWithArrangementChords, ArpNotesSource::Host);
    preset.velocityMix = std::clamp(rI(stream), 0, 100);
    preset.quantize = CheckedQuantize(rI(stream));
    stored.phraseStyle = FileReference::Read(stream);
    preset.phraseTrack = rI(stream);
    preset.syncMode = UpToOr(rBYTE(stream), ArpSyncMode::Continuous, ArpSyncMode::Continuous);
    preset.playControlEvents = rBYTE(stream);
    preset.playPatchEvents = rBYTE(stream);
    return stored;
}

// A default reference stands for "none" and gives null without a search. Otherwise the name
// decides, and the path plays no part.
StyleDat* Find(const Library<StyleDat>& library, const FileReference& reference) {
    return reference == FileReference{} ? nullptr : library.Find(reference.name);
}

}  // namespace

void WriteArpPresets(StreamRef stream, const StoredPresets& presets) {
    WriteList(stream, presets, [&](const StoredPreset& preset) { WritePreset(stream, preset); });
}

StoredPresets ReadArpPresets(StreamRef stream) {
    return ReadList(stream, [&] { return ReadPreset(stream); });
}

StoredPreset CapturePreset(const ArpPreset& preset) {
    StoredPreset stored{preset, FileReference::To(preset.pattern), FileReference::To(preset.phraseStyle)};
    // The references have taken over, and a pointer kept here could outlive its member once the
    // lock is released.
    stored.preset.pattern = stored.preset.phraseStyle = nullptr;
    return stored;
}

void LoadPresetPatterns(StoredPresets& presets) {
    for (StoredPreset& stored : presets) {
        if (stored.pattern.name.empty()) continue;
        // The file may hold another name than the reference. Taking it over lets `AddPresets` find
        // the pattern; after a failed load the old name stays.
        if (auto name = LoadReferenced(kArpeggioLibrary, stored.pattern)) stored.pattern.name = std::move(*name);
    }
}

void AddPresets(const StoredPresets& presets) {
    for (const StoredPreset& stored : presets) {
        auto preset = std::make_unique<ArpPreset>(stored.preset);
        preset->pattern = Find(Libraries().arpeggios, stored.pattern);
        preset->phraseStyle = Find(Libraries().phrases, stored.phraseStyle);
        addArpeggioPreset(std::move(preset));
    }
}
