/*
 * Reads a library member from its file and writes one back under a path that becomes its own.
 */
#include "Durnival/data/stored/MemberFiles.h"

#include "Durnival/data/formats/StyleFile.h"

std::unique_ptr<StyleDat> ReadMemberFile(const LibraryKind& library, const std::string& path) {
    auto style = std::make_unique<StyleDat>(ReadStyle(OpenForRead(path)));
    style->kind = library.kind;
    style->filePath = path;
    return style;
}

void SaveMemberFile(const Watched<StyleDat>& member, const std::string& path) {
    {
        const ArrangerLock lock;
        if (StyleDat* style = member.Get()) style->filePath = path;
    }
    // The lock is released by now, so this function does not hold it during the write.
    OpenForWrite(member, path);
}
