#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

/// A thread that calls `poll` again and again, with a pause before each call, for as long as this object lives.
class Worker {
public:
    /// Throws a `Failure` when there is no thread to be had. `poll` must not throw.
    Worker(std::function<void()> poll, int pauseMsecs);
    /// Waits for a call that is under way, so hold no lock that `poll` takes.
    ~Worker();

    /// The system's numbers for the thread, for the log.
    std::uintptr_t NativeHandle() const;
    std::uint32_t Id() const;

private:
    struct Thread;
    std::unique_ptr<Thread> thread_;
};

}  // namespace platform
