#pragma once

struct ArpPreset;
struct StyleDat;

/// Says that a library member is about to go, and which takes its place: none, when it is deleted.
class Replacement {
public:
    Replacement(const StyleDat* old, StyleDat* next) : oldStyle_(old), newStyle_(next) {}
    Replacement(const ArpPreset* old, ArpPreset* next) : oldPreset_(old), newPreset_(next) {}

    /// Moves a reference off the member that goes. True when it pointed there.
    bool Apply(StyleDat*& reference) const { return Move(reference, oldStyle_, newStyle_); }
    bool Apply(ArpPreset*& reference) const { return Move(reference, oldPreset_, newPreset_); }

    void ApplyToReferencesOf(ArpPreset& preset) const;

private:
    template <class T>
    static bool Move(T*& reference, const T* old, T* next) {
        if (!old || reference != old) return false;
        reference = next;
        return true;
    }

    const StyleDat* oldStyle_ = nullptr;
    StyleDat* newStyle_ = nullptr;
    const ArpPreset* oldPreset_ = nullptr;
    ArpPreset* newPreset_ = nullptr;
};
