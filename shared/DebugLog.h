// The module's debug log: a line a call, behind the local time. [any thread]
#pragma once

#include <System.h>

#include <atomic>
#include <string>

/// Empties the file and logs to it from now on. Does nothing while a log is open.
void OpenDebugFile(const std::string& path);
void CloseDebugFile() noexcept;

namespace detail {
inline std::atomic<bool> debugLogOpen = false;
}

inline bool IsDebugLogOpen() {
    return detail::debugLogOpen.load(std::memory_order_relaxed);
}

void DebugLog(const char* format, ...) noexcept PRINTF_LIKE(1);

/// As `DebugLog`, but a closed log costs one test: the arguments are not even evaluated.
#define DEBUG_LOG(...)                     \
    do {                                   \
        if (IsDebugLogOpen()) [[unlikely]] \
            DebugLog(__VA_ARGS__);         \
    } while (false)
