// Every flush writes a digest of the entries; a file that does not match it, or repeats a key,
// is damaged, while a file without one loads as it is. A rejected file is named as the one
// moved aside, with or without an intact generation beside it.
#include "engine/platform/UserDefault.h"

#include "LogCapture.h"
#include "SettingsStoreTest.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::UserDefault;
using platform_test::LogCapture;
using testsupport::TempDirectory;

namespace {

class UserDefaultDigestTest : public platform_test::SettingsStoreTest {
protected:
    // Starts from a new instance, so only what is on disk and this gold value are flushed, and
    // destroys it again so that a test can alter the file with no store open. The flush is checked
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
    std::string commit(const std::string& gold) {
        UserDefault* store = reopen();
        store->setStringForKey("gold", gold);
        EXPECT_TRUE(store->flush());
        UserDefault::destroyInstance();
        return TempDirectory::read(settingsPath);
    }
};

// Changes the first match only. Text without a match comes back unchanged, which would leave a
// test working on an intact file, so callers can compare the result with the original.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST_F(UserDefaultDigestTest, AChangedEntryNoLongerMatchesTheDigest) {
    const std::string good = commit("1234");
    ASSERT_NE(good.find("key=\"store_digest\""), std::string::npos);
    // Each case keeps the digest of the good file and alters one thing in the entries: a digit, a
    // key, the length of a value, or the number of entries.
    const std::string cases[] = {
        replaced(good, "value=\"1234\"", "value=\"1235\""),
        replaced(good, "key=\"gold\"", "key=\"gole\""),
        replaced(good, "value=\"1234\"", "value=\"123\""),
        replaced(good, "<entry key=\"gold\" value=\"1234\" />",
                 "<entry key=\"gold\" value=\"1234\" /><entry key=\"silver\" value=\"1\" />"),
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged);
        ASSERT_NE(damaged, good);
        // Files set aside in an earlier round would spoil the count of one below.
        for (const std::string& aside : filesNamed("damaged")) {
            std::filesystem::remove(aside);
        }
        dir.write("settings.xml", damaged);
        LogCapture logs;
        UserDefault* store = reopen();
        // Only settings.xml was overwritten, so 1234 comes from the backup that commit() left
        // beside it. The added "silver" must not leak in from the rejected file.
        EXPECT_EQ(store->getStringForKey("gold"), "1234");
        EXPECT_FALSE(store->hasKey("silver"));
        EXPECT_EQ(logs.countContaining("do not match their digest"), 1u);
        EXPECT_EQ(filesNamed("damaged").size(), 1u);
    }
}

TEST_F(UserDefaultDigestTest, ARepeatedKeyIsDamage) {
    const std::string good = commit("1234");
    // The values differ, so a load that let the last entry win would read 9999 here.
    dir.write("settings.xml", replaced(good, "<entry key=\"gold\" value=\"1234\" />",
                                       "<entry key=\"gold\" value=\"1234\" />\n"
                                       "<entry key=\"gold\" value=\"9999\" />"));
    LogCapture logs;
    EXPECT_EQ(reopen()->getStringForKey("gold"), "1234");
    EXPECT_EQ(logs.countContaining("appears twice"), 1u);
}

TEST_F(UserDefaultDigestTest, TheDigestIsTheStoresOwnKey) {
    UserDefault* store = reopen();
    LogCapture logs;
    store->setStringForKey("store_digest", "0000000000000000");
    EXPECT_FALSE(store->hasKey("store_digest"));
    EXPECT_EQ(logs.countContaining("store_digest"), 1u);
    // This flush puts a digest entry in the file, yet the store still does not show it as a key
    // after loading.
    commit("1");
    EXPECT_FALSE(reopen()->hasKey("store_digest"));
}

TEST_F(UserDefaultDigestTest, ARejectedFileIsTheOneNamedAsMovedAside) {
    for (const bool withBackup : {true, false}) {
        SCOPED_TRACE(withBackup ? "with an intact generation" : "alone");
        const std::string older = commit("1");
        commit("2");
        if (withBackup) {
            // After commit("2") the backup holds 2 as well. Putting the bytes of the first commit
            // there makes the two generations differ, so reading 1 at the end proves that the
            // backup was taken.
            dir.write("settings.xml.bak", older);
        } else {
            std::filesystem::remove(UserDefault::getBackupFilePath());
        }
        for (const std::string& aside : filesNamed("damaged")) {
            std::filesystem::remove(aside);
        }
        UserDefault* store = reopen();
        // The capture starts after the load, so the single line counted is the one from the
        // rejection.
        LogCapture logs;
        EXPECT_EQ(store->rejectLoadedGeneration("the caller says so"), withBackup);
        ASSERT_EQ(logs.lines().size(), 1u);
        const std::vector<std::string> aside = filesNamed("damaged");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(logs.countContaining("settings file " + settingsPath + " is damaged"), 1u)
            << logs.lines()[0];
        EXPECT_EQ(logs.countContaining("moved to " + aside[0]), 1u);
        EXPECT_EQ(store->getStringForKey("gold"), withBackup ? "1" : "");
    }
}

TEST_F(UserDefaultDigestTest, AStrayByteBetweenWholeEntriesIsWrittenOutAtTheNextFlush) {
    const std::string good = commit("1234");
    EXPECT_FALSE(reopen()->hasUnsavedChanges()) << "a file as written needs no write";
    // One of the two indenting spaces becomes the byte 0xA0, which is not valid UTF-8 by itself.
    // It lies outside the entries, so the digest still matches and the load is silent; only
    // hasUnsavedChanges() shows that the file differs from what the store would write.
    const std::string stray =
        replaced(good, "\n  <entry key=\"gold\"", "\n \xA0<entry key=\"gold\"");
    ASSERT_NE(stray, good);
    dir.write("settings.xml", stray);
    LogCapture logs;
    UserDefault* store = reopen();
    EXPECT_EQ(store->getStringForKey("gold"), "1234");
    EXPECT_TRUE(logs.lines().empty());
    EXPECT_TRUE(store->hasUnsavedChanges());
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(TempDirectory::read(settingsPath), good);
}

TEST_F(UserDefaultDigestTest, TextThatIsNotUtf8IsNeitherStoredNorLoaded) {
    UserDefault* store = reopen();
    LogCapture logs;
    // 0xFF never occurs in UTF-8, and 0xE5 opens a three-byte sequence that the letter after it
    // cannot continue. One bad value and one bad key give the two log lines.
    store->setStringForKey("gold", "12\xFF");
    store->setStringForKey("g\xE5ld", "12");
    EXPECT_FALSE(store->hasKey("gold"));
    EXPECT_EQ(logs.countContaining("not stored"), 2u);

    // A file without its digest (from before it existed) is checked the same way.
    const std::string good = commit("1234");
    // Cuts out the whole digest line, from its indent through its line break, and leaves the other
    // lines as they were.
    const size_t digest = good.find("  <entry key=\"store_digest\"");
    const std::string legacy = good.substr(0, digest) + good.substr(good.find('\n', digest) + 1);
    // The literal is split after \xEC because "d" is a hex digit and would otherwise be read as
    // part of the escape.
    dir.write("settings.xml", replaced(legacy, "key=\"gold\"",
                                       "key=\"go\xEC"
                                       "d\""));
    // The backup has no digest either and is still accepted, since its text is valid.
    dir.write("settings.xml.bak", legacy);
    LogCapture loading;
    EXPECT_EQ(reopen()->getStringForKey("gold"), "1234");
    EXPECT_EQ(loading.countContaining("an entry is not UTF-8 text"), 1u);
}

} // namespace
