/*
 * Keeps a pointer to one library preset, a copy of it to revert to, and the pointers behind the
 * entries last shown. Listing refills those pointers, and choosing an entry looks them up again,
 * so a list must be made before its entries can be chosen. Edits of values run through one method,
 * which holds the lock and a `MemberEdit` around them. Methods call each other with the lock held,
 * which relies on its being re-entrant.
 */
#include "Durnival/ui/editing/PresetEditor.h"

namespace {

constexpr int kNoTrack = -1;

// Takes `T` from the vector alone, so that a plain `nullptr` can be passed as the fallback. An
// entry of -1 or past the end yields the fallback.
template <class T>
T EntryOr(const std::vector<T>& listed, int entry, std::type_identity_t<T> otherwise) {
    return entry >= 0 && entry < std::ssize(listed) ? listed[entry] : otherwise;
}

// Fills `listed` in step with the entries, so that an index into one fits the other.
template <class T>
ChoiceList ListMembers(const Library<T>& library, const T* selected, std::vector<T*>& listed) {
    ChoiceList list{.selection = library.IndexOf(selected)};
    listed.clear();
    for (const auto& member : library) {
        listed.push_back(member.get());
        list.entries.push_back(member->name);
    }
    return list;
}

// The wide type keeps `number + 1` from overflowing for a variation that holds the highest int.
// Number 0 shows as "1 - ".
std::string TrackEntry(std::int64_t number, const StyleTrack& track) {
    return std::to_string(number + 1) + " - " + (track.name.empty() ? "(no name)" : track.name);
}

ChoiceList ListVariations(const ArpPreset& preset, std::vector<int>& listed) {
    ChoiceList list;
    listed.clear();
    if (!preset.pattern) return list;
    for (const auto& track : preset.pattern->tracks) {
        // If several tracks share the variation, the last of them is selected.
        if (track->variation == preset.patternVariation) list.selection = int(listed.size());
        listed.push_back(track->variation);
        list.entries.push_back(TrackEntry(track->variation, *track));
    }
    return list;
}

ChoiceList ListPhraseTracks(const StyleDat* style, int selected) {
    if (!style) return {};
    ChoiceList list{.selection = selected};
    for (int index = 0; const auto& track : style->tracks) list.entries.push_back(TrackEntry(index++, *track));
    // This line stands for no track; choosing it ends in `kNoTrack`, because its index 0 is not
    // below a track count of 0.
    if (list.entries.empty()) list.entries = {"(no tracks in loaded style)"};
    return list;
}

}  // namespace

const ArpPreset* PresetEditor::Edited() const {
    const ArrangerLock lock;
    return edited_;
}

std::optional<ArpPreset> PresetEditor::Values() const {
    const ArrangerLock lock;
    return edited_ ? std::optional{*edited_} : std::nullopt;
}

void PresetEditor::Change(const std::function<void(ArpPreset&)>& change) {
    const ArrangerLock lock;
    if (!edited_) return;
    // Must be made before the change and outlive it, so that the edit encloses the whole of it.
    const MemberEdit edit{*edited_};
    change(*edited_);
}

void PresetEditor::Revert() {
    Change([&](ArpPreset& preset) {
        // Another page may have renamed it, and given its old name away.
        if (findArpPreset(revertCopy_.name)) revertCopy_.name = preset.name;
        // Overwrites the whole preset, its name included, which is why the name is settled first.
        preset = revertCopy_;
    });
}

void PresetEditor::KeepValues() {
    const ArrangerLock lock;
    if (edited_) revertCopy_ = *edited_;
}

bool PresetEditor::Create(const std::string& name) {
    const ArrangerLock lock;
    return Add({}, name);
}

bool PresetEditor::Duplicate(const std::string& name) {
    const ArrangerLock lock;
    // With nothing to copy, only tells whether the name is free, and makes nothing.
    return edited_ ? Add(*edited_, name) : !findArpPreset(name);
}

