// The small slider that drops from a slider button for as long as a mouse button is held. [user-interface thread]
#pragma once

#include "platform/ui/Window.h"

enum SliderMessage : UINT {
    /// From the pop-up to its button. lParam points to a double: the place in the whole range, 0 to 1.
    UWM_SLIDER_VALUE = WM_USER + 5000,
    /// From the pop-up to its button, and from there to the parent with the control's id in lParam.
    UWM_SLIDER_RELEASED = WM_USER + 5001,
    /// To the parent, when the notify mask asks for it. wParam is a `SliderReason`, lParam the control's id.
    UWM_SLIDER_CHANGED = WM_USER + 5002,
};

class wcSliderPopup final : ui::Window {
public:
    /// The numbers are fractions of the button's whole range.
    struct Span {
        double lower;
        double upper;
        double current;
        std::string lowerText;
        std::string upperText;
    };

    ~wcSliderPopup() override { Dismiss(); }

    /// Takes the mouse, but leaves the focus with the button.
    void Open(ui::Control button, Span span);
    bool IsOpen() const { return open_; }
    /// Gives the mouse back where it was taken, and tells the button.
    void Close();
    /// Likewise, without a word.
    void Dismiss();

private:
    ui::Answer OnMessage(const ui::Message& message) override;
    void Drag(POINT point);
    void Draw(HDC dc) const;

    bool open_ = false;
    ui::Control button_;
    Span span_{};
    int position_ = 0;  ///< in pixels along the track
    bool dragging_ = false;
    POINT firstPoint_{};
    POINT savedCursor_{};
    RECT savedClip_{};
};
