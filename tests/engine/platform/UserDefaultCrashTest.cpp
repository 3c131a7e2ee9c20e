// A process killed while it flushes the settings store must leave a file that loads: the last
// completed flush, or the one in progress if it got as far as the rename.
#include "engine/platform/AtomicFile.h"
#include "engine/platform/UserDefault.h"

#include "LogCapture.h"
#include "support/TempDirectory.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using engine::AtomicFile;
using engine::AtomicWriteStage;
using engine::UserDefault;
using platform_test::LogCapture;
using testsupport::TempDirectory;

namespace {

// Enough keys that the file takes more than one write and "half written" means something.
const int KEY_COUNT = 150;
const int KILL_ROUNDS = 12;
// The count drawn for each round lies between 1 and this value.
const int MAX_FLUSHES_BEFORE_KILL = 25;
// A fixed seed repeats the same sequence of counts on each run with the same C library, though the
// exact moment of each kill still varies.
const unsigned RANDOM_SEED = 20240611;

// Gives each key the same generation text, so a file mixing two flushes shows up as keys that
// disagree. Nothing reaches the disk until the caller flushes.
void writeGeneration(UserDefault* store, int generation) {
    for (int i = 0; i < KEY_COUNT; ++i) {
        store->setStringForKey("key" + std::to_string(i),
                               "generation " + std::to_string(generation));
    }
    store->setIntegerForKey("generation", generation);
}

// Every key must belong to the same flush; returns that flush's generation.
int loadedGeneration() {
    // Dropping the instance makes the next getInstance read the file, so the checks see what is on
    // disk and not what was in memory.
    UserDefault::destroyInstance();
    UserDefault* store = UserDefault::getInstance();
    // If the number is missing, -1 makes the expected text "generation -1", which no key holds, so
    // the loop reports it.
    const int generation = store->getIntegerForKey("generation", -1);
    for (int i = 0; i < KEY_COUNT; ++i) {
        EXPECT_EQ(store->getStringForKey("key" + std::to_string(i)),
                  "generation " + std::to_string(generation))
            << "key " << i;
    }
    return generation;
}

// Reaps the child and checks that SIGKILL ended it. A child that got past the flush and exited by
// itself fails the second check, so a kill that never happened cannot pass unnoticed.
void expectKilled(pid_t child) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child was meant to die in the flush";
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

// Gives each test its own directory with generation 1 already flushed and no store in memory, so
// whatever loads next comes from the file.
class UserDefaultCrashTest : public ::testing::Test {
protected:
    int temporaryFilesLeft() const {
        const std::string prefix = AtomicFile::temporaryPrefixFor(settingsPath);
        int found = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            // The iterator yields paths that begin with the directory it was given, so they can be
            // compared with the full-path prefix; rfind at position 0 matches only at the start.
            found += entry.path().string().rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return found;
    }

    void SetUp() override {
        UserDefault::setFilePath(settingsPath);
        commitFirstGeneration();
    }
    // Also called at the start of each staged kill to go back to generation 1. The instance is
    // destroyed last so that a forked child does not inherit a loaded store.
    void commitFirstGeneration() {
        UserDefault::destroyInstance();
        writeGeneration(UserDefault::getInstance(), 1);
        ASSERT_TRUE(UserDefault::getInstance()->flush());
        UserDefault::destroyInstance();
    }
    void TearDown() override {
        AtomicFile::setStageHook(nullptr);
        UserDefault::destroyInstance();
    }

    // Must be declared before settingsPath, whose initializer uses it.
    TempDirectory dir;
    const std::string settingsPath = dir.file("settings.xml");
};

TEST_F(UserDefaultCrashTest, KilledAtEachStageOfAFlushLeavesACompleteFile) {
    // Up to the rename the old file is still in place, so generation 1 loads; once the rename is
    // done the new file counts, even though flush never returned.
    const struct {
        AtomicWriteStage killAt;
        int generationAfter;
    } cases[] = {
        {AtomicWriteStage::TEMP_OPENED, 1},
        {AtomicWriteStage::TEMP_PARTLY_WRITTEN, 1},
        {AtomicWriteStage::TEMP_SYNCED, 1},
        {AtomicWriteStage::RENAMED, 2},
    };
    for (const auto& c : cases) {
        commitFirstGeneration();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set after the fork, so the hook exists only in the child and the parent's later
            // flush runs to its end. SIGKILL cannot be caught, so no destructor or cleanup runs,
            // as in a real kill.
            AtomicFile::setStageHook([&](AtomicWriteStage stage) {
                if (stage == c.killAt) {
                    ::raise(SIGKILL);
                }
            });
            UserDefault* store = UserDefault::getInstance();
            writeGeneration(store, 2);
            store->flush();
            ::_exit(EXIT_SUCCESS);
        }
        expectKilled(child);

        // Created before the load so that any complaint made while reading the file is caught.
        LogCapture logs;
        EXPECT_EQ(loadedGeneration(), c.generationAfter) << static_cast<int>(c.killAt);
        EXPECT_TRUE(logs.lines().empty()) << "the file loads without complaint";

        // The store loaded just above is reused here, with the killed child's temporary file
        // possibly still to be dealt with.
        writeGeneration(UserDefault::getInstance(), 3);
        ASSERT_TRUE(UserDefault::getInstance()->flush())
            << "a leftover temporary file is no obstacle";
        EXPECT_EQ(temporaryFilesLeft(), 0) << "loading cleared what the killed flush left";
        EXPECT_EQ(loadedGeneration(), 3);
    }
}

// The child flushes in a loop and reports each completed flush; the parent kills it after a
// chosen number of reports, wherever it then is. Whatever the moment, the file holds one whole
// generation, at least the last one reported.
TEST_F(UserDefaultCrashTest, KilledAtArbitraryMomentsInALoopOfFlushes) {
    std::srand(RANDOM_SEED);
    int lastGeneration = 1;
    for (int round = 0; round < KILL_ROUNDS; ++round) {
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        // Numbering continues from the generation loaded in the last round, so a file left over
        // from an earlier round would be too low to pass.
        const int firstGeneration = lastGeneration + 1;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reports[0]);
            // Drops any instance inherited through the fork, so the child loads the file as a
            // fresh process would.
            UserDefault::destroyInstance();
            UserDefault* store = UserDefault::getInstance();
            for (int generation = firstGeneration;; ++generation) {
                writeGeneration(store, generation);
                // The number is sent only after flush returns true, so each one the parent reads
                // stands for a completed flush.
                if (!store->flush() ||
                    ::write(reports[1], &generation, sizeof generation) != sizeof generation) {
                    ::_exit(EXIT_FAILURE);
                }
            }
        }
        ::close(reports[1]);
        const int flushesBeforeKill = 1 + std::rand() % MAX_FLUSHES_BEFORE_KILL;
        int reported = lastGeneration;
        for (int i = 0; i < flushesBeforeKill; ++i) {
            // The parent has closed its own write end, so if the child exits early this read
            // returns 0 and the assertion fails instead of waiting forever.
            ASSERT_EQ(::read(reports[0], &reported, sizeof reported), ssize_t(sizeof reported));
        }
        ::kill(child, SIGKILL);
        ::close(reports[0]);
        expectKilled(child);

        LogCapture logs;
        const int generation = loadedGeneration();
        EXPECT_TRUE(logs.lines().empty()) << "round " << round;
        // The child goes on flushing after the last report read, so the file may be ahead: with 8
        // reported, 8 or 9 is fine but 7 is a lost flush.
        EXPECT_GE(generation, reported) << "a completed flush was lost in round " << round;
        lastGeneration = generation;
    }
}

} // namespace
