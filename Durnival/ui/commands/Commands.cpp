#include "Durnival/ui/commands/Commands.h"

#include "Durnival/ui/commands/ImportCommands.h"
#include "Durnival/ui/commands/LibraryCommands.h"

void RunLibraryCommand(const MenuCommand& command, CDurnival& filter, const EditorPage& page) {
    const CommandContext context{filter, page, LibraryKindOf(command.kind)};
    Watched<StyleDat> entry;
    {
        const ArrangerLock lock;
        entry.Set(context.Members().Get(command.entry));
    }

    using enum MenuAction;
    switch (command.action) {
    case Load:
        return LoadMembers(context);
    case Save:
        return SaveMember(context, entry, SaveUnder::OwnPath);
    case SaveAs:
        return SaveMember(context, entry, SaveUnder::NewPath);
    case SaveAll:
        return SaveAllMembers(context);
    case Delete:
        return DeleteMember(context, entry);
    case DeleteAll:
        return DeleteAllMembers(context);
    case Export:
        return ExportMember(context, entry);
    case ExportAll:
        return ExportAllMembers(context);
    case ImportMidi:
        return ImportMidiFiles(context);
    case ImportNative:
        return ImportNativeFile(context);
    case ImportYamahaStyle:
        return ImportYamahaFiles(context, kYamahaStyles);
    case ImportYamahaMultipad:
        return ImportYamahaFiles(context, kYamahaMultipads);
    case ImportPatternBrush:
        return ImportToolFiles(context, kPatternBrush);
    case ImportSessionDrummer1:
        return ImportToolFiles(context, kSessionDrummer1);
    case ImportSessionDrummer2:
        return ImportToolFiles(context, kSessionDrummer2);
    case ImportGrooveClips:
        return ImportToolFiles(context, kGrooveClips);
    case ImportRealGuitar:
        return ImportToolFiles(context, kRealGuitar);
    default:
        return;
    }
}
