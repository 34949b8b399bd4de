#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

void* Checked(void* memory) {
    if (!memory) throw std::bad_alloc{};
    ++count;
    return memory;
}

}  // namespace

std::size_t AllocationCount() {
    return count;
}

// The library's other forms call these.
void* operator new(std::size_t size) {
    return Checked(std::malloc(size));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Checked(std::aligned_alloc(std::size_t(alignment), size));
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
