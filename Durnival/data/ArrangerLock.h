#pragma once

#include <pthread.h>

#include <mutex>

/// Unlike its base under MinGW, this gives its event handle back when the DLL is unloaded.
struct CriticalSection : std::recursive_mutex {
    ~CriticalSection() { pthread_mutex_destroy(native_handle()); }
};

/// Guards all that the arranger's threads share: the libraries, every filter's arrangements and options, and
/// generation. The playback thread waits for it, so hold it briefly: never across a message box, a dialog, a sent
/// message or a disk.
inline CriticalSection GlobalCriticalSection;

class [[nodiscard]] ArrangerLock {
    std::lock_guard<CriticalSection> guard_{GlobalCriticalSection};
};
