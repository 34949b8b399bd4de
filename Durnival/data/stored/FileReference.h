#pragma once

#include "Durnival/data/StyleDat.h"
#include "shared/Streams.h"

/// How a record names a style, phrase style or arpeggio pattern. Both texts are empty for none.
struct FileReference {
    /// [lock held]
    static FileReference To(const StyleDat* member) {
        return member ? FileReference{member->filePath, member->name} : FileReference{};
    }

    static FileReference Read(StreamRef stream, const char* primitive = "rS(string)") {
        return {rS(stream, primitive), rS(stream, primitive)};
    }

    void Write(StreamRef stream) const {
        wS(stream, path);
        wS(stream, name);
    }

    bool operator==(const FileReference&) const = default;

    std::string path;
    std::string name;
};
