/*
 * Claims a folder in three steps: make it, write a probe file in it, then lock it with flock.
 * claim stops at the first step that fails and puts the reason in problem. The descriptor kept in
 * lockFd carries the lock, so closing it, as the destructor does, gives the folder up.
 */
#include "host/SaveFolder.h"

#include "engine/platform/FileWriter.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace host {

namespace {

constexpr const char* PROBE_NAME = ".write-check-XXXXXX";
// One block of real bytes: an empty file needs no room, so a full disk would let it pass.
constexpr std::size_t PROBE_BYTES = 4096;

// Writing a file is the only sure test: permissions, read-only mounts, quotas and a full disk
// all show here.
bool canWriteFileIn(const std::string& directory, std::string& problem) {
    // mkostemp replaces the X characters in place, so this must be a writable string; afterwards
    // it holds the real name that unlink needs.
    std::string probe = (std::filesystem::path(directory) / PROBE_NAME).string();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    bool written = engine::FileWriter::writeAll(fd, std::string(PROBE_BYTES, 'x'), problem);
    // A failed write may show only at close. If writing has already failed, its message in problem
    // is kept.
    if (::close(fd) != 0 && written) {
        problem = std::strerror(errno);
        written = false;
    }
    ::unlink(probe.c_str());
    return written;
}

} // namespace

SaveFolder::~SaveFolder() {
    if (lockFd >= 0) {
        ::close(lockFd);
    }
}

SaveFolder::Outcome SaveFolder::claim(const std::string& directory, std::string& problem) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        problem = error.message();
        return Outcome::NOT_WRITABLE;
    }
    if (!std::filesystem::is_directory(directory, error)) {
        problem = "not a directory";
        return Outcome::NOT_WRITABLE;
    }
    if (!canWriteFileIn(directory, problem)) {
        return Outcome::NOT_WRITABLE;
    }
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        problem = std::strerror(errno);
        return Outcome::NOT_WRITABLE;
    }
    // LOCK_NB makes a taken lock fail at once instead of waiting. The lock belongs to this one
    // opening of the folder, so claiming the same folder twice also gives IN_USE.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int lockError = errno;
        ::close(fd);
        problem = lockError == EWOULDBLOCK ? "another copy of the program is using it"
                                           : std::strerror(lockError);
        return lockError == EWOULDBLOCK ? Outcome::IN_USE : Outcome::NOT_WRITABLE;
    }
    // An earlier claim is dropped only once the new one is held, so a failed claim leaves it
    // standing.
    if (lockFd >= 0) {
        ::close(lockFd);
    }
    lockFd = fd;
    return Outcome::CLAIMED;
}

} // namespace host
