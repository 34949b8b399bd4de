/*
 * Runs each worker's poll on a real thread with pauses in between, and lists the living workers so
 * that a test can trigger all polls at once. A mutex in each worker keeps the two callers from
 * polling at the same time.
 */
#include "platform/Worker.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "tests/standins/StandIns.h"

namespace {

std::mutex listMutex;
std::map<const platform::Worker*, std::function<void()>> polls;

}  // namespace

void standin::PollWorkers() {
    // Held throughout, so no worker can leave the list during its poll. A poll must therefore not
    // create or destroy a worker, which would need this mutex again.
    const std::lock_guard lock{listMutex};
    for (const auto& [worker, poll] : polls) poll();
}

struct platform::Worker::Thread {
    std::mutex mutex;  ///< held during a poll
    std::condition_variable_any pause;
    // Declared last and so destroyed first: it stops and joins while the mutex and the condition
    // still exist.
    std::jthread thread;
};

platform::Worker::Worker(std::function<void()> poll, int pauseMsecs) : thread_(std::make_unique<Thread>()) {
    Thread* own = thread_.get();
    own->thread = std::jthread{[=](const std::stop_token& stop) {
        // The wait gives up the lock during the pause. It returns true only on a stop request, and
        // a timeout leads to the next poll.
        std::unique_lock lock{own->mutex};
        const auto stopped = [&] { return stop.stop_requested(); };
        while (!own->pause.wait_for(lock, stop, std::chrono::milliseconds{pauseMsecs}, stopped)) poll();
    }};
    const std::lock_guard lock{listMutex};
    polls[this] = [=] {
        const std::lock_guard polling{own->mutex};
        poll();
    };
}

platform::Worker::~Worker() {
    const std::lock_guard lock{listMutex};
    polls.erase(this);
}

std::uintptr_t platform::Worker::NativeHandle() const {
    return thread_->thread.native_handle();
}

std::uint32_t platform::Worker::Id() const {
    return std::uint32_t(NativeHandle());
}
