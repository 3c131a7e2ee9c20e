/*
 * Puts counting versions of the C allocation functions and of the global operator new and delete
 * in front of the C library's allocator, which still does the real work. The C functions defined
 * here raise one relaxed atomic counter, operator new raises another. Since operator new takes its
 * memory from the malloc below, one new raises both counters. Frees are not counted, so the
 * figures tell how often memory was asked for, not how much is still held.
 */
#include "support/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

// The C library's own allocator, under the names it exports for wrappers like these.
extern "C" {
// The counting functions must call these and not malloc and its kin, which would lead straight
// back into themselves.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> newAllocations{0};

void* countedNew(std::size_t size) {
    newAllocations.fetch_add(1, std::memory_order_relaxed);
    // A size of zero becomes one byte, since malloc(0) may return null, which would be taken here
    // for running out of memory.
    if (void* memory = malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void counted() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

namespace bench {

std::uint64_t allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

std::uint64_t newCount() {
    return newAllocations.load(std::memory_order_relaxed);
}

} // namespace bench

void* operator new(std::size_t size) {
    return countedNew(size);
}

void* operator new[](std::size_t size) {
    return countedNew(size);
}

void operator delete(void* memory) noexcept {
    free(memory);
}

void operator delete[](void* memory) noexcept {
    free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    free(memory);
}

extern "C" {

void* malloc(std::size_t size) noexcept {
    counted();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    counted();
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) noexcept {
    counted();
    return __libc_realloc(memory, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    counted();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    counted();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept {
    counted();
    *memory = __libc_memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}

} // extern "C"
