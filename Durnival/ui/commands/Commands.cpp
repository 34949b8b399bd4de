#include "Durnival/ui/commands/Commands.h"

#include "Durnival/ui/dialogs/GlobalOptionsDialog.h"

void RunCommand(const MenuCommand& command, const CommandContext& context) {
    if (command.action == MenuAction::GlobalOptions) EditGlobalOptions(context.page.PageWindow());
}
