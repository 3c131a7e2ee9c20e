// FileUtils finds and reads resource files by name. A resource name is relative ("res/comm.plist")
// and is looked up in each search path in order; the first regular file found wins. Names that
// climb out of a search path ("..") or are otherwise unsafe never resolve, so a name taken from
// a data file cannot reach arbitrary files. A full path (one that starts with "/", such as the
// result of fullPathForFilename) is used as it stands. Reading a file that does not exist or a
// property list that does not parse (or is larger than a few megabytes) gives an empty result
// and exactly one log line naming it.
#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // A search path is a directory; a trailing slash is added when missing. Relative search
    // paths are taken relative to the working directory.
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of an existing regular file, or "" when there is none (not logged: callers
    // use this to probe for optional files).
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    // Why a name that finds no regular file still finds something ("a FIFO", "a directory",
    // "not a regular file"), or "" when it finds nothing at all.
    std::string whatLiesAt(const std::string& filename) const;
    static bool isAbsolutePath(const std::string& path);
    // A relative name without empty, "." or ".." components, backslashes or NUL bytes.
    static bool isSafeResourceName(const std::string& name);

    std::string getStringFromFile(const std::string& filename) const;
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    // Reads an XML property list whose root is a dictionary.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    // Writes `map` as an XML property list to a full path, atomically. Returns false on failure.
    bool writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const;

    // Where the program may write files of its own; see UserDataDirectory.
    std::string getWritablePath() const;

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

private:
    FileUtils() = default;
    // The full path of `filename`, or "" after logging that it cannot be read.
    std::string fullPathOrLog(const std::string& filename) const;

    std::vector<std::string> searchPaths_;
};

} // namespace engine
