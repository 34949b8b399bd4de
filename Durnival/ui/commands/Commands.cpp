#include "Durnival/ui/commands/Commands.h"

void RunCommand(const MenuCommand&, const CommandContext&) {}
