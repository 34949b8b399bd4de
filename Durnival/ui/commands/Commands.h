// The commands of the page's context menus that work on the libraries. [user-interface thread, no lock held]
#pragma once

#include "Durnival/ui/EditorPage.h"
#include "Durnival/ui/editing/MenuCommand.h"

class CArpeggioEdit;
class CStyletracks;

/// All of it lasts until the command returns, even if the page is closed meanwhile.
struct CommandContext {
    CDurnival& filter;
    EditorPage& page;
    CStyletracks& tracksTab;
    CArpeggioEdit& presetsTab;
};

void RunCommand(const MenuCommand& command, const CommandContext& context);
