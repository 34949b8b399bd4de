#include "Durnival/ui/commands/ImportCommands.h"

#include "Durnival/data/ImportOptions.h"
#include "Durnival/data/formats/HostImport.h"
#include "Durnival/data/formats/StyleFile.h"
#include "shared/Text.h"

namespace {

/// Without folder and extension.
std::string TitleOf(const std::string& path) {
    const std::string fileName = path.substr(path.rfind('\\') + 1);
    return fileName.substr(0, fileName.rfind('.'));
}

std::vector<std::string> AskMidiFiles(const CommandContext& context, const char* extension, const char* files) {
    const std::string filter = Format("%s (*.mid)|*.mid|All Files (*.*)|*.*||", files);
    return platform::AskFilesToOpen(context.FileDialog(extension, filter.c_str()));
}

void TellPage(const CommandContext& context, PageMessage listMessage = UWM_LIBRARY_CHANGED) {
    context.page.Post(UWM_ARRANGEMENT_CHANGED);
    context.page.Post(listMessage);
}

/// False, after a message, when the options cannot be read.
bool ApplyMidiOptions(const CommandContext& context, StyleDat& style) {
    const char* caption = context.library.midiOptionsCaption;
    if (!caption) return true;
    const std::optional<ImportOptions> options = LoadImportOptions();
    if (!options) context.Warn("Unable to load Midi options from registry", caption);
    if (options && options->midiFixMissing) style.AddMissingControllers();
    return options.has_value();
}

bool AskToReplace(const CommandContext& context, const std::string& name) {
    const LibraryKind& library = context.library;
    return platform::AskYesNo(Format("%s with the same name (%s) is already loaded.\n\n"
                                     "Do you want to replace the loaded %s? 'No' aborts loading.",
                                     library.nounWithArticle, name.c_str(), library.noun),
                              library.midiImport.nameClash, platform::Icon::Question, context.Owner());
}

/// Like any other import, it ends up last in the library.
void ReplaceNamesake(const CommandContext& context, StyleDat style) {
    const ArrangerLock lock;
    Library<StyleDat>& members = context.Members();
    const StyleDat* old = members.Find(style.name);  // it may have gone while the user was asked
    if (old) style.filePath = old->filePath;
    style.kind = context.library.kind;
    const StyleDat* added = members.Replace(old, std::make_unique<StyleDat>(std::move(style)));
    members.Sort([&](const StyleDat& a, const StyleDat& b) { return &a != added && &b == added; });
    context.filter.genHidden();
}

void AddOrReplace(const CommandContext& context, StyleDat style) {
    if (const ArrangerLock lock; !context.Members().Find(style.name)) return context.Add(std::move(style));
    if (!AskToReplace(context, style.name)) return;
    ReplaceNamesake(context, std::move(style));
    RefreshAllPages(context.library.listMessage);
}

/// A copy keeps the host's services alive if the filter is disconnected while a box is open.
HostContext HostOf(const CDurnival& filter) {
    const ArrangerLock lock;
    return filter.Host();
}

}  // namespace

void ImportMidiFiles(const CommandContext& context) {
    const std::vector<std::string> paths = AskMidiFiles(context, ".mid", "Midi Files");
    if (paths.empty()) return;
    for (const std::string& path : paths) {
        context.Attempt(context.library.midiImport, [&] {
            StyleDat style = ReadMidi(OpenForRead(path), TitleOf(path));
            if (ApplyMidiOptions(context, style)) AddOrReplace(context, std::move(style));
        });
    }
    TellPage(context, context.library.listMessage);
}

void ImportNativeFile(const CommandContext& context) {
    const ReadingCaptions& captions = context.library.nativeImport;
    const std::optional<std::string> path = platform::AskFileToOpen(context.FileDialog("", "All Files (*.*)|*.*||"));
    if (!path || context.IsNameTaken(TitleOf(*path), captions)) return;
    context.Attempt<std::exception>(captions, [&] {
        StyleDat style = ImportHostMidiFile(OpenForRead(*path), HostOf(context.filter));
        style.PrepareTracks();
        style.name = TitleOf(*path);
        context.Add(std::move(style));
        TellPage(context);
    });
}

void ImportYamahaFiles(const CommandContext& context, const YamahaFormat& format) {
    const auto paths = platform::AskFilesToOpen(context.FileDialog(format.extension, format.filter));
    if (paths.empty()) return;
    for (const std::string& path : paths) {
        context.Attempt({.explainedError = format.errorCaption, .unknownError = kYamahaStyles.errorCaption}, [&] {
            StyleDat style = format.read(OpenForRead(path));
            style.name = TitleOf(path);
            context.Add(std::move(style));
        });
    }
    TellPage(context);
}

void ImportToolFiles(const CommandContext& context, const PatternTool& tool) {
    std::optional<StyleDat> result;
    for (const std::string& path : AskMidiFiles(context, ".sty", tool.files)) {
        context.Attempt({.explainedError = "Import Error (Cakewalk Formats)", .unknownError = "Import Error"}, [&] {
            StyleDat style = ImportMidi(OpenForRead(path), tool.layout, TitleOf(path));
            if (result) return result->AppendTracks(style);
            style.name = TitleOf(path);
            result = std::move(style);
        });
    }
    if (!result) return;
    context.Add(std::move(*result));
    TellPage(context);
}
