#include "platform/ui/Label.h"

namespace ui {
namespace {

UINT TextFormat(LONG_PTR style) {
    UINT format = DT_NOPREFIX;
    if ((style & SS_TYPEMASK) == SS_CENTER) format |= DT_CENTER;
    if ((style & SS_TYPEMASK) == SS_RIGHT) format |= DT_RIGHT;
    if (style & SS_ELLIPSISMASK) format |= DT_END_ELLIPSIS;
    return format | (style & SS_CENTERIMAGE ? DT_SINGLELINE | DT_VCENTER : DT_WORDBREAK);
}

}  // namespace

void CLabel::SetFont(const FontStyle& style) {
    Font font = MakeFont(style);
    Send(WM_SETFONT, WPARAM(font.get()), TRUE);
    font_ = std::move(font);
}

void CLabel::SetTextColor(COLORREF color) {
    color_ = color;
    InvalidateRect(window_, nullptr, FALSE);
}

void CLabel::SetLink(const char* cursor) {
    cursor_ = LoadCursorA(nullptr, cursor);
    SetWindowLongPtrA(window_, GWL_STYLE, GetWindowLongPtrA(window_, GWL_STYLE) | SS_NOTIFY);
}

Answer CLabel::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SETTEXT: {
        // Past the static control, which would draw the new text at once and in its own colour.
        const LRESULT result = DefWindowProcA(window_, message.id, message.wParam, message.lParam);
        InvalidateRect(window_, nullptr, FALSE);
        return result;
    }
    case WM_SETCURSOR:
        if (!cursor_) return {};
        SetCursor(cursor_);
        return TRUE;
    default:
        return {};
    }
}

void CLabel::Paint() const {
    const std::string text = Text();
    RECT area;
    GetClientRect(window_, &area);

    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    {
        const Selected font{dc, reinterpret_cast<HFONT>(Send(WM_GETFONT))};
        const LRESULT background = SendMessageA(GetParent(window_), WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(window_));
        FillRect(dc, &area, reinterpret_cast<HBRUSH>(background));
        SetBkMode(dc, TRANSPARENT);
        if (color_) ::SetTextColor(dc, *color_);
        DrawTextA(dc, text.c_str(), -1, &area, TextFormat(GetWindowLongPtrA(window_, GWL_STYLE)));
    }
    EndPaint(window_, &paint);
}

}  // namespace ui
