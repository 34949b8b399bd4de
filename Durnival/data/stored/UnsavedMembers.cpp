/*
 * Offers to save the library members that are marked as modified. `CheckUnsaved` collects them
 * under the lock, asks once for the whole library, and then saves them one by one with the lock
 * released around dialogs. It keeps `Watched` handles instead of plain pointers, because a member
 * may be deleted while the user is still answering.
 */
#include "Durnival/data/stored/UnsavedMembers.h"

#include <deque>

#include "Durnival/data/stored/FailureReport.h"
#include "Durnival/data/stored/FileReference.h"
#include "Durnival/data/stored/MemberFiles.h"
#include "shared/Text.h"

namespace {

std::deque<Watched<StyleDat>> ModifiedMembers(const LibraryKind& library) {
    const ArrangerLock lock;
    std::deque<Watched<StyleDat>> modified;
    for (const auto& member : Libraries().Of(library.kind)) {
        if (member->modified) modified.emplace_back(member.get());
    }
    return modified;
}

/// Nothing when the user cancels, or when the member has been saved or deleted while a dialog was open.
std::optional<std::string> PathToSaveTo(const LibraryKind& library, const Watched<StyleDat>& member) {
    FileReference file;
    {
        const ArrangerLock lock;
        if (!member.Get() || !member.Get()->modified) return std::nullopt;
        // A copy of name and path, since the member may be gone once the lock is released.
        file = FileReference::To(member.Get());
    }
    // A member that has a file is saved there without a dialog.
    if (!file.path.empty()) return file.path;
    return platform::AskFileToSave({library.extension, library.filter, file.name});
}

void CheckUnsaved(const LibraryKind& library) {
    const std::deque<Watched<StyleDat>> modified = ModifiedMembers(library);
    if (modified.empty()) return;
    const std::string question = Format(
        "There are un-saved %ss, Do you want to save them now?\n"
        " If not saved, the arrangement may not work after re-opening.",
        library.noun);
    if (!platform::AskYesNo(question, "Warning", platform::Icon::Warning)) return;

    for (const Watched<StyleDat>& member : modified) {
        // Caught inside the loop, so that one failed save is reported and the remaining members
        // still get their turn.
        try {
            if (const auto path = PathToSaveTo(library, member)) SaveMemberFile(member, *path);
        } catch (...) {
            ReportFailure(Format("Error while checking for unsaved %ss", library.noun));
        }
    }
}

}  // namespace

void CheckUnsavedStyles() {
    CheckUnsaved(kStyleLibrary);
}

void CheckUnsavedArpeggios() {
    CheckUnsaved(kArpeggioLibrary);
}
