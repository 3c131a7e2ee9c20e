// SaveFolder: the folder the settings file lives in, claimed by the program at start-up. It
// is made when missing, must accept a new file with a block of data in it, and is locked for as
// long as the object lives, so that a second copy of the program on the same folder stops at once
// instead of racing the first one's saves. The lock is an advisory lock on the folder itself; it
// goes with the process, so a crash never leaves the folder claimed.
#pragma once

#include <string>

namespace host {

class SaveFolder {
public:
    enum class Outcome { CLAIMED, NOT_WRITABLE, IN_USE };

    SaveFolder() = default;
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // `problem` says why when the outcome is not CLAIMED.
    Outcome claim(const std::string& directory, std::string& problem);

private:
    int lockFd = -1;
};

} // namespace host
