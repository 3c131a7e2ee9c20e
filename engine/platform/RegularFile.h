// RegularFile reads a whole file only when it is an ordinary file of bounded size: a FIFO, a
// device or a directory under the expected name is refused at once instead of blocking or
// failing later, and a file larger than the caller's limit is refused before it is read.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class RegularFile {
public:
    enum class Status { READ, MISSING, NOT_REGULAR, TOO_LARGE, UNREADABLE };

    // Fills `contents` only on READ; `problem` says why otherwise.
    static Status read(const std::string& path, size_t maxBytes, std::string& contents,
                       std::string& problem);
};

} // namespace engine
