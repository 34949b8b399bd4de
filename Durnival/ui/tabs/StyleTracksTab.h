// The tab "Edit - Track Data". [user-interface thread]
#pragma once

#include "Durnival/ui/tabs/EditorTab.h"

class CStyletracks final : public EditorTab {
public:
    explicit CStyletracks(EditorPage& page);

    void RefreshStyleList();

    /// Rebuilds the track list. `style` is any library member, and only good for comparing.
    void StyleChanged(const StyleDat* style);

    // For the commands of the page's second menu.

    /// The style that the tab shows, or null. [lock held]
    StyleDat* CurrentStyle() const;
    void ConsolidateVariations();
};
