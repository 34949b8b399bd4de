// The tab "Arpeggio Presets". [user-interface thread]
#pragma once

#include "Durnival/ui/tabs/EditorTab.h"

class CArpeggioEdit final : public EditorTab {
public:
    explicit CArpeggioEdit(EditorPage& page);

    /// A library has changed, or the order of the presets.
    void StyleListChanged();

    /// Refills the list of variations if `style`, which is only good for comparing, is the edited preset's pattern.
    void StyleChanged(const StyleDat* style);
};
