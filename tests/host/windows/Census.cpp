#include "tests/host/windows/Census.h"

#include <System.h>

#include <cstdint>
#include <ostream>

namespace host {
namespace {

int CountWindows(HWND parent) {
    int count = 0;
    for (HWND window = nullptr; (window = FindWindowExA(parent, window, nullptr, nullptr));) {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) count += 1 + CountWindows(window);
    }
    return count;
}

/// Wine does not count them for us, but it takes the index of a handle for the handle.
int CountGdiObjects() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return int(count);
    int count = 0;
    for (std::uintptr_t index = 1; index <= 0xFFFF; ++index) count += GetObjectType(HGDIOBJ(index)) != 0;
    return count;
}

/// Handles are multiples of four, and the lowest free one is given out first.
int CountKernelHandles() {
    int count = 0;
    DWORD flags = 0;
    for (std::uintptr_t value = 4; value <= 0x4000; value += 4) count += GetHandleInformation(HANDLE(value), &flags);
    return count;
}

int FirstFreeThreadSlot() {
    const DWORD slot = TlsAlloc();
    TlsFree(slot);
    return int(slot);
}

}  // namespace

Census Census::Take() {
    return {CountWindows(nullptr) + CountWindows(HWND_MESSAGE), CountGdiObjects(), CountKernelHandles(),
            FirstFreeThreadSlot()};
}

void PrintTo(const Census& census, std::ostream* out) {
    *out << census.windows << " windows, " << census.gdiObjects << " GDI objects, " << census.kernelHandles
         << " handles, thread slot " << census.firstFreeThreadSlot;
}

}  // namespace host
