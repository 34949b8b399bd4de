/*
 * Tests a number field with a pop-up slider, and the texts for variation numbers. The fixture's
 * panel is the field's parent and hears its messages; on each EN_CHANGE it reads the value back,
 * so that the steps on the way can be checked as well as the end. A press of the right button
 * opens the slider, which is then driven through the window that holds the mouse capture.
 */
#include "Durnival/ui/controls/SliderButton.h"

#include <gmock/gmock.h>

#include "Durnival/ui/controls/VariationText.h"
#include "tests/durnival/controls/Panel.h"

namespace {

using namespace host;
using testing::ElementsAre;

class SliderButton : public testing::Test {
protected:
    static constexpr int kId = 77;

    SliderButton() {
        slider_.Create(wcSliderButton::ButtonSide::kRight, WS_VISIBLE | WS_BORDER, "", {20, 20, 120, 40},
                       panel_.Handle(), kId);
    }

    void Show(ValueKind kind, double value) {
        slider_.Desc() = ValueTypeDesc{kind, timeInfoStruct{.ticksPerBeat = 480}};
        slider_.SetValue(value);
        SetFocus(slider_.Handle());
        // Cleared last, so that only changes made after the set-up are counted.
        valuesAtChange_.clear();
    }

    ui::Control OpenSlider(int modifiers = kNoModifier) {
        // The modifiers are held just while the slider opens; when none opens, nothing has the
        // capture and the handle is null.
        const Holding holding{modifiers};
        slider_.Send(WM_RBUTTONDOWN, MK_RBUTTON);
        return ui::Control{GetCapture()};
    }

    void Listen(const ui::Message& message) {
        if (message.id == WM_COMMAND && HIWORD(message.wParam) == EN_CHANGE) valuesAtChange_.push_back(slider_.Value());
        if (message.id == UWM_SLIDER_CHANGED && message.lParam == kId) reasons_.push_back(message.wParam);
        if (message.id == UWM_SLIDER_RELEASED && message.lParam == kId) ++releases_;
    }

    std::vector<double> valuesAtChange_;
    std::vector<int> reasons_;
    int releases_ = 0;
    Panel panel_{[this](const ui::Message& message) { Listen(message); }};
    wcSliderButton slider_;
};

TEST_F(SliderButton, ClampsWhatIsTypedAtOnceButRewritesItOnlyWhenTheFocusLeaves) {
    Show(ValueKind::MidiValue, 64);
    Type("200");
    // Each character is a change of its own: 2, then 20, then 200 held at 127.
    EXPECT_THAT(valuesAtChange_, ElementsAre(2, 20, 127));
    EXPECT_EQ(slider_.Text(), "200");
    SetFocus(panel_.Handle());
    EXPECT_EQ(slider_.Text(), "127");

    slider_.SetValue(128);
    EXPECT_EQ(slider_.Text(), "127");
    Show(ValueKind::RealPercentage, 33.33);
    SetFocus(panel_.Handle());
    EXPECT_EQ(slider_.Value(), 33.33) << "a visit must not round the value to its text";
}

TEST_F(SliderButton, StepsWithKeysAndWheelUnlessReadOnly) {
    Show(ValueKind::Wheel, 7800);
    Press(VK_UP, kShift);
    Press(VK_UP, kShift);
    slider_.SetNotifyMask(kChangedBySteps);
    Press(VK_DOWN, kControl);
    for (const int delta : {60, 60, -240}) slider_.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, delta));
    // Shift steps by 256 and Control by 32: 7800 + 256 = 8056, then the limit of 8191, then 8159.
    // Two wheel turns of 60 make one notch of 120 and add 1; -240 takes 2 away.
    EXPECT_THAT(valuesAtChange_, ElementsAre(8056, 8191, 8159, 8160, 8158));
    EXPECT_THAT(reasons_, ElementsAre(8, 8, 8, 8));

    slider_.Send(EM_SETREADONLY, TRUE);
    Press(VK_UP);
    slider_.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 120));
    EXPECT_FALSE(OpenSlider().Handle());
    EXPECT_EQ(slider_.Value(), 8158);
}

TEST_F(SliderButton, DragsWithinTheSpanOfTheModifier) {
    // The span depends on the value and the modifier: Time at 7680 with Shift reaches 480 ticks,
    // one beat, to either side, while at 960 without one it runs from 0 to 9600 ticks above the
    // start.
    const struct {
        ValueKind kind;
        int value, modifiers, left, right;
    } cases[] = {{ValueKind::MidiValue, 64, kNoModifier, 0, 127},
                 {ValueKind::MidiValue, 64, kControl, 38, 89},
                 {ValueKind::Time, 960, kNoModifier, 0, 10560},
                 {ValueKind::Time, 7680, kShift, 7200, 8160}};
    for (const auto& [kind, value, modifiers, left, right] : cases) {
        Show(kind, value);
        releases_ = 0;
        const ui::Control popup = OpenSlider(modifiers);
        // The moves go to the left and right ends of the slider, so the two changes are the ends
        // of the span.
        popup.Send(WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(0, 10));
        popup.Send(WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(117, 10));
        popup.Send(WM_RBUTTONUP);
        EXPECT_THAT(valuesAtChange_, ElementsAre(left, right));
        EXPECT_EQ(releases_, 1);
        EXPECT_FALSE(IsWindow(popup.Handle()));
    }
}

TEST_F(SliderButton, FreesThePointerHoweverTheSliderEnds) {
    // Destroying the field comes last, because the other endings still need it.
    const std::function<void()> endings[] = {[] { ReleaseCapture(); }, [&] { SetFocus(panel_.Handle()); },
                                             [&] { slider_.Destroy(); }};
    for (const auto& end : endings) {
        Show(ValueKind::Wheel, 1234);
        const ui::Control popup = OpenSlider();
        popup.Send(WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(8 + 57, 10));  // where the pointer has been put
        end();
        RECT cage;
        GetClipCursor(&cage);
        EXPECT_EQ(cage.right - cage.left, GetSystemMetrics(SM_CXVIRTUALSCREEN));
        EXPECT_FALSE(IsWindow(popup.Handle()));
        EXPECT_EQ(slider_.Value(), 1234);
    }
}

TEST(VariationText, CountsFromOne) {
    ValueTypeDesc desc{ValueKind::Byte};
    desc.SetValue(11);
    EXPECT_EQ(val2str_varname(desc), "12");
    // The function gets the stored number, 11, while the text counts from 1.
    EXPECT_EQ(val2str_varname(desc, [](int number) { return number == 11 ? "Fill" : ""; }), "12 - Fill");
    // The leading number is read, less one, and kept within 0 to 255: 300 would be 299 and becomes
    // 255.
    for (const auto& [text, value] : {std::pair{"0", 0}, {"", 0}, {"12 - Fill 3", 11}, {"256", 255}, {"300", 255}}) {
        EXPECT_EQ(str2val_varname(desc, text), value) << text;
    }
}

}  // namespace
