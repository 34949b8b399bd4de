// Works a window's real context menu, with the keyboard. A menu or an item that is missing throws.
#pragma once

#include "tests/host/windows/User.h"

namespace host {

/// The texts of an item and of the sub-menus that lead to it, as they are shown: {"Mode", "Bypass"}.
using MenuPath = std::vector<std::string>;

struct MenuItem {
    std::string text;  ///< empty for a separator
    int id;            ///< -1 for a sub-menu
    bool checked;
    bool hasPicture;
};

/// Returns when the command has run. `modifiers` are held while the menu opens.
void ChooseFromMenu(HWND window, const MenuPath& path, int modifiers = kNoModifier);

/// Opens the menu and the sub-menus of `path`, lets `look` see the last one, and closes them without a choice.
void LookAtMenu(HWND window, const MenuPath& path, const std::function<void(HMENU)>& look, int modifiers = kNoModifier);

std::vector<MenuItem> ItemsOfMenu(HWND window, const MenuPath& path = {}, int modifiers = kNoModifier);

}  // namespace host
