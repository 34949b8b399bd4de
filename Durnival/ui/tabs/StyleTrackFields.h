// The fields under the list of the tab "Edit - Track Data". They are inputs only: marking a track does not load its
// values into them. [user-interface thread]
#pragma once

#include "Durnival/ui/controls/SliderButton.h"
#include "Durnival/ui/editing/TrackFields.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/Dialog.h"

class StyleTrackFields {
public:
    explicit StyleTrackFields(const ui::Dialog& tab) : tab_(tab) {}

    /// Takes over the controls of the tab's new window, and gives them their entries and first values.
    void Attach();
    void Clear();

    /// A style has fewer variation numbers than the other kinds.
    void FitVariationNumber(StyleKind kind);

    TrackInputs Read() const;

    enum class OtherChecks { kStay, kGo };
    void SetChordChecks(ChordTypeMask mask, OtherChecks others);

private:
    static constexpr int kNumberCount = 8;

    int NumberIn(int id) const;
    ChordTypeMask GetChordChecks() const;

    const ui::Dialog& tab_;
    std::array<wcSliderButton, kNumberCount> numbers_;
    ui::CheckListBox chords_;
};
