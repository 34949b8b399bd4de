/*
 * Turns a reference, which is a name and a path, into a loaded library member. `LoadReferenced`
 * tries the library first, then the path, then the style folders, and at last a search by the
 * user. Files are read and questions asked without the lock, so the library can change in the
 * meantime; that is why `AddUnlessLoaded` looks for the name once more before it adds.
 */
#include "Durnival/data/stored/Recovery.h"

#include "Durnival/data/GlobalOptions.h"
#include "Durnival/data/stored/FailureReport.h"
#include "Durnival/data/stored/MemberFiles.h"
#include "platform/Files.h"
#include "shared/Text.h"

namespace {

bool IsLoaded(const LibraryKind& library, const std::string& name) {
    const ArrangerLock lock;
    return Libraries().Of(library.kind).Find(name);
}

/// A member of the same name stays, and the new copy is dropped.
std::string AddUnlessLoaded(const LibraryKind& library, std::unique_ptr<StyleDat> style) {
    // Copied first, because `style` is either moved away or destroyed on return.
    std::string name = style->name;
    const ArrangerLock lock;
    // `IsLoaded` takes the lock again, so this relies on `ArrangerLock` being reentrant within a
    // thread. Holding it across both calls keeps another thread from adding the same name in
    // between.
    if (!IsLoaded(library, name)) addStyle(std::move(style));
    return name;
}

std::unique_ptr<StyleDat> ReadReferenced(const LibraryKind& library, const FileReference& reference) {
    // Without a path there is no file name either, and `FindStyleFile` would go on to test the
    // bare folders.
    if (reference.path.empty()) throw styledat_error{Format("Reference to unsaved %s in arrangement", library.noun)};
    std::unique_ptr<StyleDat> style = ReadMemberFile(library, FindStyleFile(reference.path));
    // A file without a name of its own takes the reference's, so that events which use that name
    // can find the member.
    if (style->name.empty()) style->name = reference.name;
    return style;
}

/// Null when the user cancels, or chooses a file that cannot be read.
std::unique_ptr<StyleDat> loadMissingStyle(const LibraryKind& library) {
    const auto path = platform::AskFileToOpen({.defaultExtension = library.extension, .filter = library.searchFilter});
    try {
        if (path) return ReadMemberFile(library, *path);
    } catch (const styledat_error&) {  // the question that follows says enough
    } catch (...) {
        platform::ShowMessage(kUnknownError, "loadMissingStyle", platform::Icon::Warning);
    }
    return nullptr;
}

bool AskToSearch(const LibraryKind& library, const FileReference& reference, const std::string& reason) {
    const char* noun = library.noun;
    return platform::AskYesNo(
        Format("Unable to load %s '%s'.\n\n%s not found at path '%s'.\n\n"
               "Do you want to manually search for the missing %s?\n"
               "If you choose 'No' the %s will be deleted from the arrangement.",
               noun, reference.name.c_str(), library.capitalNoun, reference.path.c_str(), noun, noun),
        Format("Error loading %s (%s)", noun, reason.c_str()), platform::Icon::Error);
}

bool AskToTryAgain(const LibraryKind& library, const std::string& wanted, const StyleDat* chosen) {
    const std::string problem = chosen
                                    ? Format("%s names do not match.\nName in arrangement: %s\nName of loaded %s: %s",
                                             library.capitalNoun, wanted.c_str(), library.noun, chosen->name.c_str())
                                    : Format("Unable do load the %s.", library.noun);
    return platform::AskYesNo(problem + "\n\nDo you want to try again?", Format("Error loading %s", library.noun),
                              platform::Icon::Error);
}

// Repeats until the chosen file has exactly the wanted name or the user gives up. A file with
// another name is discarded, unlike in `LoadReferenced`, which accepts whatever name the file at
// the referenced path has.
std::optional<std::string> SearchByHand(const LibraryKind& library, const std::string& name) {
    for (;;) {
        std::unique_ptr<StyleDat> chosen = loadMissingStyle(library);
        if (chosen && chosen->name == name) return AddUnlessLoaded(library, std::move(chosen));
        if (!AskToTryAgain(library, name, chosen.get())) return std::nullopt;
    }
}

}  // namespace

std::string FindStyleFile(const std::string& path) {
    if (platform::FileExists(path)) return path;
    // Without a backslash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is
    // kept. With one, "C:\Old\Waltz.sty" gives "Waltz.sty", which for the folder "D:\Styles" is
    // tried as "D:\Styles\Waltz.sty". The first folder that has the file wins.
    const std::string fileName = path.substr(path.rfind('\\') + 1);
    const GlobalOptions options = CurrentGlobalOptions();
    for (const std::string& folder : options.styleFolders) {
        if (std::string candidate = folder + '\\' + fileName; platform::FileExists(candidate)) return candidate;
    }
    return path;
}

std::optional<std::string> LoadReferenced(const LibraryKind& library, const FileReference& reference) {
    // A loaded member of that name is enough, even if it came from another path.
    if (IsLoaded(library, reference.name)) return reference.name;
    try {
        return AddUnlessLoaded(library, ReadReferenced(library, reference));
    } catch (const std::exception& error) {
        if (AskToSearch(library, reference, TextOf(error))) return SearchByHand(library, reference.name);
    } catch (const Failure&) {
        // A `Failure` gets a message but no offer to search, and the member counts as given up.
        platform::ShowMessage(kUnknownError, library.damagedCaption, platform::Icon::Warning);
    }
    return std::nullopt;
}
