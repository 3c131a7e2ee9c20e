// Installing: `cmake --install` into a temporary prefix gives the program, its pack, a menu
// entry and metainfo that their validators accept, and icons of the three hicolor sizes; the
// installed program started from `/` finds its pack, keeps its settings under
// $XDG_DATA_HOME/ravelstone/ and draws what the program in the build tree draws.
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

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

} // namespace
