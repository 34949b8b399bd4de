// The commands of the page's context menus that work on the libraries. They need no window of their own.
// [user-interface thread, no lock held]
#pragma once

#include "Durnival/ui/EditorPage.h"
#include "Durnival/ui/editing/MenuCommand.h"

/// Does nothing for a command that belongs to a tab or a dialog, or whose entry is gone.
void RunLibraryCommand(const MenuCommand& command, CDurnival& filter, const EditorPage& page);
