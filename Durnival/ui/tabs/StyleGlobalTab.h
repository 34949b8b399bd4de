// The tab "Edit - Global Data". [user-interface thread]
#pragma once

#include "Durnival/ui/tabs/EditorTab.h"

class CStyleGlobal final : public EditorTab {
public:
    explicit CStyleGlobal(EditorPage& page);

    void RefreshStyleList();
};
