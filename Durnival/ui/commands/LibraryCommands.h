// Loading, saving, deleting and exporting the members of a library. [user-interface thread, no lock held]
#pragma once

#include "Durnival/ui/commands/CommandContext.h"

/// A file that fails, or whose name is taken, is reported and passed over.
void LoadMembers(const CommandContext& context);

/// A member without a path of its own is always asked for one.
enum class SaveUnder { OwnPath, NewPath };
void SaveMember(const CommandContext& context, const Watched<StyleDat>& member, SaveUnder where);
void SaveAllMembers(const CommandContext& context);

/// Both ask first. The events that play a style or phrase go with it; a preset stays when its pattern goes.
void DeleteMember(const CommandContext& context, const Watched<StyleDat>& member);
void DeleteAllMembers(const CommandContext& context);

/// As MIDI files with command text.
void ExportMember(const CommandContext& context, const Watched<StyleDat>& member);
void ExportAllMembers(const CommandContext& context);
