// AllocationCounter: counts the heap allocations of a benchmark's process. Linking the bench
// support library puts counting versions of the C allocation functions (malloc, calloc,
// realloc and the aligned ones) in front of the C library's, so every allocation is seen:
// operator new, std::function and containers, and SDL's own. A benchmark reads the count
// before and after the work it measures.
#pragma once

#include <cstdint>

namespace bench {

// Allocations since the process started.
std::uint64_t allocationCount();

// Counts the allocations made during its lifetime.
class AllocationScope {
public:
    AllocationScope() : _start(allocationCount()) {}
    std::uint64_t count() const { return allocationCount() - _start; }

private:
    std::uint64_t _start;
};

} // namespace bench
