#include "shared/PageRegistry.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/Messages.h"

namespace {

struct PageEntry {
    HWND window;
    const void* filter;
    const void* page;
};

// Never held while a page handles a message, or the playback thread would wait for the editor.
std::mutex registryMutex;
std::vector<PageEntry> entries;

HWND WindowOf(const void* filter) {
    const auto entry = std::ranges::find(entries, filter, &PageEntry::filter);
    return entry != entries.end() ? entry->window : nullptr;
}

std::vector<PageEntry> CopyOfEntries() {
    const std::lock_guard lock{registryMutex};
    return entries;
}

}  // namespace

void RegisterPageWindow(HWND window, const void* filter, const void* page) {
    const std::lock_guard lock{registryMutex};
    std::erase_if(entries, [&](const PageEntry& entry) { return entry.filter == filter || entry.window == window; });
    entries.push_back({window, filter, page});
}

void UnregisterPageWindow(HWND window) {
    const std::lock_guard lock{registryMutex};
    std::erase_if(entries, [&](const PageEntry& entry) { return entry.window == window; });
}

HWND FindPageEntry(const void* filter) {
    const std::lock_guard lock{registryMutex};
    return WindowOf(filter);
}

void PostToPageWindow(UINT message, WPARAM wParam, LPARAM lParam, const void* filter) {
    const std::lock_guard lock{registryMutex};
    if (const HWND window = WindowOf(filter)) platform::PostToWindow(window, message, wParam, lParam);
}

LRESULT SendToPageWindow(UINT message, WPARAM wParam, LPARAM lParam, const void* filter) {
    const HWND window = FindPageEntry(filter);
    return window ? platform::SendToWindow(window, message, wParam, lParam) : 1;
}

void BroadcastToPages(UINT message, WPARAM wParam, LPARAM lParam, const void* sender) {
    for (const PageEntry& entry : CopyOfEntries()) {
        // By its filter, because a page may close while an earlier one handles the message.
        if (entry.page && entry.page != sender) SendToPageWindow(message, wParam, lParam, entry.filter);
    }
}
