/*
 * Turns a file name into the path of a regular file, and from there into text, bytes or a parsed
 * map. The three readers share one route: fullPathOrLog resolves the name through
 * fullPathForFilename and logs a failure, and on the empty path it then returns the reader gives
 * an empty result without logging again. Lookups of relative names depend on searchPaths_, whose
 * order decides which of several files with the same name wins. Writing skips the lookup and takes
 * its path as given.
 */
#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/UserDataDirectory.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <sys/stat.h>

namespace engine {

namespace {

// Sheet descriptions and text tables are tens of kilobytes; far larger ones are refused
// before they are read, since parsing costs many times their size in memory.
constexpr size_t MAX_PROPERTY_LIST_BYTES = 4 * 1024 * 1024;

const char SEPARATOR = '/';
const char* const PARENT_COMPONENT = "..";
const char* const CURRENT_COMPONENT = ".";

// Returned by reference so that getInstance can fill the pointer and destroyInstance can empty it.
// The local static is made on first use, which keeps it usable from other static initialisers.
std::unique_ptr<FileUtils>& instance() {
    static std::unique_ptr<FileUtils> files;
    return files;
}

// stat follows symbolic links, so a link to a regular file passes. A path that stat fails on
// counts as no file.
bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string asDirectory(std::string path) {
    // An empty path stays empty, because a slash added to it would name the root directory instead
    // of the working directory.
    if (!path.empty() && path.back() != SEPARATOR) {
        path += SEPARATOR;
    }
    return path;
}

// Reads the whole file; false when it cannot be opened or read.
template <typename Container> bool readWhole(const std::string& path, Container& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

FileUtils* FileUtils::getInstance() {
    if (!instance()) {
        instance().reset(new FileUtils());
    }
    return instance().get();
}

// Pointers obtained from getInstance dangle after this. The next getInstance builds a new object
// with no search paths.
void FileUtils::destroyInstance() {
    instance().reset();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    // The slash is settled here once, so lookups can join directory and name by plain
    // concatenation. Adding "a" and then "b" with front set gives the order "b/", "a/".
    const std::string directory = asDirectory(path);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), directory);
    } else {
        searchPaths_.push_back(directory);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& path : paths) {
        addSearchPath(path);
    }
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    return !path.empty() && path.front() == SEPARATOR;
}

bool FileUtils::isSafeResourceName(const std::string& name) {
    // A NUL must be refused because c_str() would end the name there, and stat would test a
    // shorter path than the one checked.
    if (name.empty() || isAbsolutePath(name) || name.find('\0') != std::string::npos ||
        name.find('\\') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    // The bound includes name.size() so that a trailing slash is caught: for "a/" the second round
    // starts at 2, finds an empty component and refuses the name. For "res/comm.plist" the rounds
    // start at 0 and 4, and the next start, 15, is past the size of 14.
    while (start <= name.size()) {
        size_t end = name.find(SEPARATOR, start);
        if (end == std::string::npos) {
            end = name.size();
        }
        const std::string_view component(name.data() + start, end - start);
        if (component.empty() || component == PARENT_COMPONENT || component == CURRENT_COMPONENT) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (isAbsolutePath(filename)) {
        return isRegularFile(filename) ? filename : "";
    }
    if (!isSafeResourceName(filename)) {
        return "";
    }
    for (const std::string& directory : searchPaths_) {
        const std::string candidate = directory + filename;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return "";
}

std::string FileUtils::whatLiesAt(const std::string& filename) const {
    std::vector<std::string> candidates;
    if (isAbsolutePath(filename)) {
        candidates.push_back(filename);
    } else if (isSafeResourceName(filename)) {
        for (const std::string& directory : searchPaths_) {
            candidates.push_back(directory + filename);
        }
    }
    // Looks in the same places and order as fullPathForFilename but passes over regular files, so
    // the answer describes the first other thing in the way.
    for (const std::string& candidate : candidates) {
        struct stat status {};
        if (::stat(candidate.c_str(), &status) != 0 || S_ISREG(status.st_mode)) {
            continue;
        }
        if (S_ISFIFO(status.st_mode)) {
            return "a FIFO";
        }
        if (S_ISDIR(status.st_mode)) {
            return "a directory";
        }
        return "not a regular file";
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

std::string FileUtils::fullPathOrLog(const std::string& filename) const {
    std::string fullPath = fullPathForFilename(filename);
    if (fullPath.empty()) {
        // An empty path has two causes, and this tells them apart: a name refused before any
        // directory was tried, or an acceptable one that matched no regular file.
        if (!isAbsolutePath(filename) && !isSafeResourceName(filename)) {
            log("file \"%s\" refused: not a plain resource name", filename.c_str());
        } else {
            log("file \"%s\" not found", filename.c_str());
        }
    }
    return fullPath;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    const std::string fullPath = fullPathOrLog(filename);
    std::string text;
    if (!fullPath.empty() && !readWhole(fullPath, text)) {
        log("file \"%s\" cannot be read", fullPath.c_str());
        // Drops whatever was read before the failure, so a caller never gets part of a file.
        text.clear();
    }
    return text;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    const std::string fullPath = fullPathOrLog(filename);
    std::vector<uint8_t> data;
    if (!fullPath.empty() && !readWhole(fullPath, data)) {
        log("file \"%s\" cannot be read", fullPath.c_str());
        data.clear();
    }
    return data;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    const std::string fullPath = fullPathOrLog(filename);
    ValueMap map;
    if (fullPath.empty()) {
        return map;
    }
    std::string text;
    std::string problem;
    // Unlike the text and byte readers, this one passes a size limit, which makes the read fail
    // before the parser sees any of the text.
    if (RegularFile::read(fullPath, MAX_PROPERTY_LIST_BYTES, text, problem) !=
        RegularFile::Status::READ) {
        log("property list \"%s\" cannot be read: %s", fullPath.c_str(), problem.c_str());
        return map;
    }
    if (!PropertyList::parseDictionary(text, map, problem)) {
        log("property list \"%s\" is malformed: %s", fullPath.c_str(), problem.c_str());
    }
    return map;
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const {
    return AtomicFile::write(fullPath, PropertyList::serializeDictionary(map));
}

std::string FileUtils::getWritablePath() const {
    return UserDataDirectory::get();
}

} // namespace engine
