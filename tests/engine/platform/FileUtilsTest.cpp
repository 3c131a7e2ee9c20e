/*
 * Checks how resource names become files: search paths are tried in order, unsafe relative names
 * are refused, and reads of missing or malformed files give empty results with a log line. The
 * fixture sets up three directories: a pack that is searched from the start, overrides that a test
 * may add, and one outside the search paths. FileUtils is a singleton holding the search paths, so
 * it is destroyed before and after each test.
 */
#include "engine/platform/FileUtils.h"

#include "LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using platform_test::LogCapture;
using testsupport::TempDirectory;

namespace {

const char* const SMALL_PLIST = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>str_ok</key><string>OK</string></dict></plist>)";

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::destroyInstance();
        pack.write("res/comm.plist", SMALL_PLIST);
        pack.write("imgs/menu_bg.png", "in the pack");
        // The same name exists in both directories with different text, so the content read shows
        // which search path won.
        pack.write("shadowed.txt", "from the pack");
        overrides.write("shadowed.txt", "from the overrides");
        outside.write("secret.txt", "not a resource");
        files()->addSearchPath(pack.path());
    }
    void TearDown() override { FileUtils::destroyInstance(); }
    FileUtils* files() { return FileUtils::getInstance(); }

    TempDirectory pack;
    TempDirectory overrides;
    TempDirectory outside;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    EXPECT_EQ(files()->fullPathForFilename("shadowed.txt"), pack.path() + "/shadowed.txt");
    // The flag puts the new path in front, so overrides now shadow the pack. Names that exist in
    // the pack alone are still found there.
    files()->addSearchPath(overrides.path(), true);
    EXPECT_EQ(files()->getSearchPaths().front(), overrides.path() + "/");
    EXPECT_EQ(files()->fullPathForFilename("shadowed.txt"), overrides.path() + "/shadowed.txt");
    EXPECT_EQ(files()->fullPathForFilename("res/comm.plist"), pack.path() + "/res/comm.plist");
    // A missing trailing slash is added and a present one is not doubled, so both paths end in
    // exactly one.
    files()->setSearchPaths({pack.path() + "/", overrides.path()});
    EXPECT_EQ(files()->getSearchPaths(),
              (std::vector<std::string>{pack.path() + "/", overrides.path() + "/"}));
    EXPECT_EQ(files()->getStringFromFile("shadowed.txt"), "from the pack");
}

// A full path is taken as it is and need not lie under a search path, which is why the file in the
// outside directory is found. Directories and the empty name are not files.
TEST_F(FileUtilsTest, LookupFindsOnlyRegularFilesAndAcceptsFullPaths) {
    struct Case {
        std::string name;
        bool found;
    };
    const Case cases[] = {
        {"imgs/menu_bg.png", true},
        {"imgs/missing.png", false},
        {"imgs", false},
        {"", false},
        {pack.path() + "/imgs/menu_bg.png", true},
        {pack.path() + "/imgs", false},
        {outside.path() + "/secret.txt", true},
    };
    LogCapture logs;
    for (const Case& c : cases) {
        EXPECT_EQ(files()->isFileExist(c.name), c.found) << c.name;
        EXPECT_EQ(files()->fullPathForFilename(c.name).empty(), !c.found) << c.name;
    }
    EXPECT_TRUE(logs.lines().empty()) << "probing for a file is not an error";
}

