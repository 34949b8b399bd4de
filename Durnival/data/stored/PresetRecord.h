// Arpeggio presets as projects and ".apf" files hold them. Reading and writing touch no library and need no lock.
#pragma once

#include "Durnival/data/ArpPreset.h"
#include "Durnival/data/stored/FileReference.h"
#include "Durnival/data/stored/RecordBasics.h"

/// A preset that names its pattern and phrase style instead of pointing at them.
struct StoredPreset {
    ArpPreset preset;
    FileReference pattern;
    FileReference phraseStyle;

    bool operator==(const StoredPreset&) const = default;
};

using StoredPresets = std::vector<StoredPreset>;

void WriteArpPresets(StreamRef stream, const StoredPresets& presets);
StoredPresets ReadArpPresets(StreamRef stream);

/// [lock held]
StoredPreset CapturePreset(const ArpPreset& preset);

/// Loads or asks for each pattern that is not loaded, and notes the name under which the library has it. Phrase styles
/// are never loaded for a preset's sake. [no lock held]
void LoadPresetPatterns(StoredPresets& presets);

/// Adds them to the library, each in place of any preset of its name. What is not loaded stays null. [lock held]
void AddPresets(const StoredPresets& presets);
