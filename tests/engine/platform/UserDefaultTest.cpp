/*
 * Checks the everyday behaviour of the settings store: typed reads with defaults, writes held in
 * memory until a flush, and what survives a reload. Most tests write through the single instance,
 * flush, and call reopen() to read the file as a new process would. The instance and its file path
 * are shared by the whole process, so the fixture resets them around each test. Damaged, missing
 * and unwritable files are covered as well, with the log lines counted.
 */
#include "engine/platform/UserDefault.h"

#include "LogCapture.h"
#include "SettingsStoreTest.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>

using engine::UserDefault;
using platform_test::LogCapture;
using testsupport::TempDirectory;

namespace {

class UserDefaultTest : public platform_test::SettingsStoreTest {
protected:
    // The "save" folder does not exist when a test starts, so the first flush has to create it.
    UserDefaultTest() : SettingsStoreTest("save/settings.xml") {}
};

TEST_F(UserDefaultTest, MissingKeysReadAsTheirDefaults) {
    UserDefault* store = UserDefault::getInstance();
    EXPECT_FALSE(store->getBoolForKey("absent"));
    EXPECT_TRUE(store->getBoolForKey("absent", true));
    EXPECT_EQ(store->getStringForKey("absent"), "");
    EXPECT_EQ(store->getStringForKey("absent", "fallback"), "fallback");
    EXPECT_EQ(store->getIntegerForKey("absent"), 0);
    EXPECT_EQ(store->getIntegerForKey("absent", -7), -7);
    EXPECT_FALSE(store->hasKey("absent"));
}

TEST_F(UserDefaultTest, WritesAreVisibleAtOnceButReachTheFileOnlyOnFlush) {
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("music", false);
    store->setStringForKey("gold", "MjAw");
    store->setIntegerForKey("level", 12);
    EXPECT_FALSE(store->getBoolForKey("music", true));
    EXPECT_EQ(store->getStringForKey("gold"), "MjAw");
    EXPECT_EQ(store->getIntegerForKey("level"), 12);
    EXPECT_FALSE(std::filesystem::exists(settingsPath));

    // reopen() destroys the instance without a flush, so the three values above are lost.
    EXPECT_EQ(reopen()->getStringForKey("gold"), "") << "unflushed writes are not on disk";

    // The old pointer went with the instance that reopen() destroyed, so it has to be fetched
    // again before use.
    store = UserDefault::getInstance();
    store->setBoolForKey("music", false);
    store->setStringForKey("gold", "MjAw");
    store->setIntegerForKey("level", 12);
    ASSERT_TRUE(store->flush());
    store = reopen();
    EXPECT_FALSE(store->getBoolForKey("music", true));
    EXPECT_EQ(store->getStringForKey("gold"), "MjAw");
    EXPECT_EQ(store->getIntegerForKey("level"), 12);
}

TEST_F(UserDefaultTest, KeysAndValuesRoundTripExactly) {
    // XML turns a plain line break or tab inside an attribute into a space and forbids characters
    // such as 0x01, so these values come back exact only if the store encodes them. Padding, an
    // empty value and an empty key must survive too.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "abc"},
        {"empty", ""},
        {"spaces only", "   "},
        {"edges", "  padded  "},
        {"line breaks", "one\ntwo\r\nthree\r"},
        {"tab", "a\tb"},
        {"markup", "<a href=\"x\">&amp;</a> 'q'"},
        {"control", std::string("\x01\x1f", 2)},
        {"utf-8", "金币 Золото"},
        {"key with \"quotes\" & <angles>", "v"},
        {"", "empty key"},
    };
    UserDefault* store = UserDefault::getInstance();
    for (const auto& [key, value] : cases) {
        store->setStringForKey(key, value);
    }
    ASSERT_TRUE(store->flush());
    store = reopen();
    for (const auto& [key, value] : cases) {
        // The default "missing" tells a lost key from one stored with an empty value.
        EXPECT_EQ(store->getStringForKey(key, "missing"), value) << "key: " << key;
    }
}

TEST_F(UserDefaultTest, TypedReadsOfOtherTextFallBackToTheDefault) {
    struct Case {
        const char* stored;
        bool boolRead;   // with default true
        int integerRead; // with default -1
    };
    // The whole text must be a number that fits an int: "12abc" has letters left over, and
    // 99999999999 is above 2147483647, so both give -1. As the bool default is true, only "false"
    // proves that a bool was parsed; the other texts read true as the default would.
    const Case cases[] = {
        {"true", true, -1},        {"false", false, -1}, {"1", true, 1},
        {"-42", true, -42},        {"12abc", true, -1},  {"", true, -1},
        {"99999999999", true, -1},
    };
    UserDefault* store = UserDefault::getInstance();
    for (const Case& c : cases) {
        store->setStringForKey("k", c.stored);
        EXPECT_EQ(store->getBoolForKey("k", true), c.boolRead) << c.stored;
        EXPECT_EQ(store->getIntegerForKey("k", -1), c.integerRead) << c.stored;
    }
}

