// The tab "Arrangement". [user-interface thread]
#pragma once

#include "Durnival/ui/tabs/EditorTab.h"

class CArrangement final : public EditorTab {
public:
    explicit CArrangement(EditorPage& page);

    /// The libraries have changed, or the filter is another: the lists of choices, then the rows.
    void RefreshAll();
    void RefreshRows();

    /// Scrolls to the chord that has just been played live.
    void ShowLiveChord(Tick time);
};
