/*
 * Replaces the global allocation operators with malloc and free, counting successful allocations
 * per thread, and can fill the heap with touched memory beforehand.
 */
#include "bench/Allocations.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

thread_local std::size_t count = 0;

void* Checked(void* memory) {
    if (!memory) throw std::bad_alloc{};
    // Reached only on success; a failed request throws uncounted.
    ++count;
    return memory;
}

}  // namespace

std::size_t AllocationCount() {
    return count;
}

void WarmHeap(std::size_t megabytes) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    constexpr std::size_t kPiece = 4096;
    std::vector<void*> pieces(megabytes * (1 << 20) / kPiece);
    // Writing makes the system supply the pages. Every piece is held until all exist, or malloc
    // could hand out the same one again.
    for (void*& piece : pieces) piece = std::memset(std::malloc(kPiece), 1, kPiece);
    for (void* piece : pieces) std::free(piece);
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
