#include "Durnival/ui/commands/LibraryCommands.h"

#include <deque>

#include "Durnival/data/formats/MidiExport.h"
#include "Durnival/data/stored/FileReference.h"
#include "Durnival/data/stored/MemberFiles.h"
#include "shared/PageRegistry.h"
#include "shared/Text.h"

namespace {

using platform::Icon;

/// Nothing once the member is gone.
std::optional<FileReference> FileOf(const Watched<StyleDat>& member) {
    const ArrangerLock lock;
    return member.Get() ? std::optional{FileReference::To(member.Get())} : std::nullopt;
}

std::deque<Watched<StyleDat>> WatchAll(const CommandContext& context) {
    const ArrangerLock lock;
    std::deque<Watched<StyleDat>> members;
    for (const auto& member : context.Members()) members.emplace_back(member.get());
    return members;
}

void TellPage(const CommandContext& context) {
    context.page.Post(context.library.listMessage);
    context.page.Post(UWM_ARRANGEMENT_CHANGED);
}

bool Confirm(const CommandContext& context, const std::string& question, Icon icon) {
    return platform::AskYesNo(question, "Warning", icon, context.Owner());
}

const StyleDat* MemberPlayedBy(const TBandStrg& event) {
    if (event.type == ArrangementEventType::StyleChange) return event.style;
    if (event.type == ArrangementEventType::Phrase) return event.phrase;
    return event.type == ArrangementEventType::Arpeggiator && event.arpPreset ? event.arpPreset->pattern : nullptr;
}

bool IsInArrangement(const CDurnival& filter, const Watched<StyleDat>& member) {
    const ArrangerLock lock;
    return member.Get() && std::ranges::count(filter.State().Current().Events(), member.Get(), MemberPlayedBy) > 0;
}

}  // namespace

void LoadMembers(const CommandContext& context) {
    const LibraryKind& library = context.library;
    const auto paths = platform::AskFilesToOpen(context.FileDialog(library.extension, library.filter));
    if (paths.empty()) return;
    for (const std::string& path : paths) {
        context.Attempt(library.load, [&] {
            const std::unique_ptr<StyleDat> style = ReadMemberFile(library, path);
            if (!context.IsNameTaken(style->name, library.load)) context.Add(std::move(*style));
        });
    }
    context.page.Post(UWM_ARRANGEMENT_CHANGED);
    BroadcastToPages(library.listMessage, 0, 0, nullptr);
}

void SaveMember(const CommandContext& context, const Watched<StyleDat>& member, SaveUnder where) {
    const LibraryKind& library = context.library;
    const std::optional<FileReference> file = FileOf(member);
    if (!file) return;

    std::optional<std::string> path = file->path;
    if (file->path.empty() || where == SaveUnder::NewPath) {
        const std::string& suggestion = file->path.empty() ? file->name : file->path;
        path = platform::AskFileToSave(context.FileDialog(library.extension, library.filter, suggestion));
        if (!path) return;
    }
    try {
        SaveMemberFile(member, *path);
    } catch (...) {
        ReportFailure(library.saveCaption, context.Owner());
    }
    TellPage(context);
}

void SaveAllMembers(const CommandContext& context) {
    for (const Watched<StyleDat>& member : WatchAll(context)) SaveMember(context, member, SaveUnder::OwnPath);
}

void DeleteMember(const CommandContext& context, const Watched<StyleDat>& member) {
    const std::optional<FileReference> file = FileOf(member);
    if (!file) return;
    const char* noun = context.library.noun;
    const std::string question = Format("Do you really want to delete the %s '%s'?", noun, file->name.c_str());
    const std::string inUse =
        Format("This %s is used in the arrangement.\n\nAre you sure you want to delete it?", noun);
    if (!Confirm(context, question, Icon::Question)) return;
    if (IsInArrangement(context.filter, member) && !Confirm(context, inUse, Icon::Warning)) return;
    {
        const ArrangerLock lock;
        context.Members().Remove(member.Get());
    }
    RefreshAllPages(context.library.listMessage);
    TellPage(context);
}

void DeleteAllMembers(const CommandContext& context) {
    const LibraryKind& library = context.library;
    const std::string question = Format(
        "Any %s used in the arrangement will be remove from the arrangement.\n\n"
        "Are you sure you want to delete all loaded %ss?",
        library.eventNoun, library.noun);
    if (!Confirm(context, question, Icon::Warning)) return;
    {
        const ArrangerLock lock;
        context.Members().Clear();
        Arrangement& current = context.filter.State().Current();
        current.EraseIf([&](const TBandStrg& event) { return event.type == library.eventType; });
    }
    RefreshAllPages(library.listMessage);
    TellPage(context);
}

void ExportMember(const CommandContext& context, const Watched<StyleDat>& member) {
    const std::optional<FileReference> file = FileOf(member);
    if (!file) return;
    const auto path = platform::AskFileToSave(context.FileDialog(".mid", "Midi Files (*.mid)|*.mid||", file->name));
    try {
        if (path) ExportCommandMidi(member, *path);
    } catch (...) {
        ReportFailure(context.library.exportCaption, context.Owner());
    }
}

void ExportAllMembers(const CommandContext& context) {
    for (const Watched<StyleDat>& member : WatchAll(context)) ExportMember(context, member);
}
