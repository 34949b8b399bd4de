#include "platform/ui/Controls.h"

#include <algorithm>

#include "platform/ui/Gdi.h"
#include "platform/win32/Instance.h"

namespace ui {

std::string Control::Text() const {
    std::string text(GetWindowTextLengthA(window_) + 1, '\0');
    text.resize(GetWindowTextA(window_, text.data(), int(text.size())));
    return text;
}

RECT Control::ClientArea() const {
    RECT area{};
    GetClientRect(window_, &area);
    return area;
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

void Control::MoveBy(POINT offset) const {
    const RECT bounds = Bounds();
    SetWindowPos(window_, nullptr, bounds.left + offset.x, bounds.top + offset.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Control CreateControl(const char* className, DWORD style, const RECT& bounds, HWND parent, int id) {
    const Control control{CreateWindowExA(0, className, "", style | WS_CHILD, bounds.left, bounds.top,
                                          bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                                          reinterpret_cast<HMENU>(INT_PTR(id)), platform::Instance(), nullptr)};
    control.Send(WM_SETFONT, WPARAM(Control{parent}.TextFont()));
    return control;
}

void ComboBox::WidenList(int indent) const {
    constexpr int kMargins = 10;
    LONG widest = 0;
    for (int index = 0; index < Count(); ++index) widest = std::max(widest, MeasureText(TextFont(), Entry(index)).cx);
    Send(CB_SETDROPPEDWIDTH, widest + indent + kMargins + GetSystemMetrics(SM_CXVSCROLL));
}

std::string ComboBox::Entry(int index) const {
    std::string text(std::max<LRESULT>(Send(CB_GETLBTEXTLEN, index), 0), '\0');
    if (!text.empty()) text.resize(Send(CB_GETLBTEXT, index, text.data()));
    return text;
}

}  // namespace ui
