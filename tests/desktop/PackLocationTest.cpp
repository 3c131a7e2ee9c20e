/*
 * Checks which pack directory is chosen: the installed path, taken from the program's own
 * directory, wins once it exists, and the built path is the fallback.
 */
#include "PackLocation.h"

#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using desktop::PackLocation;

constexpr const char* BUILT = "/build/pack";
constexpr const char* INSTALLED = "../share/ravelstone/pack";

TEST(PackLocationTest, AnInstalledProgramUsesThePackBesideItAndOtherwiseTheBuiltOne) {
    testsupport::TempDirectory prefix;
    const fs::path program = fs::path(prefix.path()) / "bin" / "ravelstone";
    fs::create_directories(program.parent_path());
    // Only bin exists so far, so bin/../share/ravelstone/pack leads nowhere.
    EXPECT_EQ(PackLocation::find(program, INSTALLED, BUILT), BUILT);

    const fs::path pack = fs::path(prefix.path()) / "share" / "ravelstone" / "pack";
    fs::create_directories(pack);
    // The expected path is canonical, so the ".." must be resolved in the result too.
    EXPECT_EQ(PackLocation::find(program, INSTALLED, BUILT), fs::weakly_canonical(pack).string());
    EXPECT_EQ(PackLocation::find("", INSTALLED, BUILT), BUILT);
}

TEST(PackLocationTest, TheRunningProgramKnowsItsOwnFile) {
    EXPECT_TRUE(fs::is_regular_file(PackLocation::runningProgram()));
}

} // namespace
