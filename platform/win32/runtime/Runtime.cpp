// Replaces three pieces of the C++ runtime in the DLLs. The toolchain builds them on its POSIX thread library, which is
// made for programs: unloading a DLL would leave their semaphores, events and thread-local slots behind in the host.
#include <System.h>

#include <cxxabi.h>

#include <atomic>

namespace {

/// Lets one thread do something once, while the others wait. The compiler tests `done` itself.
struct Once {
    /// True for the thread that is to do it, and then to call `End`.
    bool Begin() {
        while (busy.exchange(true)) Sleep(1);
        if (done) busy = false;
        return !done;
    }

    void End(bool succeeded) {
        done = succeeded;
        busy = false;
    }

    std::atomic<bool> done;
    std::atomic<bool> busy;
};

Once& OnceIn(void* guard) {
    return *static_cast<Once*>(guard);
}

/// Each thread's record of the exceptions in flight.
class ExceptionRecords {
public:
    ~ExceptionRecords() {
        TlsFree(slot_);
        HeapDestroy(heap_);
    }

    void* OfThisThread() const {
        constexpr std::size_t kRecordSize = 2 * sizeof(void*);  // the caught ones, and the count of the uncaught
        void* record = TlsGetValue(slot_);
        if (!record) TlsSetValue(slot_, record = HeapAlloc(heap_, HEAP_ZERO_MEMORY, kRecordSize));
        return record;
    }

private:
    DWORD slot_ = TlsAlloc();
    HANDLE heap_ = HeapCreate(0, 0, 0);  // its first page is there already when the host runs out of memory
};

[[gnu::init_priority(101)]] const ExceptionRecords exceptionRecords;  // the first to come and the last to go

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the names that the compiler calls
namespace __cxxabiv1 {
extern "C" {

int __cxa_guard_acquire(__guard* guard) {
    return OnceIn(guard).Begin();
}
void __cxa_guard_release(__guard* guard) noexcept {
    OnceIn(guard).End(true);
}
void __cxa_guard_abort(__guard* guard) noexcept {
    OnceIn(guard).End(false);
}

__cxa_eh_globals* __cxa_get_globals() noexcept {
    return static_cast<__cxa_eh_globals*>(exceptionRecords.OfThisThread());
}

__cxa_eh_globals* __cxa_get_globals_fast() noexcept {
    return __cxa_get_globals();
}
}
}  // namespace __cxxabiv1

extern "C" int __wrap_pthread_once(long* guard, void (*initialise)()) {
    if (Once& once = OnceIn(guard); !once.done && once.Begin()) {
        initialise();
        once.End(true);
    }
    return 0;
}
// NOLINTEND(bugprone-reserved-identifier)
