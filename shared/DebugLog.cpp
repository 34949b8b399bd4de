/*
 * Keeps one log file behind a mutex that opening, closing and writing all take. The atomic flag in
 * the header follows whether the file is open, so `DEBUG_LOG` can skip a closed log without
 * locking. `DebugLog` checks the file again under the lock, since it may have closed in between.
 */
#include "shared/DebugLog.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/Clock.h"
#include "shared/Text.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::mutex logMutex;
std::unique_ptr<std::FILE, FileCloser> logFile;

}  // namespace

void OpenDebugFile(const std::string& path) {
    std::unique_lock lock{logMutex};
    if (logFile) return;
    logFile.reset(std::fopen(path.c_str(), "w"));
    detail::debugLogOpen = logFile != nullptr;
    const unsigned handle = AddressOf(logFile.get());
    // `DebugLog` takes the same mutex, which is not recursive, so logging under this lock would
    // deadlock.
    lock.unlock();
    DEBUG_LOG("OpenDebug = %x", handle);
}

void CloseDebugFile() noexcept {
    const std::lock_guard lock{logMutex};
    detail::debugLogOpen = false;
    logFile.reset();
}

void DebugLog(const char* format, ...) noexcept {
    const std::lock_guard lock{logMutex};
    std::FILE* file = logFile.get();
    if (!file) return;

    const platform::TimeOfDay now = platform::LocalTime();
    std::fprintf(file, "%02d:%02d:%02d.%03d: ", now.hour, now.minute, now.second, now.millisecond);
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(file, format, arguments);
    va_end(arguments);
    std::fputc('\n', file);
    std::fflush(file);
}