bool PresetEditor::Rename(const std::string& name) {
    const ArrangerLock lock;
    // The edited preset may keep its own name. Without one, a free name gives true although
    // nothing is renamed.
    if (const ArpPreset* holder = findArpPreset(name); holder && holder != edited_) return false;
    Change([&](ArpPreset& preset) { preset.name = name; });
    // Renews the whole copy, so a later revert also keeps value changes made before the renaming.
    KeepValues();
    return true;
}

PresetLists PresetEditor::List() {
    const ArrangerLock lock;
    const StyleLibrary& all = Libraries();
    // Without an edited preset the defaults stand in, so that the lists can be made all the same.
    const ArpPreset preset = Values().value_or(ArpPreset{});
    const StyleDat* phraseStyle = preset.UsesPhrase() ? preset.phraseStyle : nullptr;
    PresetLists lists{.presets = ListMembers(all.presets, edited_, listedPresets_),
                      .patterns = ListMembers(all.arpeggios, preset.pattern, listedPatterns_),
                      .variations = ListVariations(preset, listedVariations_),
                      .phraseStyles = ListMembers(all.phrases, phraseStyle, listedPhraseStyles_),
                      .phraseTracks = ListPhraseTracks(phraseStyle, preset.phraseTrack)};
    if (all.phrases.Count() == 0) {
        // The message has no counterpart in `listedPhraseStyles_`, so choosing it yields null. It
        // is selected when there is no preset or the preset uses a phrase.
        lists.phraseStyles = {{"(no phrase style loaded)"}, !edited_ || preset.UsesPhrase() ? 0 : -1};
    }
    return lists;
}

void PresetEditor::ChoosePreset(int entry) {
    const ArrangerLock lock;
    Edit(EntryOr(listedPresets_, entry, nullptr));
}

void PresetEditor::ChoosePattern(int entry) {
    Change([&](ArpPreset& preset) {
        preset.pattern = EntryOr(listedPatterns_, entry, nullptr);
        // The old number belonged to the former pattern, so a new variation has to be chosen after
        // this.
        preset.patternVariation = kNoTrack;
    });
}

void PresetEditor::ChooseVariation(int entry) {
    Change([&](ArpPreset& preset) { preset.patternVariation = EntryOr(listedVariations_, entry, kNoTrack); });
}

void PresetEditor::ChoosePhraseStyle(int entry) {
    Change([&](ArpPreset& preset) {
        preset.phraseStyle = EntryOr(listedPhraseStyles_, entry, nullptr);
        preset.phraseTrack = kNoTrack;
    });
}

void PresetEditor::ChoosePhraseTrack(int entry) {
    Change([&](ArpPreset& preset) {
        // A negative entry passes this test, but -1 is `kNoTrack` anyway.
        const bool isTrack = preset.phraseStyle && entry < std::ssize(preset.phraseStyle->tracks);
        preset.phraseTrack = isTrack ? entry : kNoTrack;
    });
}

void PresetEditor::Edit(ArpPreset* preset) {
    // Set first, since `KeepValues` copies from whatever is edited now.
    edited_ = preset;
    KeepValues();
}

// Expects the lock to be held by the caller, so that no other page can take the name between the
// check and the adding.
bool PresetEditor::Add(ArpPreset preset, const std::string& name) {
    if (findArpPreset(name)) return false;
    preset.name = name;
    Edit(addArpeggioPreset(std::make_unique<ArpPreset>(std::move(preset))));
    return true;
}

// Applies a replacement in the library to every pointer kept here. The lists are changed in place
// and keep their length, so an entry on display keeps its index.
void PresetEditor::Follow(const Replacement& replacement) {
    if (replacement.Apply(edited_)) KeepValues();
    // Comes after the copy may have been renewed. Otherwise a revert could bring back references
    // to members that have been replaced.
    replacement.ApplyToReferencesOf(revertCopy_);
    for (ArpPreset*& preset : listedPresets_) replacement.Apply(preset);
    for (StyleDat*& pattern : listedPatterns_) replacement.Apply(pattern);
    for (StyleDat*& style : listedPhraseStyles_) replacement.Apply(style);
}
