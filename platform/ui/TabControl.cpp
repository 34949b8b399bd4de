#include "platform/ui/TabControl.h"

#include <commctrl.h>
#include <uxtheme.h>

namespace ui {

void TabControl::Attach(Control tabs) {
    tabs_ = tabs;
    pages_.clear();
    // The pages are its siblings and lie over it.
    SetWindowLongPtrA(tabs.Handle(), GWL_STYLE, GetWindowLongPtrA(tabs.Handle(), GWL_STYLE) | WS_CLIPSIBLINGS);
}

void TabControl::AddPage(Dialog& page, const std::string& title) {
    if (!page.Create(GetParent(tabs_.Handle()))) return;
    // Gives the page and its controls the tab's own background, whichever theme the host runs with.
    EnableThemeDialogTexture(page.Handle(), ETDT_ENABLETAB);

    const TCITEMA item{.mask = TCIF_TEXT, .pszText = const_cast<char*>(title.c_str())};
    tabs_.Send(TCM_INSERTITEMA, pages_.size(), &item);
    pages_.push_back(&page);
    LayOutPages();
    if (pages_.size() == 1) ActivatePage(0);
}

void TabControl::ActivatePage(int index) {
    tabs_.Send(TCM_SETCURSEL, index);
    for (int i = 0; i < std::ssize(pages_); ++i) {
        const HWND page = pages_[i]->Handle();
        if (i != index && IsChild(page, GetFocus())) SetFocus(tabs_.Handle());
        ShowWindow(page, i == index ? SW_SHOWNA : SW_HIDE);
    }
}

void TabControl::OnNotify(const NMHDR& header) {
    if (header.hwndFrom == tabs_.Handle() && header.code == TCN_SELCHANGE) ActivatePage(tabs_.Send(TCM_GETCURSEL));
}

void TabControl::LayOutPages() const {
    RECT area = tabs_.Bounds();
    tabs_.Send(TCM_ADJUSTRECT, FALSE, &area);
    for (const Dialog* page : pages_) {
        SetWindowPos(page->Handle(), HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                     SWP_NOACTIVATE);
    }
}

}  // namespace ui
