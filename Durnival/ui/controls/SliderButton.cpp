/*
 * Turns an edit control into a number field whose value lives in desc_. Typed text is read into it
 * on EN_UPDATE, while steps and slider movements go through Change, which rewrites the text and
 * tells the parent if the notify mask asks for it. The slider sends its place as a fraction of the
 * whole range, which OnSliderValue converts. Where there is a button, it lies in the window's
 * frame, outside the client area, and OnFrameMessage makes room for it, draws it and catches its
 * clicks.
 */
#include "Durnival/ui/controls/SliderButton.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kStripWidth = 5;

StepModifier HeldModifier() {
    return ui::IsHeld(VK_CONTROL) ? kCtrlStep : ui::IsHeld(VK_SHIFT) ? kShiftStep : kPlainStep;
}

wcSliderPopup::Span SpanAround(const ValueTypeDesc& desc, StepModifier modifier) {
    const double range = desc.Maximum() - desc.Minimum();
    const double span = desc.spans[modifier];
    // A span of 0 or less is a distance in units of the value; a positive one divides the range,
    // except that a plain opening shows all of it. For 0 to 100 with the value at 50, a Ctrl span
    // of 10 reaches from 40 to 60, and one of -5 from 45 to 55.
    const double reach = span <= 0 ? -span : modifier == kPlainStep ? range : range / span;
    const double lower = std::max(desc.Value() - reach, desc.Minimum());
    const double upper = std::min(desc.Value() + reach, desc.Maximum());
    // An empty range would otherwise divide by zero.
    const auto fraction = [&](double value) { return range > 0 ? (value - desc.Minimum()) / range : 0; };
    return {fraction(lower), fraction(upper), fraction(desc.Value()), desc.TextOf(lower), desc.TextOf(upper)};
}

double WheelSteps(int delta) {
    static int remainder = 0;
    const int turned = remainder + delta;
    remainder = turned % WHEEL_DELTA;
    return double(turned) / WHEEL_DELTA;
}

}  // namespace

