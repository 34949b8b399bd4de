// A user's hands and eyes. Each action sends what a mouse or keyboard would, and then lets posted messages run.
// Working a control that is missing, hidden or disabled throws, which fails the test.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"

namespace host {

/// Dispatches the waiting messages, with a dialog's keyboard handling as the hosts give it.
void Pump();
void PumpFor(int milliseconds);
/// False when `done` is still false after some seconds.
bool PumpUntil(const std::function<bool()>& done);

/// The control with this id at any depth below `root`; a visible one if there are several.
ui::Control Find(HWND root, int id);

enum Modifiers { kNoModifier = 0, kShift = MK_SHIFT, kControl = MK_CONTROL };

/// Holds Shift or Ctrl down for as long as it lives.
class Holding {
public:
    explicit Holding(int modifiers);
    ~Holding();
};

void Click(ui::Control control);
void ClickAt(ui::Control control, POINT point, int modifiers = kNoModifier);
void DoubleClickAt(ui::Control control, POINT point);

/// Both go to the window that has the focus.
void Press(int virtualKey, int modifiers = kNoModifier);
void Type(const std::string& text);

/// Gives an edit control the focus, and types over what it holds.
void Enter(ui::Control edit, const std::string& text);

std::vector<std::string> EntriesOf(ui::Control comboBox);
void Choose(ui::Control comboBox, const std::string& entry);
void ChooseTab(ui::Control tabControl, const std::string& title);

/// Saves what the screen shows at the window's place as a PNG file.
void SaveScreenshot(HWND window, const std::string& path);

}  // namespace host
