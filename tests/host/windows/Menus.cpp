/*
 * Works a popup menu from within the thread that shows it. ChooseFromMenu, LookAtMenu and
 * ItemsOfMenu go through WorkMenu, which stores a first step in `nextStep`, starts a timer and
 * sends WM_CONTEXTMENU. The menu's own loop then delivers the timer; the step has Walk post the
 * keys and, if there is something to look at, stores a second step. An exception in a step is kept
 * and thrown again once the menu has gone. `nextStep` is shared, so only one menu can be worked at
 * a time.
 */
#include "tests/host/windows/Menus.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "shared/Text.h"

namespace host {
namespace {

constexpr char kMenuClass[] = "#32768";

/// A menu keeps the thread in a loop of its own, so the work is done from a timer.
std::function<void()> nextStep;

void CALLBACK RunNextStep(HWND, UINT, UINT_PTR, DWORD) {
    // Emptied before the call, because the step may store its successor there. Ticks that find
    // nothing stored do nothing.
    if (const auto step = std::exchange(nextStep, nullptr)) step();
}

BOOL CALLBACK NoteOpenMenu(HWND window, LPARAM found) {
    // Room for one character more than the class name, so a longer name that begins the same is
    // cut but still differs.
    char name[sizeof kMenuClass + 1] = "";
    GetClassNameA(window, name, sizeof name);
    if (IsWindowVisible(window) && std::string_view{name} == kMenuClass) *reinterpret_cast<HWND*>(found) = window;
    return TRUE;
}

HMENU OpenMenu() {
    HWND window = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), NoteOpenMenu, LPARAM(&window));
    if (!window) throw std::runtime_error{"No menu has opened"};
    return reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
}

std::vector<MenuItem> ItemsOf(HMENU menu) {
    std::vector<MenuItem> items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        char text[512] = "";
        GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
        MENUITEMINFOA info{.cbSize = sizeof info, .fMask = MIIM_STATE | MIIM_CHECKMARKS};
        GetMenuItemInfoA(menu, position, TRUE, &info);
        items.push_back({ReplaceAll(text, "&&", "&"), int(GetMenuItemID(menu, position)),
                         bool(info.fState & MFS_CHECKED), bool(info.hbmpUnchecked)});
    }
    return items;
}

/// Posts the keys that go along `path`. Returns the sub-menu at its end, or null when that is a command.
HMENU Walk(HWND window, HMENU menu, const MenuPath& path) {
    std::vector<int> keys;
    for (const std::string& text : path) {
        const std::vector<MenuItem> items = ItemsOf(menu);
        const auto item = std::ranges::find(items, text, &MenuItem::text);
        if (item == items.end()) throw std::runtime_error{"The menu has no '" + text + "'"};
        keys.push_back(VK_HOME);
        // Home goes to the first item, and Down skips separators. In {"Open", "", "Mode"}, "Mode"
        // has index 2 with one separator before it, so it takes Home and one Down.
        const auto separators = std::ranges::count(items.begin(), item, "", &MenuItem::text);
        keys.insert(keys.end(), item - items.begin() - separators, VK_DOWN);
        // Null after a command. If the path goes on from there, GetMenuItemCount answers -1, the
        // list stays empty and the next text throws.
        menu = GetSubMenu(menu, item - items.begin());
        keys.push_back(menu ? VK_RIGHT : VK_RETURN);
    }
    for (const int key : keys) PostMessageA(window, WM_KEYDOWN, key, 1);
    return menu;
}

/// `look` is null for a path that ends in a command.
void WorkMenu(HWND window, const MenuPath& path, int modifiers, const std::function<void(HMENU)>& look) {
    std::exception_ptr failure;
    // No exception may pass through the system's menu loop, so it is kept here, and EndMenu lets
    // WorkMenu go on.
    const auto guarded = [&](auto step) {
        return [&failure, step] {
            try {
                step();
            } catch (...) {
                failure = std::current_exception();
                EndMenu();
            }
        };
    };

    std::optional<Holding> holding{modifiers};
    nextStep = guarded([&] {
        holding.reset();
        const HMENU reached = Walk(window, OpenMenu(), path);
        // An empty path reaches the opened menu itself, which counts as a menu to look at.
        if (bool(reached) != bool(look)) throw std::runtime_error{"The path ends at another kind of item"};
        if (!look) return;
        nextStep = guarded([&look, reached] {  // a timer comes only after the keys
            look(reached);
            EndMenu();
        });
    });

    POINT point{160, 40};
    ClientToScreen(window, &point);
    // Must run before the message is sent, as that call does not return while the menu is open.
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, RunNextStep);
    SendMessageA(window, WM_CONTEXTMENU, WPARAM(window), MAKELPARAM(point.x, point.y));
    KillTimer(nullptr, timer);
    // A step that is left over was never reached by the timer. Taking it out also keeps no
    // references to this call's locals.
    if (std::exchange(nextStep, nullptr)) throw std::runtime_error{"No menu has stayed open"};
    if (failure) std::rethrow_exception(failure);
    Pump();
}

}  // namespace

void ChooseFromMenu(HWND window, const MenuPath& path, int modifiers) {
    WorkMenu(window, path, modifiers, nullptr);
}

void LookAtMenu(HWND window, const MenuPath& path, const std::function<void(HMENU)>& look, int modifiers) {
    WorkMenu(window, path, modifiers, look);
}

std::vector<MenuItem> ItemsOfMenu(HWND window, const MenuPath& path, int modifiers) {
    std::vector<MenuItem> items;
    WorkMenu(window, path, modifiers, [&](HMENU menu) { items = ItemsOf(menu); });
    return items;
}

}  // namespace host
