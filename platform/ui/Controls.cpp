/*
 * Wraps the window calls and messages of plain controls, combo boxes and list boxes. Positions are
 * in the client coordinates of the parent, so what Bounds returns can be changed and handed to
 * SetBounds. The list widths of both kinds of box come from one helper, which measures the texts
 * in the control's own font.
 */
#include "platform/ui/Controls.h"

#include <algorithm>

#include "platform/ui/Gdi.h"
#include "platform/win32/Instance.h"

namespace ui {
namespace {

LONG ListWidthFor(const std::vector<std::string>& texts, HFONT font) {
    constexpr int kMargins = 10;
    LONG widest = 0;
    for (const std::string& text : texts) widest = std::max(widest, MeasureText(font, text).cx);
    return widest + kMargins;
}

}  // namespace

std::string Control::Text() const {
    // The extra character is for the NUL that GetWindowTextA writes: "Loop" needs 5, and the
    // returned count of 4 then cuts it off. The cut also matters because the announced length may
    // be more than the text has.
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
    // Treats the rectangle as two points and takes them from screen to parent coordinates, the
    // ones in which a child window is moved.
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
    // A new control starts with the system font, so it is given its parent's.
    control.Send(WM_SETFONT, WPARAM(Control{parent}.TextFont()));
    return control;
}

// `indent` is room for what is drawn before the text. A widest text of 120 and an indent of 18
// give 148, plus the scroll bar.
void ComboBox::WidenList(int indent) const {
    std::vector<std::string> entries;
    for (int index = 0; index < Count(); ++index) entries.push_back(Entry(index));
    Send(CB_SETDROPPEDWIDTH, ListWidthFor(entries, TextFont()) + indent + GetSystemMetrics(SM_CXVSCROLL));
}

std::string ComboBox::Entry(int index) const {
    // An index out of range is answered with -1, which becomes an empty text here.
    std::string text(std::max<LRESULT>(Send(CB_GETLBTEXTLEN, index), 0), '\0');
    if (!text.empty()) text.resize(Send(CB_GETLBTEXT, index, text.data()));
    return text;
}

// Keeps the scroll position but not the selection, which goes with the old entries. Painting is
// off during the filling, so the whole box, its frame included, has to be redrawn at the end.
void ListBox::Refill(const std::vector<std::string>& texts) const {
    if (!window_) return;
    const int topRow = Send(LB_GETTOPINDEX);
    Send(WM_SETREDRAW, FALSE);
    Send(LB_RESETCONTENT);
    for (const std::string& text : texts) Send(LB_ADDSTRING, 0, text.c_str());
    Send(WM_SETREDRAW, TRUE);
    Send(LB_SETHORIZONTALEXTENT, ListWidthFor(texts, TextFont()));
    ScrollTo(topRow);
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

std::vector<int> ListBox::SelectedRows() const {
    // A single-selection list box answers the count with -1, and so yields no rows.
    std::vector<int> rows(std::max<LRESULT>(Send(LB_GETSELCOUNT), 0));
    if (!rows.empty()) Send(LB_GETSELITEMS, rows.size(), rows.data());
    return rows;
}

}  // namespace ui
