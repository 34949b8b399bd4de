// The arpeggio preset that a page edits. Every change is made in the library, and so is heard at once.
// [user-interface thread; takes the lock itself]
#pragma once

#include <optional>

#include "Durnival/data/StyleLibrary.h"

struct ChoiceList {
    std::vector<std::string> entries;
    int selection = -1;
};

struct PresetLists {
    ChoiceList presets, patterns, variations, phraseStyles, phraseTracks;
};

class PresetEditor {
public:
    /// Null when there is none. Safe to use for as long as the caller holds the lock.
    const ArpPreset* Edited() const;
    /// A copy, whose pointers are only good for comparing.
    std::optional<ArpPreset> Values() const;

    /// Does nothing while no preset is edited.
    void Change(const std::function<void(ArpPreset&)>& change);
    /// To what it was when it was last chosen, made, renamed or imported.
    void Revert();
    /// Makes the present values the ones to revert to.
    void KeepValues();

    // These three return false, and change nothing, when another preset has the name. What they make is then edited.
    bool Create(const std::string& name);
    bool Duplicate(const std::string& name);
    bool Rename(const std::string& name);

    PresetLists List();

    // Each takes an entry of the latest lists, which means what it meant then, whatever other pages have done since.
    void ChoosePreset(int entry);
    void ChoosePattern(int entry);
    void ChooseVariation(int entry);
    void ChoosePhraseStyle(int entry);
    void ChoosePhraseTrack(int entry);

private:
    void Edit(ArpPreset* preset);
    bool Add(ArpPreset preset, const std::string& name);
    void Follow(const Replacement& replacement);

    // The global lock guards these.
    ArpPreset* edited_ = nullptr;
    ArpPreset revertCopy_;
    std::vector<ArpPreset*> listedPresets_;
    std::vector<StyleDat*> listedPatterns_;
    std::vector<StyleDat*> listedPhraseStyles_;
    std::vector<int> listedVariations_;

    LibrarySubscription subscription_{[this](const Replacement& replacement) { Follow(replacement); }};
};
