// Installing: `cmake --install` into a temporary prefix gives the program, its pack, a menu
// entry and metainfo that their validators accept, and icons of the three hicolor sizes; the
// installed program started from `/` finds its pack, keeps its settings under
// $XDG_DATA_HOME/ravelstone/ and draws what the program in the build tree draws.
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* APP_ID = "org.ravelstone.Ravelstone";

// The width and height in a PNG file's header, or zeros when it is not a PNG.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes) {
    constexpr std::size_t HEADER = 24;
    if (bytes.size() < HEADER || bytes.compare(1, 3, "PNG") != 0) {
        return {0, 0};
    }
    const auto word = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    return {word(16), word(20)};
}

TEST(InstallTest, TheInstalledProgramRunsFromAnywhereWithItsMenuEntryAndIcons) {
    for (const char* validator : {"/usr/bin/desktop-file-validate", "/usr/bin/appstreamcli"}) {
        if (!fs::exists(validator)) {
            GTEST_SKIP() << "needs the validator " << validator
                         << " (desktop-file-utils and appstream; make deps installs them)";
        }
    }
    e2e::ProgramRun run;
    const std::string prefix = run.path("prefix");
    ASSERT_EQ(
        run.runCommand({"/usr/bin/cmake", "--install", RAVELSTONE_BUILD_DIR, "--prefix", prefix}),
        0)
        << run.errors();
    const fs::path share = fs::path(prefix) / "share";
    const fs::path program = fs::path(prefix) / "bin" / "ravelstone";
    EXPECT_TRUE(fs::is_regular_file(program));
    EXPECT_TRUE(fs::is_regular_file(share / "ravelstone" / "pack" / "res" / "comm.plist"));

    const fs::path entry = share / "applications" / (std::string(APP_ID) + ".desktop");
    EXPECT_EQ(run.runCommand({"/usr/bin/desktop-file-validate", entry.string()}), 0)
        << run.output() << run.errors();
    const fs::path metainfo = share / "metainfo" / (std::string(APP_ID) + ".metainfo.xml");
    EXPECT_EQ(run.runCommand({"/usr/bin/appstreamcli", "validate", "--no-net", metainfo.string()}),
              0)
        << run.output() << run.errors();
    for (const std::uint32_t size : {64u, 128u, 256u}) {
        const std::string sizes = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon =
            share / "icons" / "hicolor" / sizes / "apps" / (std::string(APP_ID) + ".png");
        EXPECT_EQ(pngSize(run.readFile(fs::relative(icon, run.directory()).string())),
                  std::make_pair(size, size))
            << icon;
    }

    // The same start-up from `/`, by the installed program and by the one in the build tree.
    std::string pictures[2];
    const std::string programs[2] = {program.string(), RAVELSTONE_PROGRAM};
    for (int i = 0; i < 2; ++i) {
        const std::string data = run.path("data" + std::to_string(i));
        const std::string shot = run.path("shot" + std::to_string(i) + ".png");
        ASSERT_EQ(run.runCommand({programs[i], "--headless", "--no-splash", "--frames", "30",
                                  "--screenshot", shot},
                                 "/", {"XDG_DATA_HOME=" + data, "HOME=" + run.path("home")}),
                  0)
            << programs[i] << ": " << run.errors();
        EXPECT_TRUE(fs::is_regular_file(fs::path(data) / "ravelstone" / "settings.xml"))
            << programs[i];
        pictures[i] = run.readFile("shot" + std::to_string(i) + ".png");
    }
    EXPECT_FALSE(pictures[0].empty());
    EXPECT_EQ(pictures[0], pictures[1]);
}

// Every file and folder below `root`, as paths relative to it ("dir/" for a folder), sorted.
std::vector<std::string> treeOf(const fs::path& root) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string relative = fs::relative(entry.path(), root).string();
        entries.push_back(entry.is_directory() ? relative + "/" : relative);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// `make install` and `make uninstall` run tools/install.sh: a stripped program, a menu entry
// whose StartupWMClass is the window's class, and an uninstall that leaves the prefix as it
// was, folders that were there before (empty or not) and what others put there included.
TEST(InstallTest, MakeInstallPutsAStrippedProgramAndUninstallTakesBackExactlyWhatItPut) {
    e2e::ProgramRun run;
    const fs::path prefix = run.path("prefix");
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "applications");
    ASSERT_TRUE(run.writeFile("prefix/share/applications/other.desktop", "[Desktop Entry]\n"));
    const std::vector<std::string> before = treeOf(prefix);
    const std::string script = std::string(RAVELSTONE_SOURCE_DIR) + "/tools/install.sh";

    ASSERT_EQ(run.runCommand({script, "install", RAVELSTONE_BUILD_DIR, prefix.string()}), 0)
        << run.errors();
    const fs::path program = prefix / "bin" / "ravelstone";
    ASSERT_TRUE(fs::is_regular_file(program));
    ASSERT_EQ(run.runCommand({"/usr/bin/readelf", "--section-headers", program.string()}), 0);
    EXPECT_EQ(run.output().find(".symtab"), std::string::npos) << "not stripped";
    EXPECT_EQ(run.output().find(".debug_info"), std::string::npos) << "not stripped";
    EXPECT_LT(fs::file_size(program), fs::file_size(RAVELSTONE_PROGRAM));
    const std::string entry = run.readFile(
        fs::relative(prefix / "share" / "applications" / (std::string(APP_ID) + ".desktop"),
                     run.directory())
            .string());
    EXPECT_NE(entry.find("\nStartupWMClass=ravelstone\n"), std::string::npos) << entry;
    EXPECT_GT(treeOf(prefix).size(), before.size() + 5);

    ASSERT_EQ(run.runCommand({script, "uninstall", prefix.string()}), 0) << run.errors();
    EXPECT_EQ(treeOf(prefix), before);
    // A second uninstall has nothing to go by and says so.
    EXPECT_NE(run.runCommand({script, "uninstall", prefix.string()}), 0);
    EXPECT_EQ(treeOf(prefix), before);
}

} // namespace
