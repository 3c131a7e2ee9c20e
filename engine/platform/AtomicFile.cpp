#include "engine/platform/AtomicFile.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

const char* const TEMP_SUFFIX = ".tmp";
const mode_t FILE_MODE = 0600;

AtomicFile::StageHook& stageHook() {
    static AtomicFile::StageHook hook;
    return hook;
}

void reachStage(AtomicWriteStage stage) {
    if (stageHook()) {
        stageHook()(stage);
    }
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A rename is durable only once the directory entry itself is on disk.
void syncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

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

std::string AtomicFile::temporaryPathFor(const std::string& path) {
    return path + TEMP_SUFFIX;
}

void AtomicFile::setStageHook(StageHook hook) {
    stageHook() = std::move(hook);
}

bool AtomicFile::write(const std::string& path, std::string_view data) {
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

    const std::string temp = temporaryPathFor(path);
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, FILE_MODE);
    if (fd < 0) {
        return fail(path, "", "open");
    }
    reachStage(AtomicWriteStage::TEMP_OPENED);

    const size_t half = data.size() / 2;
    if (!writeAll(fd, data.substr(0, half))) {
        return fail(path, temp, "write", fd);
    }
    reachStage(AtomicWriteStage::TEMP_PARTLY_WRITTEN);
    if (!writeAll(fd, data.substr(half))) {
        return fail(path, temp, "write", fd);
    }
    if (::fsync(fd) != 0) {
        return fail(path, temp, "fsync", fd);
    }
    if (::close(fd) != 0) {
        return fail(path, temp, "close");
    }
    reachStage(AtomicWriteStage::TEMP_SYNCED);

    if (::rename(temp.c_str(), path.c_str()) != 0) {
        return fail(path, temp, "rename");
    }
    syncDirectory(directory);
    reachStage(AtomicWriteStage::RENAMED);
    return true;
}

} // namespace engine
