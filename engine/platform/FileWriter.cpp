/*
 * Loops over write until no data is left; empty data succeeds without a call.
 */
#include "engine/platform/FileWriter.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace engine {

bool FileWriter::writeAll(int fd, std::string_view data, std::string& problem) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure, since retrying could loop forever; errno is read only after a
        // negative result.
        if (written <= 0) {
            problem = written < 0 ? std::strerror(errno) : "the file takes no more data";
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace engine
