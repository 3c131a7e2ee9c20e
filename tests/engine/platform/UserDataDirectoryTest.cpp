/*
 * Checks how the folder for the game's user data is chosen. The rules are tested through
 * resolve(), which takes both environment values as arguments, and get() is then checked to read
 * them from the process.
 */
#include "engine/platform/UserDataDirectory.h"
#include "support/ScopedEnvironment.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using engine::UserDataDirectory;

namespace {

TEST(UserDataDirectoryTest, FollowsTheXdgRules) {
    // An empty or relative first value gives way to the home folder, and a trailing slash is not
    // doubled: home "/" gives "/.local/share/ravelstone/".
    const struct {
        const char* xdgDataHome;
        const char* home;
        const char* directory;
    } cases[] = {
        {"/data", "/home/ann", "/data/ravelstone/"},
        {"/data/", "/home/ann", "/data/ravelstone/"},
        {"", "/home/ann", "/home/ann/.local/share/ravelstone/"},
        {"", "/home/ann/", "/home/ann/.local/share/ravelstone/"},
        {"relative/dir", "/home/ann", "/home/ann/.local/share/ravelstone/"},
        {"", "/", "/.local/share/ravelstone/"},
        {"", "", "./ravelstone/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserDataDirectory::resolve(c.xdgDataHome, c.home), c.directory)
            << c.xdgDataHome << " | " << c.home;
    }
}

TEST(UserDataDirectoryTest, ReadsTheEnvironment) {
    testsupport::ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(UserDataDirectory::get(), "/xdg/data/ravelstone/");
    environment.unset("XDG_DATA_HOME");
    environment.set("HOME", "/home/bob");
    EXPECT_EQ(UserDataDirectory::get(), "/home/bob/.local/share/ravelstone/");
}

} // namespace
