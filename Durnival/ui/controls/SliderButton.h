// The arranger's numeric edit field. Its value is typed, stepped with the arrow keys or the wheel, or dragged on a
// slider that drops from the button in its frame or on a right click. [user-interface thread]
//
// The value is up to date whenever the parent gets EN_CHANGE or EN_KILLFOCUS. As with any edit control, EN_CHANGE also
// comes when the program changes the text.
#pragma once

#include "Durnival/ui/controls/SliderPopup.h"
#include "shared/ValueTypeDesc.h"

/// Why UWM_SLIDER_CHANGED is sent; also the bits of the notify mask.
enum SliderReason { kChangedBySlider = 4, kChangedBySteps = 8 };

class wcSliderButton : public ui::Window {
public:
    enum class ButtonSide { kRight, kLeft, kNone };

    /// Takes over an edit control of a dialog.
    void Attach(HWND edit, ButtonSide side = ButtonSide::kRight);
    /// Makes one instead. An empty text leaves the value as it is.
    bool Create(ButtonSide side, DWORD style, const std::string& text, const RECT& bounds, HWND parent, int id);

    /// After a change to it, call `SetValue` or `RefreshText`.
    ValueTypeDesc& Desc() { return desc_; }
    double Value() const { return desc_.Value(); }
    int IntValue() const { return desc_.IntValue(); }
    /// A value outside the range is ignored. The text is rewritten either way.
    void SetValue(double value);
    void RefreshText();

    void SetNotifyMask(int reasons) { notifyMask_ = reasons; }

protected:
    ui::Answer OnMessage(const ui::Message& message) override;
    ui::Answer OnReflected(const ui::Message& message) override;

private:
    ui::Answer OnFrameMessage(const ui::Message& message);
    RECT ButtonOnScreen() const;
    void DrawButton() const;

    bool IsReadOnly() const;
    void Step(double steps);
    void Change(double value, SliderReason reason);
    void NotifyParent(SliderReason reason) const;
    void OpenSlider();
    void OnSliderValue(double fraction);
    void OnSliderReleased(WPARAM fraction);

    ValueTypeDesc desc_;
    ButtonSide side_ = ButtonSide::kRight;
    int buttonWidth_ = 0;
    int notifyMask_ = 0;
    bool rewriting_ = false;
    wcSliderPopup popup_;
};
