#pragma once

#include <cstddef>

/// How often this thread has called `operator new`.
std::size_t AllocationCount();

/// Leaves the heap with `megabytes` of free memory that the system has already paged in, and keeps it from being given
/// back, as a sequencer's heap is after hours of work. A block then pays for what it does, and not for the system's
/// first touch of fresh pages, which costs tens of microseconds early in a song as late.
void WarmHeap(std::size_t megabytes);
