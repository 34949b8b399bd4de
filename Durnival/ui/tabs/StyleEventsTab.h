// The tab "Edit - Event Data". [user-interface thread]
#pragma once

#include "Durnival/ui/tabs/EditorTab.h"

class CStyleEvents final : public EditorTab {
public:
    explicit CStyleEvents(EditorPage& page);

    void RebuildStyleList();

    /// Rebuilds the track list if the tab shows `style`, which is only good for comparing.
    void StyleChanged(const StyleDat* style);
};
