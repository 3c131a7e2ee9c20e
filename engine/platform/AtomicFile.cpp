/*
 * Replaces files by writing a uniquely named temporary beside the target, syncing it and renaming
 * it into place, and moves unwanted files aside under a new name. In write, control runs through
 * create, two half writes, fsync, close, rename and an optional folder sync, and the order is what
 * keeps the target whole. A failure once the temporary exists goes through fail, which deletes it.
 * The stage hook is the one piece of state shared between calls.
 */
#include "engine/platform/AtomicFile.h"

#include "engine/base/Log.h"
#include "engine/platform/FileWriter.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

const char* const TEMP_SUFFIX = ".tmp";
// mkostemp replaces these with a name no other file in the folder has, and creates the file
// readable by its owner only.
const char* const TEMP_UNIQUE_PART = "-XXXXXX";
// Set-aside names that are taken already get a counter; past this many the move gives up.
const int MAX_ASIDE_ATTEMPTS = 1000;

AtomicFile::StageHook& stageHook() {
    static AtomicFile::StageHook hook;
    return hook;
}

void reachStage(AtomicWriteStage stage) {
    if (stageHook()) {
        stageHook()(stage);
    }
}

// A rename is durable only once the directory entry itself is on disk.
void syncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Takes errno first, because close and unlink may overwrite it before it is logged. An empty temp
// or a negative fd means there is nothing to delete or close. It returns false so that callers can
// return its result directly.
bool fail(const std::string& path, const std::string& temp, const char* what, int fd = -1) {
    const int error = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    if (!temp.empty()) {
        ::unlink(temp.c_str());
    }
    log("cannot write %s: %s failed (%s)", path.c_str(), what, std::strerror(error));
    return false;
}

} // namespace

// For "save.dat" this gives "save.dat.tmp". The sweep in removeStaleTemporaries builds the same
// prefix from the bare file name, so the two must change together.
std::string AtomicFile::temporaryPrefixFor(const std::string& path) {
    return path + TEMP_SUFFIX;
}

void AtomicFile::removeStaleTemporaries(const std::string& path) {
    const std::filesystem::path target(path);
    const std::filesystem::path directory =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    const std::string prefix = target.filename().string() + TEMP_SUFFIX;
    std::error_code error;
    // A folder that cannot be opened yields the end iterator, so the loop does not run.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        std::error_code typeError;
        // A link is removed, never followed.
        const bool isDirectory =
            std::filesystem::is_directory(entry.symlink_status(typeError)) || typeError;
        // An entry whose type cannot be read counts as a directory here and is kept.
        if (name.rfind(prefix, 0) == 0 && !isDirectory) {
            ::unlink(entry.path().c_str());
        }
    }
}

std::string AtomicFile::setAside(const std::string& path, const std::string& suffix) {
    const std::string base = path + "." + suffix + "-" + std::to_string(std::time(nullptr));
    for (int attempt = 0; attempt < MAX_ASIDE_ATTEMPTS; ++attempt) {
        const std::string aside = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        struct stat info {};
        // Uses lstat so that a dangling link also counts as a taken name. The check matters
        // because rename would silently replace an existing file. Names are tried as base, base-1,
        // base-2 and so on up to base-999.
        if (::lstat(aside.c_str(), &info) == 0) {
            continue;
        }
        if (::rename(path.c_str(), aside.c_str()) == 0) {
            return aside;
        }
        log("cannot move %s aside to %s (%s)", path.c_str(), aside.c_str(), std::strerror(errno));
        // A failed rename ends the search at once; only a taken name leads to another attempt.
        return "";
    }
    log("cannot move %s aside: every name %s-N is taken", path.c_str(), base.c_str());
    return "";
}

void AtomicFile::setStageHook(StageHook hook) {
    stageHook() = std::move(hook);
}

void AtomicFile::syncDirectoryOf(const std::string& path) {
    syncDirectory(std::filesystem::path(path).parent_path());
}

bool AtomicFile::write(const std::string& path, std::string_view data, DirectorySync sync) {
    const std::filesystem::path target(path);
    const std::filesystem::path directory = target.parent_path();
    if (!directory.empty()) {
        std::error_code error;
        std::filesystem::create_directories(directory, error);
        if (error) {
            log("cannot write %s: cannot create %s (%s)", path.c_str(), directory.c_str(),
                error.message().c_str());
            return false;
        }
    }

    std::string temp = temporaryPrefixFor(path) + TEMP_UNIQUE_PART;
    // mkostemp writes the chosen name back into temp, so from here on temp is the real path to
    // rename or delete. Being in the target's folder, it can be renamed over the target without
    // crossing file systems.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return fail(path, "", "creating a temporary file");
    }
    reachStage(AtomicWriteStage::TEMP_OPENED);

    // Splitting the data gives the hook a point where the file is incomplete: 5 bytes are written
    // as 2 and then 3.
    const size_t half = data.size() / 2;
    std::string problem;
    if (!FileWriter::writeAll(fd, data.substr(0, half), problem)) {
        return fail(path, temp, "write", fd);
    }
    reachStage(AtomicWriteStage::TEMP_PARTLY_WRITTEN);
    if (!FileWriter::writeAll(fd, data.substr(half), problem)) {
        return fail(path, temp, "write", fd);
    }
    // The data must be on disk before the rename; otherwise a crash could leave the target's name
    // pointing at incomplete contents.
    if (::fsync(fd) != 0) {
        return fail(path, temp, "fsync", fd);
    }
    if (::close(fd) != 0) {
        // No descriptor is passed, since it must not be closed a second time after close has been
        // called.
        return fail(path, temp, "close");
    }
    reachStage(AtomicWriteStage::TEMP_SYNCED);

    if (::rename(temp.c_str(), path.c_str()) != 0) {
        return fail(path, temp, "rename");
    }
    if (sync == DirectorySync::NOW) {
        syncDirectory(directory);
    }
    reachStage(AtomicWriteStage::RENAMED);
    return true;
}

} // namespace engine
