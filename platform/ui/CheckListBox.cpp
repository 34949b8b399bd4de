/*
 * Adds check boxes to an owner-drawn list box by keeping each entry's text and state in
 * `entries_`, at the same index as in the control. Mouse and keyboard messages end in Toggle,
 * which goes through SetCheck; that only stores the state and invalidates the row. The repaint
 * then comes back as a reflected WM_DRAWITEM and is drawn from `entries_`. Attach has to come
 * before the first Add, since it empties `entries_`.
 */
#include "platform/ui/CheckListBox.h"

#include <utility>

#include "platform/ui/Gdi.h"

namespace ui {
namespace {

constexpr int kEntryPadding = 2;

}  // namespace

// The item height also serves as the box's width, which keeps the box square: text 16 high gives
// rows of 18 and a box area of 18 by 18.
void CheckListBox::Attach(HWND listBox) {
    Window::Attach(listBox);
    entries_.clear();
    Send(LB_SETITEMHEIGHT, 0, MeasureText(TextFont(), "X").cy + kEntryPadding);
}

// The index must equal the entry's place in `entries_`, which holds only while the list box
// appends, so it must not have LBS_SORT.
void CheckListBox::Add(const std::string& text) {
    entries_.push_back({text});
    const LRESULT index = Send(LB_ADDSTRING, 0, text.c_str());
    Send(LB_SETITEMDATA, index, index);
}

void CheckListBox::SetCheck(int index, bool checked) {
    if (std::exchange(entries_[index].checked, checked) == checked) return;
    RECT area{};
    // InvalidateRect with a null window would repaint every window. The background needs no
    // erasing, as drawing fills the whole row.
    if (Send(LB_GETITEMRECT, index, &area) != LB_ERR && window_) InvalidateRect(window_, &area, FALSE);
}

Answer CheckListBox::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click; without this case it would not
    // turn the box over.
    case WM_LBUTTONDBLCLK: {
        const int index = BoxAt(message.Point());
        if (index < 0) return {};
        Toggle(index);
        if (!IsSelected(index)) return {};
        SetFocus(window_);
        return 0;  // the selection stays as it is
    }
    case WM_KEYDOWN:
        if (message.wParam != VK_SPACE) return {};
        Toggle(Send(LB_GETCARETINDEX));
        return 0;
    case WM_CHAR:
        return message.wParam == ' ' ? Answer{0} : Answer{};
    default:
        return {};
    }
}

Answer CheckListBox::OnReflected(const Message& message) {
    if (message.id != WM_DRAWITEM) return {};
    const auto& item = message.Record<DRAWITEMSTRUCT>();
    // An empty list box asks for its focus to be drawn with an item of -1, which has no entry.
    if (const int index = int(item.itemID); HasEntry(index)) {
        DrawCheckEntry(item, entries_[index].text, BoxWidth(), entries_[index].checked);
    }
    return TRUE;
}

// The list box names the nearest entry even for a point below the last one, so the rectangle has
// to confirm the hit. With rows 18 high, x offsets 0 to 17 hit the box and 18 misses.
int CheckListBox::BoxAt(POINT point) const {
    const int index = LOWORD(Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
    RECT entry{};
    Send(LB_GETITEMRECT, index, &entry);
    entry.right = entry.left + BoxWidth();
    return HasEntry(index) && PtInRect(&entry, point) ? index : -1;
}

// Selected entries all take the new state of the one at `index` instead of each being turned over:
// from on, off, on, a click on the second leaves all three on.
void CheckListBox::Toggle(int index) {
    if (!HasEntry(index)) return;
    const bool checked = !IsCheckedAt(index);
    SetCheck(index, checked);
    if (!IsSelected(index)) return;
    for (int other = 0; HasEntry(other); ++other) {
        if (IsSelected(other)) SetCheck(other, checked);
    }
}

void DrawCheckEntry(const DRAWITEMSTRUCT& item, const std::string& text, int boxWidth, bool checked) {
    const HDC dc = item.hDC;
    const bool enabled = IsWindowEnabled(item.hwndItem);
    const bool selected = enabled && item.itemState & ODS_SELECTED;

    RECT area = item.rcItem;
    if (boxWidth > 0) {
        RECT box{area.left, area.top, area.left + boxWidth, area.bottom};
        area.left = box.right;
        FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
        InflateRect(&box, -1, -1);
        DrawFrameControl(dc, &box, DFC_BUTTON,
                         DFCS_BUTTONCHECK | (checked ? DFCS_CHECKED : 0) | (enabled ? 0 : DFCS_INACTIVE));
    }
    FillRect(dc, &area, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));

    const int saved = SaveDC(dc);
    RECT textArea{area.left + kEntryPadding, area.top, area.right, area.bottom};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextA(dc, text.c_str(), -1, &textArea, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    RestoreDC(dc, saved);
    if (selected && item.itemState & ODS_FOCUS) DrawFocusRect(dc, &area);
}

}  // namespace ui
