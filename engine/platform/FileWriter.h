// FileWriter: hands every byte to an open file, going on after interrupted or partial writes,
// and says why when the file takes no more (a full disk, a file-size limit, a device).
#pragma once

#include <string>
#include <string_view>

namespace engine {

class FileWriter {
public:
    // False, with `problem`, unless all of `data` was written.
    static bool writeAll(int fd, std::string_view data, std::string& problem);
};

} // namespace engine
