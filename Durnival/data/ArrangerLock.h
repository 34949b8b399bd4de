#pragma once

#include <mutex>

/// Guards all that the arranger's threads share: the libraries, every filter's arrangements and options, and
/// generation. The playback thread waits for it, so hold it briefly: never across a message box, a dialog, a sent
/// message or a disk.
inline std::recursive_mutex GlobalCriticalSection;

class [[nodiscard]] ArrangerLock {
    std::lock_guard<std::recursive_mutex> guard_{GlobalCriticalSection};
};
