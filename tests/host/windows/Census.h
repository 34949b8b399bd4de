#pragma once

#include <iosfwd>

namespace host {

/// What a DLL could leave behind in its host.
struct Census {
    static Census Take();

    bool operator==(const Census&) const = default;

    int windows;
    int gdiObjects;
    int kernelHandles;
    int firstFreeThreadSlot;
};

void PrintTo(const Census& census, std::ostream* out);

}  // namespace host
