// AtomicFile replaces a file's contents so that a reader, or a process restarted after a crash,
// sees either the old contents or the new ones, never a mix: the data goes to a temporary file
// of a fresh name beside the target (whatever already lies in the folder cannot stand in its
// way), is synced to disk, and is then renamed over the target. It also sets damaged files
// aside under a new name. It owns nothing between calls. Tests may install a stage hook to stop
// the process at each step.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class AtomicWriteStage {
    TEMP_OPENED,         // the temporary file exists and is empty
    TEMP_PARTLY_WRITTEN, // half of the data is in the temporary file
    TEMP_SYNCED,         // all data is in the temporary file and on disk
    RENAMED,             // the target holds the new data
};

class AtomicFile {
public:
    using StageHook = std::function<void(AtomicWriteStage)>;

    // When a write's rename is made durable: before write returns, or by a later
    // syncDirectoryOf, so that files replaced together in one folder share one wait for the
    // disk.
    enum class DirectorySync { NOW, LATER };

    // Creates missing parent directories. Returns false (and logs why) when the data could not
    // be written; the target is then unchanged.
    static bool write(const std::string& path, std::string_view data,
                      DirectorySync sync = DirectorySync::NOW);
    // Makes the renames made in the folder of `path` durable.
    static void syncDirectoryOf(const std::string& path);

    // Every temporary file of `path` starts with this; an interrupted write leaves one behind.
    static std::string temporaryPrefixFor(const std::string& path);
    // Removes the temporary files an interrupted write of `path` left behind (files and links,
    // never directories). Only safe while no other process writes `path`.
    static void removeStaleTemporaries(const std::string& path);

    // Renames `path` to a name of its own beside it ("<path>.<suffix>-<time>[-n]"), keeping its
    // bytes. Returns the new path, or "" (logged) when it could not be moved.
    static std::string setAside(const std::string& path, const std::string& suffix);

    // Called at each stage of every write; pass nullptr to remove. For crash tests only.
    static void setStageHook(StageHook hook);
};

} // namespace engine
