/*
 * Opens the path once and does all further work on that descriptor, so the file whose type and
 * size were checked is the file that is read. Bytes gather in a local string, and the caller's
 * `contents` is replaced only after the end of the file is reached.
 */
#include "engine/platform/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

constexpr size_t READ_CHUNK = 64 * 1024;

class Descriptor {
public:
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // reused.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

} // namespace

RegularFile::Status RegularFile::read(const std::string& path, size_t maxBytes,
                                      std::string& contents, std::string& problem) {
    // Non-blocking, so that opening a FIFO returns at once; the type check follows.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.fd < 0) {
        problem = std::strerror(errno);
        // ENOTDIR counts as missing too: a parent in the path is not a directory, so no such file
        // can exist.
        return errno == ENOENT || errno == ENOTDIR ? Status::MISSING : Status::UNREADABLE;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        problem = std::strerror(errno);
        return Status::UNREADABLE;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = S_ISDIR(info.st_mode) ? "a directory, not a file" : "not a regular file";
        return Status::NOT_REGULAR;
    }
    // The limit is inclusive: a file of exactly `maxBytes` passes.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        problem = "larger than " + std::to_string(maxBytes) + " bytes";
        return Status::TOO_LARGE;
    }
    std::string data;
    char chunk[READ_CHUNK];
    for (;;) {
        const ssize_t got = ::read(file.fd, chunk, sizeof chunk);
        // A signal arrived before any byte was read; the same read is simply tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            problem = std::strerror(errno);
            return Status::UNREADABLE;
        }
        if (got == 0) {
            break;
        }
        // The file may grow after the size check.
        if (data.size() + static_cast<size_t>(got) > maxBytes) {
            problem = "larger than " + std::to_string(maxBytes) + " bytes";
            return Status::TOO_LARGE;
        }
        data.append(chunk, static_cast<size_t>(got));
    }
    contents = std::move(data);
    return Status::READ;
}

} // namespace engine