void wcSliderButton::Attach(HWND edit, ButtonSide side) {
    side_ = side;
    Window::Attach(edit);
    // Makes Windows send WM_NCCALCSIZE again, which reserves the button's room. It needs side_ to
    // be set already.
    SetWindowPos(edit, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool wcSliderButton::Create(ButtonSide side, DWORD style, const std::string& text, const RECT& bounds, HWND parent,
                            int id) {
    const HWND edit = ui::CreateControl("EDIT", style, bounds, parent, id).Handle();
    if (!edit) return false;
    Attach(edit, side);
    if (!text.empty()) SetText(text);
    return true;
}

void wcSliderButton::SetValue(double value) {
    desc_.SetValue(value);
    RefreshText();
}

void wcSliderButton::RefreshText() {
    const std::string text = desc_.ToText();
    // Leaving an equal text alone spares the parent an EN_CHANGE and keeps the caret where it is.
    if (!window_ || text == Text()) return;
    rewriting_ = true;  // reading our own text back could only lose digits
    SetText(text);
    rewriting_ = false;
}

ui::Answer wcSliderButton::OnReflected(const ui::Message& message) {
    const bool edited = message.id == WM_COMMAND && HIWORD(message.wParam) == EN_UPDATE && !rewriting_;
    // EN_UPDATE comes before EN_CHANGE, so the parent finds the new value. With a maximum of 127,
    // typing 500 sets 127, but the field goes on showing 500 until RefreshText runs, at the latest
    // when the focus leaves.
    if (edited) desc_.SetValue(desc_.ValueOf(Text()), true);
    return {};
}

ui::Answer wcSliderButton::OnMessage(const ui::Message& message) {
    switch (message.id) {
    case WM_SETFOCUS:
        Send(EM_SETSEL, 0, -1);
        return {};
    case WM_KILLFOCUS:
        popup_.Close();
        RefreshText();
        return {};
    case WM_KEYDOWN:
        if (IsReadOnly() || (message.wParam != VK_UP && message.wParam != VK_DOWN)) return {};
        Step(message.wParam == VK_UP ? 1 : -1);
        return 0;
    case WM_MOUSEWHEEL:
        if (IsReadOnly()) return {};
        Step(WheelSteps(GET_WHEEL_DELTA_WPARAM(message.wParam)));
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        OpenSlider();
        return 0;
    case UWM_SLIDER_VALUE:
        if (popup_.IsOpen()) OnSliderValue(message.Record<double>());
        return 0;
    case UWM_SLIDER_RELEASED:
        OnSliderReleased(message.wParam);
        return 0;
    case WM_DESTROY:
        // Frees the pointer without sending UWM_SLIDER_RELEASED from a window that is being
        // destroyed.
        popup_.Dismiss();
        return {};
    default:
        return side_ == ButtonSide::kNone ? ui::Answer{} : OnFrameMessage(message);
    }
}

ui::Answer wcSliderButton::OnFrameMessage(const ui::Message& message) {
    switch (message.id) {
    case WM_NCCALCSIZE: {
        RECT& client = message.Record<RECT>();  // comes first in either form of the message
        // Measured before the default handling shrinks the rectangle to the client area. A left
        // button on a field 20 high is 16 wide.
        buttonWidth_ = side_ == ButtonSide::kLeft ? (client.bottom - client.top) * 8 / 10 : kStripWidth;
        const LRESULT result = Default(message);
        if (side_ == ButtonSide::kLeft) client.left += buttonWidth_;
        if (side_ == ButtonSide::kRight) client.right -= buttonWidth_;
        return result;
    }
    case WM_NCHITTEST: {
        const RECT button = ButtonOnScreen();
        // As part of the border, the button gets its clicks as the non-client messages below.
        return PtInRect(&button, message.Point()) ? ui::Answer{HTBORDER} : ui::Answer{};
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
        OpenSlider();
        return 0;
    case WM_NCPAINT:
    case WM_ENABLE: {
        const LRESULT result = Default(message);
        DrawButton();
        return result;
    }
    default:
        return {};
    }
}

RECT wcSliderButton::ButtonOnScreen() const {
    RECT button = ClientArea();
    // In client coordinates the button lies outside: a left one 16 wide runs from -16 to 0, a
    // right one starts at the client's right edge.
    button.left = side_ == ButtonSide::kLeft ? -buttonWidth_ : button.right;
    button.right = button.left + buttonWidth_;
    MapWindowPoints(window_, HWND_DESKTOP, reinterpret_cast<POINT*>(&button), 2);
    return button;
}

void wcSliderButton::DrawButton() const {
    if (side_ == ButtonSide::kNone || !window_) return;
    RECT frame;
    GetWindowRect(window_, &frame);
    RECT button = ButtonOnScreen();
    // A window DC counts from the corner of the whole window, frame included.
    OffsetRect(&button, -frame.left, -frame.top);

    const HDC dc = GetWindowDC(window_);
    FillRect(dc, &button, GetSysColorBrush(IsEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
    const int ink = !IsEnabled() ? COLOR_GRAYTEXT : popup_.IsOpen() ? COLOR_HIGHLIGHT : COLOR_WINDOWTEXT;
    const int side = std::min(button.right - button.left, button.bottom - button.top);
    for (int line = 0; line < side; ++line) {
        // Draws a triangle in the lower right corner, from the bottom up: a side of 5 gives rows
        // of 5, 4, 3, 2 and 1 pixels.
        const RECT pixels{button.right - side + line, button.bottom - line - 1, button.right, button.bottom - line};
        FillRect(dc, &pixels, GetSysColorBrush(ink));
    }
    ReleaseDC(window_, dc);
}

bool wcSliderButton::IsReadOnly() const {
    return GetWindowLongPtrA(window_, GWL_STYLE) & ES_READONLY;
}

void wcSliderButton::Step(double steps) {
    const double change = steps * desc_.increments[HeldModifier()];
    // Whole-number values move by whole amounts, cut towards zero: 1.5 becomes 1, and -1.5 becomes
    // -1.
    Change(desc_.Value() + (desc_.IsReal() ? change : std::trunc(change)), kChangedBySteps);
}

void wcSliderButton::Change(double value, SliderReason reason) {
    desc_.SetValue(value, true);
    RefreshText();
    Send(EM_SETSEL, 0, -1);
    NotifyParent(reason);
}

void wcSliderButton::NotifyParent(SliderReason reason) const {
    if (notifyMask_ & reason) SendMessageA(GetParent(window_), UWM_SLIDER_CHANGED, reason, Id());
}

void wcSliderButton::OpenSlider() {
    if (IsReadOnly() || popup_.IsOpen()) return;
    SetFocus(window_);  // some parents take the value only when the focus leaves
    RefreshText();
    // The modifier counts at the moment of opening; the span then stays the same for the whole
    // drag.
    popup_.Open(*this, SpanAround(desc_, HeldModifier()));
    // The button's colour depends on the pop-up being open, so it is drawn again here and after
    // the release.
    DrawButton();
}

void wcSliderButton::OnSliderValue(double fraction) {
    // The way through a fraction may end just short of a whole number, which truncation would turn into the one before.
    constexpr double kPrecision = 1e4;
    const double value = desc_.Minimum() + (desc_.Maximum() - desc_.Minimum()) * fraction;
    // For 0 to 100, the fraction 0.29 comes out as 28.999999999999996 and is rounded back to 29.
    Change(std::round(value * kPrecision) / kPrecision, kChangedBySlider);
}

void wcSliderButton::OnSliderReleased(WPARAM fraction) {
    DrawButton();
    // Sent even if the pointer was not moved, so a parent with this bit in its mask hears of each
    // release.
    NotifyParent(kChangedBySlider);
    SendMessageA(GetParent(window_), UWM_SLIDER_RELEASED, fraction, Id());
}
