// A tab control whose pages are dialogs. [user-interface thread]
#pragma once

#include <vector>

#include "platform/ui/Dialog.h"

namespace ui {

class TabControl {
public:
    /// Starts over, without pages, on a tab control of a dialog.
    void Attach(Control tabs);

    /// Creates `page`, whose template has the styles WS_CHILD and DS_CONTROL, as the last tab. The first one is shown.
    void AddPage(Dialog& page, const std::string& title);

    void ActivatePage(int index);

    /// The dialog passes its notifications on, so that a click on a tab brings up its page.
    void OnNotify(const NMHDR& header);

private:
    void LayOutPages() const;

    Control tabs_;
    std::vector<Dialog*> pages_;
};

}  // namespace ui
