// PackLocation: where the program finds its resource pack. An installed program keeps it at a
// fixed place relative to its own binary (bin/../share/ravelstone/pack), so it runs from any
// working directory and from any install prefix; a program run from the build tree uses the
// pack generated there.
#pragma once

#include <filesystem>
#include <string>

namespace desktop {

class PackLocation {
public:
    // The running program's own file, or empty when the system cannot say.
    static std::filesystem::path runningProgram();
    // The pack beside `program` (at `installed`, relative to the program's folder) when that
    // folder exists, otherwise `built`.
    static std::string find(const std::filesystem::path& program,
                            const std::filesystem::path& installed, const std::string& built);
};

} // namespace desktop
