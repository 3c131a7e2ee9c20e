/*
 * Picks the pack folder by testing for one at a fixed place relative to the program's folder, and
 * falls back to the built path when there is none.
 */
#include "PackLocation.h"

#include <system_error>

namespace desktop {

namespace {

constexpr const char* SELF_LINK = "/proc/self/exe";

} // namespace

std::filesystem::path PackLocation::runningProgram() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink(SELF_LINK, error);
    return error ? std::filesystem::path() : self;
}

std::string PackLocation::find(const std::filesystem::path& program,
                               const std::filesystem::path& installed, const std::string& built) {
    if (program.empty()) {
        return built;
    }
    std::error_code error;
    const std::filesystem::path beside = program.parent_path() / installed;
    if (!std::filesystem::is_directory(beside, error)) {
        return built;
    }
    // Resolves the ".." steps and links for a cleaner path; if that fails, the unresolved one
    // still serves.
    const std::filesystem::path tidy = std::filesystem::weakly_canonical(beside, error);
    return (error ? beside : tidy).string();
}

} // namespace desktop
