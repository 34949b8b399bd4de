/*
 * Shows a slider while a mouse button is held and sends its place to the button that opened it.
 * Open remembers where the pointer was, moves it to the current value, confines it to the pop-up
 * and captures the mouse. Drag turns movements into fractions of the range. Release, lost capture
 * or a switch to another application leads to Close, which undoes all this through Dismiss and
 * then tells the button; open_ sees to it that this happens once.
 */
#include "Durnival/ui/controls/SliderPopup.h"

#include <algorithm>
#include <utility>

#include "platform/ui/Gdi.h"
#include "platform/win32/Instance.h"

namespace {

constexpr SIZE kSize{118, 26};
constexpr int kTrackLeft = 8;
constexpr int kTrackLength = 100;
constexpr int kCursorY = 10;
// One pixel outside the track, so that the bar, from 8 to at most 108, fits inside the frame.
constexpr RECT kTrackFrame{7, 13, 109, 21};
constexpr RECT kTextArea{6, 1, 108, 13};
constexpr COLORREF kBarColor = RGB(0, 100, 100);

/// Below the button, but on the screen: the pointer must reach all of it.
RECT PlaceBelow(HWND button) {
    RECT anchor;
    GetWindowRect(button, &anchor);
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoA(MonitorFromWindow(button, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& screen = monitor.rcMonitor;
    // On a screen that ends at 1920, a button at 1900 gets its pop-up at 1802. The left edge of
    // the screen has the last word.
    const LONG left = std::max(std::min(anchor.left, screen.right - kSize.cx), screen.left);
    const LONG top = std::min(anchor.bottom, screen.bottom - kSize.cy);
    return {left, top, left + kSize.cx, top + kSize.cy};
}

}  // namespace

void wcSliderPopup::Open(ui::Control button, Span span) {
    static const ui::WindowClass popupClass{"wcSliderPopup", CS_HREDRAW | CS_VREDRAW | CS_SAVEBITS,
                                            GetSysColorBrush(COLOR_BTNFACE)};
    const RECT bounds = PlaceBelow(button.Handle());
    Attach(CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, popupClass.Name(), "", WS_POPUP,
                           bounds.left, bounds.top, kSize.cx, kSize.cy, button.Handle(), nullptr, platform::Instance(),
                           nullptr));
    if (!window_) return;

    open_ = true;
    dragging_ = false;
    button_ = button;
    span_ = std::move(span);
    const double width = span_.upper - span_.lower;
    // From 0.25 to 0.75 with the value at 0.5, this gives 50, and the pointer goes to x = 58. A
    // span without width would divide by zero.
    position_ = width > 0 ? int((span_.current - span_.lower) * kTrackLength / width) : 0;
    firstPoint_ = {kTrackLeft + position_, kCursorY};

    // Both must be read before the pointer is moved and confined, since Dismiss restores them.
    GetCursorPos(&savedCursor_);
    GetClipCursor(&savedClip_);
    ShowWindow(window_, SW_SHOWNA);
    SetCursorPos(bounds.left + firstPoint_.x, bounds.top + firstPoint_.y);
    ClipCursor(&bounds);
    // The mouse button was pressed over another window; capture brings its release here.
    SetCapture(window_);
    SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
}

void wcSliderPopup::Close() {
    if (!open_) return;
    // Comes first, so that the button finds the pop-up closed when it redraws itself on the
    // message.
    Dismiss();
    button_.Send(UWM_SLIDER_RELEASED, WPARAM(span_.current));
}

void wcSliderPopup::Dismiss() {
    // Cleared before anything else, because ReleaseCapture and Destroy send messages that call
    // Close again.
    if (!std::exchange(open_, false)) return;
    if (GetCapture() == window_) ReleaseCapture();
    // The old limits must be back before the pointer can return to a place outside the pop-up.
    ClipCursor(&savedClip_);
    SetCursorPos(savedCursor_.x, savedCursor_.y);
    Destroy();
}

ui::Answer wcSliderPopup::OnMessage(const ui::Message& message) {
    switch (message.id) {
    case WM_PAINT:
        ui::PaintBuffered(window_, [this](HDC dc, const RECT&) { Draw(dc); });
        return 0;
    case WM_ERASEBKGND:
        // Draw fills the whole area, so erasing first would only flicker.
        return TRUE;
    case WM_MOUSEMOVE:
        if (message.wParam & (MK_LBUTTON | MK_RBUTTON)) Drag(message.Point());
        return 0;
    case WM_ACTIVATEAPP:
        if (!message.wParam) Close();
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_CAPTURECHANGED:  // no release will come, and the pointer must not stay caged
    case WM_DESTROY:
        Close();
        return 0;
    default:
        return {};
    }
}

void wcSliderPopup::Drag(POINT point) {
    // Placing the pointer counts as a movement, which must not round the value to a pixel.
    if (!dragging_ && point.x == firstPoint_.x && point.y == firstPoint_.y) return;
    // From now on the starting point counts like any other.
    dragging_ = true;
    position_ = std::clamp<int>(point.x - kTrackLeft, 0, kTrackLength);
    // With a span from 0.25 to 0.75, x = 28 is position 20 and gives 0.35.
    span_.current = span_.lower + (span_.upper - span_.lower) * position_ / kTrackLength;
    InvalidateRect(window_, nullptr, FALSE);
    button_.Send(UWM_SLIDER_VALUE, 0, &span_.current);
}

void wcSliderPopup::Draw(HDC dc) const {
    RECT area = ClientArea();
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    FrameRect(dc, &kTrackFrame, GetSysColorBrush(COLOR_BTNTEXT));
    const RECT bar{kTrackLeft, kTrackFrame.top + 1, kTrackLeft + position_, kTrackFrame.bottom - 1};
    FillRect(dc, &bar, ui::Brush{CreateSolidBrush(kBarColor)}.get());
    DrawEdge(dc, &area, EDGE_RAISED, BF_RECT);

    const ui::Font font = ui::MakeFont({"Arial", 7});
    const ui::Selected selected{dc, font.get()};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    area = kTextArea;
    DrawTextA(dc, span_.lowerText.c_str(), -1, &area, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    DrawTextA(dc, span_.upperText.c_str(), -1, &area, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
}
