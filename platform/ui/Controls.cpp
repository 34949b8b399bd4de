#include "platform/ui/Controls.h"

namespace ui {

std::string Control::Text() const {
    std::string text(GetWindowTextLengthA(window_) + 1, '\0');
    text.resize(GetWindowTextA(window_, text.data(), int(text.size())));
    return text;
}

RECT Control::Bounds() const {
    RECT bounds{};
    GetWindowRect(window_, &bounds);
    MapWindowPoints(HWND_DESKTOP, GetParent(window_), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

void Control::SetBounds(const RECT& bounds) const {
    MoveWindow(window_, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, TRUE);
}

}  // namespace ui
