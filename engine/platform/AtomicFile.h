// AtomicFile replaces a file's contents so that a reader, or a process restarted after a crash,
// sees either the old contents or the new ones, never a mix: the data goes to a temporary file
// beside the target, is synced to disk, and is then renamed over the target. It owns nothing
// between calls. Tests may install a stage hook to stop the process at each step.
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

    // Creates missing parent directories. Returns false (and logs why) when the data could not
    // be written; the target is then unchanged.
    static bool write(const std::string& path, std::string_view data);

    // The temporary file used for `path`; a leftover one from an interrupted write is replaced.
    static std::string temporaryPathFor(const std::string& path);

    // Called at each stage of every write; pass nullptr to remove. For crash tests only.
    static void setStageHook(StageHook hook);
};

} // namespace engine
