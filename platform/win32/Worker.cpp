// Not std::thread: the toolchain's thread library would leave handles behind in the host when the DLL is unloaded.
#include "platform/Worker.h"

#include "platform/Failure.h"
#include "platform/win32/Handle.h"

namespace platform {

struct Worker::Thread {
    static DWORD WINAPI Run(void* self) noexcept {
        const Thread& thread = *static_cast<Thread*>(self);
        while (WaitForSingleObject(thread.stop.get(), thread.pauseMsecs) == WAIT_TIMEOUT) thread.poll();
        return 0;
    }

    std::function<void()> poll;
    int pauseMsecs;
    Handle<HANDLE, CloseHandle> stop{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    Handle<HANDLE, CloseHandle> handle;
    DWORD id = 0;
};

Worker::Worker(std::function<void()> poll, int pauseMsecs) : thread_(new Thread{std::move(poll), pauseMsecs}) {
    if (thread_->stop) thread_->handle.reset(CreateThread(nullptr, 0, Thread::Run, thread_.get(), 0, &thread_->id));
    if (!thread_->handle) throw Failure{"CreateThread"};
}

Worker::~Worker() {
    SetEvent(thread_->stop.get());
    WaitForSingleObject(thread_->handle.get(), INFINITE);
}

std::uintptr_t Worker::NativeHandle() const {
    return reinterpret_cast<std::uintptr_t>(thread_->handle.get());
}

std::uint32_t Worker::Id() const {
    return thread_->id;
}

}  // namespace platform
