// AllocationCounter: counts the heap allocations of a benchmark's process. Linking the bench
// support library puts counting versions of the C allocation functions (malloc, calloc,
// realloc and the aligned ones) in front of the C library's, so every allocation is seen:
// operator new, std::function and containers, and SDL's own. A benchmark reads the count
// before and after the work it measures. Allocations through operator new (the program's own
// C++ code and the standard library) are also counted apart, so that what C libraries such
// as SDL allocate inside can be told from what the engine and the game allocate.
#pragma once

#include <cstdint>

namespace bench {

// Allocations since the process started: all of them, and those through operator new.
std::uint64_t allocationCount();
std::uint64_t newCount();

// Counts the allocations made during its lifetime.
class AllocationScope {
public:
    AllocationScope() : _start(bench::allocationCount()), _startNew(bench::newCount()) {}
    std::uint64_t count() const { return allocationCount() - _start; }
    std::uint64_t newCount() const { return bench::newCount() - _startNew; }

private:
    std::uint64_t _start;
    std::uint64_t _startNew;
};

} // namespace bench
