#pragma once

#include <System.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier): the linker's name for it

namespace platform {

/// The module that this code is part of, which holds its resources and owns its window classes.
inline HINSTANCE Instance() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

}  // namespace platform
