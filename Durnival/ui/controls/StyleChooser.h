// The list in which a tab chooses a style, phrase style or arpeggio pattern to edit. It keeps the tab's current style,
// also while the tab has no window. [user-interface thread]
#pragma once

#include "Durnival/data/StyleLibrary.h"
#include "platform/ui/Controls.h"

class StyleChooser {
public:
    /// Null when none is chosen, or it has been deleted. Safe to use for as long as the caller holds the lock.
    StyleDat* Current() const;
    /// The current style, to be kept past the lock or across a dialog.
    Watched<StyleDat> Watch() const;
    /// The next `Refill` selects it.
    void SetCurrent(StyleDat* style);

    /// Lists the members of the three libraries, and selects the current one, or nothing. [no lock held]
    void Refill(ui::ComboBox list);
    /// Makes the selected entry the current style: none, when another page has deleted it since it was listed.
    void TakeSelection(ui::ComboBox list);

private:
    // The global lock guards these.
    StyleDat* current_ = nullptr;
    std::vector<StyleDat*> listed_;

    LibrarySubscription subscription_{[this](const Replacement& replacement) {
        replacement.Apply(current_);
        for (StyleDat*& style : listed_) replacement.Apply(style);
    }};
};
