/*
 * Plays a user by sending or posting window messages on the calling thread and then pumping its
 * queue. Mouse actions are sent straight to a control, while keys are posted to whichever window
 * has the focus, so that Pump can offer them to the dialog first. Find supplies the controls, and
 * most actions check that a control is usable before they touch it. Modifier keys are set in the
 * thread's keyboard state for the length of an action.
 */
#include "tests/host/windows/User.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "shared/Text.h"

namespace host {
namespace {

constexpr DWORD kPatienceMs = 20'000;

void RequireUsable(ui::Control control) {
    if (!IsWindowVisible(control.Handle()) || !control.IsEnabled()) {
        throw std::runtime_error{Format("Control %d is hidden or disabled", control.Id())};
    }
}

// Changes only what GetKeyState reports to this thread. Both keys are written each time, so the
// end of any Holding releases Shift and Ctrl alike, even inside another one.
void SetModifiers(int modifiers) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = modifiers & kShift ? 0x80 : 0;
    keys[VK_CONTROL] = modifiers & kControl ? 0x80 : 0;
    SetKeyboardState(keys);
}

void PressAndRelease(ui::Control control, UINT press, POINT point, int modifiers) {
    control.Send(press, MK_LBUTTON | modifiers, MAKELPARAM(point.x, point.y));
    control.Send(WM_LBUTTONUP, modifiers, MAKELPARAM(point.x, point.y));
    Pump();
}

void Notify(ui::Control control, int code) {
    SendMessageA(GetParent(control.Handle()), WM_COMMAND, MAKEWPARAM(control.Id(), code), LPARAM(control.Handle()));
}

void Collect(HWND parent, int id, std::vector<HWND>& found) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == id) found.push_back(child);
        Collect(child, id, found);
    }
}

}  // namespace

void Pump() {
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
        const bool key = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
        // A key that the dialog has used, such as Tab, is already dispatched and must not be
        // dispatched again.
        if (key && IsDialogMessageA(GetAncestor(message.hwnd, GA_ROOT), &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void PumpFor(int milliseconds) {
    // The wait is cut off by the limit in PumpUntil: 30'000 would return after about 20 seconds.
    PumpUntil([&, start = GetTickCount()] { return GetTickCount() - start >= DWORD(milliseconds); });
}

bool PumpUntil(const std::function<bool()>& done) {
    // The unsigned difference stays right when the tick count wraps to zero.
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kPatienceMs; Sleep(5)) {
        Pump();
        if (done()) return true;
    }
    return false;
}

ui::Control Find(HWND root, int id) {
    std::vector<HWND> found;
    Collect(root, id, found);
    if (found.empty()) throw std::runtime_error{Format("There is no control %d", id)};
    // With no visible match the first hidden one is returned, so a test can still read it; working
    // it is what throws.
    const auto visible = std::ranges::find_if(found, IsWindowVisible);
    return ui::Control{visible != found.end() ? *visible : found.front()};
}

Holding::Holding(int modifiers) {
    SetModifiers(modifiers);
}

Holding::~Holding() {
    SetModifiers(kNoModifier);
}

void Click(ui::Control control) {
    ClickAt(control, {4, 4});
}

void ClickAt(ui::Control control, POINT point, int modifiers) {
    RequireUsable(control);
    const Holding holding{modifiers};
    PressAndRelease(control, WM_LBUTTONDOWN, point, modifiers);
}

// Windows reports a double click as press, release, double-click press and release, so a whole
// click comes first.
void DoubleClickAt(ui::Control control, POINT point) {
    ClickAt(control, point);
    PressAndRelease(control, WM_LBUTTONDBLCLK, point, kNoModifier);
}

void Press(int virtualKey, int modifiers) {
    const Holding holding{modifiers};
    PostMessageA(GetFocus(), WM_KEYDOWN, virtualKey, 1);
    Pump();
    // The focus is asked for again, since the key press may have moved it. The two high bits mark
    // a key that was down and is now released.
    PostMessageA(GetFocus(), WM_KEYUP, virtualKey, LPARAM(0xC0000001));
    Pump();
}

void Type(const std::string& text) {
    // Unsigned, so that a character above 127 does not turn into a negative value.
    for (const unsigned char character : text) {
        PostMessageA(GetFocus(), WM_CHAR, character, 1);
        Pump();
    }
}

void Enter(ui::Control edit, const std::string& text) {
    RequireUsable(edit);
    SetFocus(edit.Handle());
    edit.Send(EM_SETSEL, 0, -1);
    // Typing nothing would leave the selected text in place; a backspace deletes it.
    Type(text.empty() ? "\b" : text);
}

std::vector<std::string> EntriesOf(ui::Control comboBox) {
    std::vector<std::string> entries(comboBox.Send(CB_GETCOUNT));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The length excludes the terminating zero, which CB_GETLBTEXT writes onto the string's
        // own terminator.
        entries[i].resize(comboBox.Send(CB_GETLBTEXTLEN, i));
        comboBox.Send(CB_GETLBTEXT, i, entries[i].data());
    }
    return entries;
}

void Choose(ui::Control comboBox, const std::string& entry) {
    RequireUsable(comboBox);
    const std::vector<std::string> entries = EntriesOf(comboBox);
    const auto found = std::ranges::find(entries, entry);
    if (found == entries.end()) throw std::runtime_error{Format("List %d has no '%s'", comboBox.Id(), entry.c_str())};
    SetFocus(comboBox.Handle());
    comboBox.Send(CB_SETCURSEL, found - entries.begin());
    // CB_SETCURSEL does not tell the parent about the change, so the notifications of a real
    // choice are sent by hand.
    Notify(comboBox, CBN_SELENDOK);
    Notify(comboBox, CBN_SELCHANGE);
    Pump();
}

void ChooseTab(ui::Control tabControl, const std::string& title) {
    for (int index = 0; index < tabControl.Send(TCM_GETITEMCOUNT); ++index) {
        char text[64];
        TCITEMA item{.mask = TCIF_TEXT, .pszText = text, .cchTextMax = sizeof text};
        tabControl.Send(TCM_GETITEMA, index, &item);
        // The control may point pszText at its own text instead of filling the buffer, so the
        // comparison goes through the item.
        if (title != item.pszText) continue;
        RECT tab;
        tabControl.Send(TCM_GETITEMRECT, index, &tab);
        return ClickAt(tabControl, {tab.left + 6, tab.top + 6});
    }
    throw std::runtime_error{"There is no tab " + title};
}

}  // namespace host