TEST_F(UserDefaultTest, DeletedKeysStayDeletedAfterFlush) {
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("a", true);
    store->setBoolForKey("b", true);
    ASSERT_TRUE(store->flush());
    // The key is already in the file from the first flush, so the second one has to drop it and
    // keep "b".
    store->deleteValueForKey("a");
    ASSERT_TRUE(store->flush());
    store = reopen();
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_TRUE(store->getBoolForKey("b"));
}

TEST_F(UserDefaultTest, NulBytesAreRefusedRatherThanTruncated) {
    LogCapture logs;
    UserDefault* store = UserDefault::getInstance();
    // The length is passed because a plain literal would end at the NUL and store just "a".
    store->setStringForKey("k", std::string("a\0b", 3));
    EXPECT_FALSE(store->hasKey("k"));
    EXPECT_EQ(logs.countContaining("NUL"), 1u);
}

TEST_F(UserDefaultTest, DamagedFileGivesDefaultsWithOneLogLineAndIsRewrittenByTheNextFlush) {
    // Besides text that is not well formed, this covers XML of the wrong shape: another root
    // element, an entry without a value and an unknown element.
    const std::string damaged[] = {
        "",
        "<settings><entry key=\"a\" value=\"b\">",
        "not xml at all",
        "<other><entry key=\"a\" value=\"b\"/></other>",
        "<settings><entry key=\"a\"/></settings>",
        "<settings><item key=\"a\" value=\"b\"/></settings>",
    };
    // Each round ends with a flush of a store without "a", which also leaves a backup without it.
    // Later rounds therefore read the defaults even when that backup is loaded.
    for (const std::string& contents : damaged) {
        UserDefault::destroyInstance();
        dir.write("save/settings.xml", contents);
        LogCapture logs;
        // getInstance() already loads the file, so the capture has to exist before it.
        UserDefault* store = UserDefault::getInstance();
        EXPECT_EQ(logs.lines().size(), 1u) << contents;
        EXPECT_EQ(logs.countContaining(settingsPath), 1u) << contents;
        EXPECT_TRUE(store->getBoolForKey("a", true)) << contents;
        EXPECT_EQ(store->getStringForKey("a"), "") << contents;

        ASSERT_TRUE(store->flush()) << "nothing changed, but the damaged file is replaced";
        LogCapture reread;
        reopen();
        EXPECT_TRUE(reread.lines().empty()) << contents;
    }
}

TEST_F(UserDefaultTest, MissingFileIsLoggedOnceAndCreatedWithItsDirectoryOnFlush) {
    LogCapture logs;
    UserDefault* store = UserDefault::getInstance();
    // Reading from a store whose file was missing must not log again.
    store->getBoolForKey("a");
    store->getStringForKey("b");
    EXPECT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.countContaining(settingsPath), 1u);
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(std::filesystem::is_regular_file(settingsPath));
}

TEST_F(UserDefaultTest, SetFilePathOnALoadedStoreReloadsFromTheNewFile) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("where", "first");
    ASSERT_TRUE(store->flush());
    const std::string second = dir.file("other/settings.xml");
    UserDefault::setFilePath(second);
    EXPECT_EQ(UserDefault::getFilePath(), second);
    // The pointer stays valid across the change of path, but its contents now come from the new
    // file, which does not exist yet. Going back later finds "first", so the second flush left the
    // first file alone.
    EXPECT_EQ(store->getStringForKey("where"), "");
    store->setStringForKey("where", "second");
    ASSERT_TRUE(store->flush());
    UserDefault::setFilePath(settingsPath);
    EXPECT_EQ(store->getStringForKey("where"), "first");
}

TEST_F(UserDefaultTest, FlushFailsCleanlyWhenTheDirectoryCannotBeMade) {
    // A regular file takes the name of the parent folder, so the folder cannot be created and the
    // flush must fail.
    dir.write("blocker", "a file where a directory should be");
    UserDefault::setFilePath(dir.file("blocker/settings.xml"));
    LogCapture logs;
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("a", true);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(logs.countContaining("blocker"), 2u) << "one line for the missing file, one for the "
                                                      "failed write";
    EXPECT_TRUE(store->getBoolForKey("a")) << "the value is kept for a later flush";
}

TEST_F(UserDefaultTest, DefaultFileLivesInTheUserDataDirectory) {
    // SetUp() has already set another path, so the default must not depend on the path in use.
    const std::string path = UserDefault::getDefaultFilePath();
    EXPECT_NE(path.find("/ravelstone/settings.xml"), std::string::npos) << path;
}

} // namespace
