// SyncCounter: counts the fsync calls of a benchmark's process. Linking the bench support
// library puts a counting fsync in front of the C library's, so the save benchmarks can show
// how many times a save waits for the disk.
#pragma once

#include <cstdint>

namespace bench {

// fsync calls since the process started.
std::uint64_t syncCount();

} // namespace bench