TEST_F(FileUtilsTest, ResourceNamesCannotEscapeTheSearchPaths) {
    pack.write("res/inner.txt", "ok");
    // Names are judged by their form, not by where they end up: res/../imgs/menu_bg.png stays
    // inside the pack and is refused all the same. Dot segments, doubled slashes, backslashes, a
    // trailing slash and an embedded NUL are each covered. The explicit length of 21 (16 + 1 + 4)
    // keeps the text after the NUL in the string.
    const std::string escapes[] = {
        "../" + std::filesystem::path(outside.path()).filename().string() + "/secret.txt",
        "res/../../secret.txt",
        "res/../imgs/menu_bg.png",
        "./imgs/menu_bg.png",
        "imgs//menu_bg.png",
        "imgs\\menu_bg.png",
        "res/",
        std::string("imgs/menu_bg.png\0.txt", 21),
    };
    files()->addSearchPath(pack.path() + "/res");
    // Shows that the added search path works for a plain name, so the refusals that follow are due
    // to the names.
    EXPECT_TRUE(files()->isFileExist("inner.txt"));
    for (const std::string& name : escapes) {
        EXPECT_FALSE(FileUtils::isSafeResourceName(name)) << name;
        EXPECT_EQ(files()->fullPathForFilename(name), "") << name;
        // A new capture for each name, opened after the lookup above, so the single refusal
        // counted comes from the read.
        LogCapture logs;
        EXPECT_EQ(files()->getStringFromFile(name), "") << name;
        EXPECT_EQ(logs.countContaining("refused"), 1u) << name;
    }
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsTextOrBytes) {
    // The length is needed because the data starts with a NUL byte; without it the string would be
    // empty. Reading all 6 bytes back shows that the content is not treated as a C string.
    const std::string binary("\x00\xff\x10png", 6);
    pack.write("imgs/raw.bin", binary);
    EXPECT_EQ(files()->getStringFromFile("imgs/raw.bin"), binary);
    EXPECT_EQ(files()->getDataFromFile("imgs/raw.bin"),
              std::vector<uint8_t>(binary.begin(), binary.end()));
    pack.write("empty.txt", "");
    // An empty result alone cannot tell an empty file from a missing one; the log is what
    // separates them.
    LogCapture logs;
    EXPECT_EQ(files()->getStringFromFile("empty.txt"), "");
    EXPECT_TRUE(logs.lines().empty()) << "an empty file is not a missing one";
}

TEST_F(FileUtilsTest, MissingFilesReadEmptyWithOneLogLineNamingThem) {
    LogCapture logs;
    EXPECT_EQ(files()->getStringFromFile("res/none.txt"), "");
    EXPECT_TRUE(files()->getDataFromFile("res/none.bin").empty());
    EXPECT_TRUE(files()->getValueMapFromFile("res/none.plist").empty());
    // Each of the three readers logs one line. The property list reader must not add a second one
    // for failing to parse a file it never got.
    ASSERT_EQ(logs.lines().size(), 3u);
    EXPECT_EQ(logs.countContaining("res/none.txt"), 1u);
    EXPECT_EQ(logs.countContaining("res/none.bin"), 1u);
    EXPECT_EQ(logs.countContaining("res/none.plist"), 1u);
}

TEST_F(FileUtilsTest, ReadsDictionaryPropertyListsByNameOrFullPath) {
    for (const std::string& name :
         {std::string("res/comm.plist"), files()->fullPathForFilename("res/comm.plist")}) {
        const ValueMap map = files()->getValueMapFromFile(name);
        ASSERT_EQ(map.size(), 1u) << name;
        EXPECT_EQ(map.at("str_ok").asString(), "OK");
    }
}

TEST_F(FileUtilsTest, MalformedPropertyListGivesAnEmptyMapAndOneLineNamingTheFile) {
    // The key has no value and the tags are left open, so parsing fails after the file itself was
    // read.
    pack.write("res/broken.plist", "<plist><dict><key>a</key>");
    LogCapture logs;
    EXPECT_TRUE(files()->getValueMapFromFile("res/broken.plist").empty());
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.countContaining("res/broken.plist"), 1u);
}

TEST_F(FileUtilsTest, WrittenPropertyListsReadBack) {
    ValueMap map;
    map["name"] = Value("金币");
    map["count"] = Value(3);
    const std::string path = outside.file("out/written.plist");
    ASSERT_TRUE(files()->writeValueMapToFile(map, path));
    // Comparing whole maps covers the non-ASCII text and the number 3 as well as the keys. The
    // path is a full one, so no search path is needed to read it back.
    EXPECT_EQ(files()->getValueMapFromFile(path), map);
}

TEST_F(FileUtilsTest, WritablePathIsTheUserDataDirectory) {
    const std::string path = files()->getWritablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '/');
    EXPECT_NE(path.find("ravelstone/"), std::string::npos);
}

} // namespace
