// The store never loses its last intact generation: a damaged file, or one the caller rejects,
// is set aside with its bytes and the generation kept beside it is loaded; what lies in the
// save folder (a FIFO, directories or links where files go, leftovers of killed writes) can
// neither hang a load nor stop a flush.
#include "engine/platform/AtomicFile.h"
#include "engine/platform/UserDefault.h"

#include "LogCapture.h"
#include "SettingsStoreTest.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using engine::AtomicFile;
using engine::UserDefault;
using platform_test::LogCapture;
using testsupport::TempDirectory;

namespace {

class UserDefaultRecoveryTest : public platform_test::SettingsStoreTest {
protected:
    // A flushed store holding gold = `gold`; returns the file's bytes.
    std::string commit(const std::string& gold) {
        UserDefault* store = reopen();
        store->setStringForKey("gold", gold);
        store->setBoolForKey("marker", true);
        EXPECT_TRUE(store->flush());
        UserDefault::destroyInstance();
        return TempDirectory::read(settingsPath);
    }

    // Uses remove_all because the "directory" damage leaves a folder with something in it among
    // the files set aside.
    void removeSetAside() const {
        for (const std::string& aside : filesNamed("damaged")) {
            std::filesystem::remove_all(aside);
        }
    }
};

// One way to spoil the settings file. The function gets the path of the live file and the intact
// bytes last written to it, and leaves the damage at that path.
struct Damage {
    const char* name;
    std::function<void(const std::string& path, const std::string& good)> apply;
};

// Clears the path first, whatever is there: a directory cannot be opened for writing, and opening
// a FIFO to write would wait for a reader.
void replaceWith(const std::string& path, const std::string& bytes) {
    std::filesystem::remove_all(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

const Damage DAMAGES[] = {
    {"empty", [](const std::string& path, const std::string&) { replaceWith(path, ""); }},
    {"truncated",
     [](const std::string& path, const std::string& good) {
         replaceWith(path, good.substr(0, good.size() / 2));
     }},
    {"one flipped bit",
     [](const std::string& path, const std::string& good) {
         std::string flipped = good;
         // Flips one bit of the "s" after the bracket: 0x73 ^ 0x04 is 0x77, so the tag reads
         // "<wettings".
         flipped[flipped.find("<settings") + 1] ^= 0x04;
         replaceWith(path, flipped);
     }},
    {"FIFO",
     [](const std::string& path, const std::string&) {
         // mkfifo fails on a path that exists, so the file goes first. Nothing ever writes to this
         // FIFO, so a load that opened it for a blocking read would hang.
         std::filesystem::remove(path);
         ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
     }},
    {"directory",
     [](const std::string& path, const std::string&) {
         std::filesystem::remove(path);
         // The inner folder makes the directory non-empty, so it cannot be removed as an empty
         // one.
         std::filesystem::create_directories(path + "/inside");
     }},
};

TEST_F(UserDefaultRecoveryTest, ADamagedFileIsSetAsideAndTheIntactGenerationLoads) {
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        // Clears what the round before set aside, so that the one file found below belongs to this
        // damage.
        removeSetAside();
        const std::string good = commit("1234");
        // A flush leaves the same bytes in the file and in its backup, which is what the recovery
        // below relies on.
        EXPECT_EQ(TempDirectory::read(UserDefault::getBackupFilePath()), good);
        damage.apply(settingsPath, good);
        // Only a regular file is read back; reading the FIFO here would block the test itself.
        const bool wasRegular = std::filesystem::is_regular_file(settingsPath);
        const std::string damagedBytes = wasRegular ? TempDirectory::read(settingsPath) : "";

        LogCapture logs;
        UserDefault* store = reopen();
        EXPECT_EQ(store->getStringForKey("gold"), "1234");
        // One log line has to tell the whole story: the damaged file, the backup loaded in its
        // place and the name the damaged file was moved to.
        ASSERT_EQ(logs.lines().size(), 1u);
        EXPECT_NE(logs.lines()[0].find(settingsPath), std::string::npos);
        EXPECT_NE(logs.lines()[0].find(UserDefault::getBackupFilePath()), std::string::npos);
        const std::vector<std::string> aside = filesNamed("damaged");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(logs.lines()[0].find(aside[0]), std::string::npos) << logs.lines()[0];
        if (wasRegular) {
            EXPECT_EQ(TempDirectory::read(aside[0]), damagedBytes) << "the bytes are kept";
        }

        // No value has changed since the load, yet the flush must write, because the settings file
        // itself is gone from its place. The silent load that follows shows that it is intact
        // again.
        ASSERT_TRUE(store->flush()) << "the file is written again from the intact generation";
        LogCapture reread;
        EXPECT_EQ(reopen()->getStringForKey("gold"), "1234");
        EXPECT_TRUE(reread.lines().empty());
    }
}

TEST_F(UserDefaultRecoveryTest, WithoutAnIntactGenerationTheStoreStartsEmptyAndKeepsTheBytes) {
    commit("1234");
    // With the backup gone nothing can replace the file, which is cut off inside an attribute. The
    // partial value 12 must not be taken over, but the bytes must survive in the file set aside.
    std::filesystem::remove(UserDefault::getBackupFilePath());
    replaceWith(settingsPath, "<settings><entry key=\"gold\" value=\"12");
    LogCapture logs;
    UserDefault* store = reopen();
    EXPECT_FALSE(store->hasKey("gold"));
    EXPECT_EQ(logs.countContaining("no intact generation"), 1u);
    ASSERT_EQ(filesNamed("damaged").size(), 1u);
    EXPECT_EQ(TempDirectory::read(filesNamed("damaged")[0]),
              "<settings><entry key=\"gold\" value=\"12");
}

TEST_F(UserDefaultRecoveryTest, AMissingFileLoadsTheIntactGeneration) {
    commit("77");
    std::filesystem::remove(settingsPath);
    LogCapture logs;
    EXPECT_EQ(reopen()->getStringForKey("gold"), "77");
    EXPECT_EQ(logs.countContaining(UserDefault::getBackupFilePath()), 1u);
}

// Loaded from its backup, the store still owes the file: the next flush writes it back, even
// with nothing changed, and the backup stays what it was.
TEST_F(UserDefaultRecoveryTest, AMissingFileLoadedFromTheBackupIsWrittenByTheNextFlush) {
    const std::string good = commit("77");
    std::filesystem::remove(settingsPath);
    UserDefault* store = reopen();
    EXPECT_TRUE(store->hasUnsavedChanges());
    ASSERT_TRUE(store->flush());
    ASSERT_TRUE(std::filesystem::exists(settingsPath));
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_EQ(TempDirectory::read(settingsPath), good);
    EXPECT_EQ(TempDirectory::read(UserDefault::getBackupFilePath()), good);
    UserDefault::destroyInstance();
    // Both copies now hold the same value, so the backup is removed to prove that 77 is read from
    // the rewritten file.
    std::filesystem::remove(UserDefault::getBackupFilePath());
    EXPECT_EQ(reopen()->getStringForKey("gold"), "77") << "the file alone holds it again";
}

TEST_F(UserDefaultRecoveryTest, ARejectedGenerationGivesWayToTheOtherOne) {
    const std::string older = commit("10");
    // A file that parses but that the caller finds wrong, while the backup still holds 10.
    replaceWith(settingsPath, "<settings><entry key=\"gold\" value=\"junk\"/></settings>");
    UserDefault* store = reopen();
    EXPECT_EQ(store->getStringForKey("gold"), "junk");
    // Reads the value from the backup while the loaded generation stays in use, so a caller can
    // compare the two before rejecting one.
    EXPECT_EQ(store->getIntactStringForKey("gold"), "10");
    LogCapture logs;
    // The first rejection sets the file aside and loads the backup, which returns true. From then
    // on the backup is the loaded generation, so there is no other intact value to offer. The
    // second rejection sets the backup aside too, returns false and leaves the store empty.
    EXPECT_TRUE(store->rejectLoadedGeneration("wrong gold"));
    EXPECT_EQ(store->getStringForKey("gold"), "10");
    EXPECT_EQ(store->getIntactStringForKey("gold"), std::nullopt) << "it is what was loaded";
    EXPECT_EQ(logs.countContaining("wrong gold"), 1u);
    EXPECT_FALSE(store->rejectLoadedGeneration("still wrong")) << "no third generation";
    EXPECT_TRUE(store->isEmpty());
    EXPECT_EQ(filesNamed("damaged").size(), 1u);
    // The names are matched from their start, so "damaged" finds only what came from the settings
    // file and "bak.damaged" only what came from the backup.
    ASSERT_EQ(filesNamed("bak.damaged").size(), 1u) << "both files set aside, none deleted";
    EXPECT_EQ(TempDirectory::read(filesNamed("bak.damaged")[0]), older);
}

TEST_F(UserDefaultRecoveryTest, TheBackupFollowsAcceptedLoadsAndWritesOnly) {
    commit("1");
    replaceWith(settingsPath, "<settings><entry key=\"gold\" value=\"2\"/></settings>");
    UserDefault* store = reopen();
    EXPECT_EQ(store->getIntactStringForKey("gold"), "1") << "not yet accepted";
    // Loading alone leaves the backup at 1, so a caller can still go back to it. This call accepts
    // the loaded file and copies it over the backup, after which the old value can no longer be
    // recovered.
    store->keepLoadedGeneration();
    EXPECT_EQ(store->getIntactStringForKey("gold"), std::nullopt);
    EXPECT_EQ(TempDirectory::read(UserDefault::getBackupFilePath()),
              TempDirectory::read(settingsPath));
    store->setStringForKey("gold", "3");
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(TempDirectory::read(UserDefault::getBackupFilePath()),
              TempDirectory::read(settingsPath));
}

TEST_F(UserDefaultRecoveryTest, NothingAtTheTemporaryNamesStopsAFlushAndLeftoversGo) {
    commit("5");
    const std::string prefix = AtomicFile::temporaryPrefixFor(settingsPath);
    const std::string outside = dir.write("outside.txt", "not ours");
    // Puts a non-empty directory at the temporary prefix itself, then links that lead out of it.
    // The directory link points to the test's own folder and the file link to outside.txt, so a
    // cleanup or write that followed a link would destroy files that must stay.
    std::filesystem::create_directories(prefix + "/blocker");
    std::filesystem::create_directory_symlink(dir.path(), prefix + "-dirlink");
    std::filesystem::create_symlink(outside, prefix + "-filelink");
    dir.write("settings.xml.tmp-stale", "left by a killed write");
    dir.write("settings.xml.bak.tmp-stale", "left by a killed write");

    // Opening the store is enough to clear the leftovers of both the file and its backup; no flush
    // is needed. Links are removed as links, with their targets untouched.
    UserDefault* store = reopen();
    EXPECT_FALSE(std::filesystem::exists(prefix + "-stale"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("settings.xml.bak.tmp-stale")));
    EXPECT_FALSE(std::filesystem::is_symlink(prefix + "-filelink"));
    EXPECT_FALSE(std::filesystem::is_symlink(prefix + "-dirlink"));
    EXPECT_TRUE(std::filesystem::is_directory(prefix)) << "directories are left alone";
    EXPECT_EQ(TempDirectory::read(outside), "not ours");

    // The directory at the prefix is still there, so the flush has to get past it.
    store->setStringForKey("gold", "6");
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(reopen()->getStringForKey("gold"), "6");
    EXPECT_EQ(TempDirectory::read(outside), "not ours");
}

TEST_F(UserDefaultRecoveryTest, AFailedFlushIsReportedAndTheChangesStayUnsaved) {
    commit("5");
    std::vector<std::string> failures;
    // The handler refers to a vector local to this test, so no flush may run between the end of
    // the test and TearDown(), which takes the handler away.
    UserDefault::setFlushFailureHandler(
        [&failures](const std::string& problem) { failures.push_back(problem); });
    UserDefault* store = reopen();
    EXPECT_FALSE(store->hasUnsavedChanges());
    std::filesystem::remove(settingsPath);
    // The obstacle appears after a good load, so only the flush meets it: a file cannot take the
    // place of a non-empty directory.
    std::filesystem::create_directories(settingsPath + "/in-the-way");
    store->setStringForKey("gold", "6");
    LogCapture logs;
    EXPECT_FALSE(store->flush());
    // The new value stays pending, so a later flush can try again. The failure is told twice, once
    // to the handler and once in the log, each naming the file.
    EXPECT_TRUE(store->hasUnsavedChanges());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(settingsPath), std::string::npos);
    EXPECT_EQ(logs.countContaining(settingsPath), 1u);
}

} // namespace
