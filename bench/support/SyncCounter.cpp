#include "support/SyncCounter.h"

#include <atomic>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
std::atomic<std::uint64_t> syncs{0};
} // namespace

namespace bench {

std::uint64_t syncCount() {
    return syncs.load(std::memory_order_relaxed);
}

} // namespace bench

// The system call itself, as the C library's fsync makes it.
extern "C" int fsync(int fd) {
    syncs.fetch_add(1, std::memory_order_relaxed);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
