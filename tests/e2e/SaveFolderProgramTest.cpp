// The real program against a save folder that is not what it should be: unusable, claimed by
// another copy, or holding a FIFO or directories where its files go. It must stop with a clear
// status at start, or play and save, and never hang or report a lost save as success.
#include "ProgramRun.h"

#include "engine/platform/UserDefault.h"
#include "game/data/ZkTools.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using e2e::ProgramRun;

namespace {

constexpr int EXIT_IN_USE = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_SAVE_FAILED = 1;
// Enough for the folder's write check, too little for one saved state.
// Room for the start-up check's block, not for a save.
constexpr rlim_t FILE_SIZE_LIMIT = 6144;
// Not even room for the start-up check.
constexpr rlim_t FULL_DISK_LIMIT = 2048;
constexpr const char* SAVE_NOTICE = "notice: Your progress could not be saved.";

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(SaveFolderProgramTest, AFolderThatCannotBeWrittenStopsTheProgramAtStart) {
    ProgramRun run;
    ASSERT_TRUE(run.writeFile("blocker", "a file where the folder should be"));
    EXPECT_EQ(run.run({"--headless", "--save-dir", run.path("blocker/save"), "--frames", "5"}),
              EXIT_USAGE);
    EXPECT_NE(run.errors().find("cannot save the game in"), std::string::npos) << run.errors();
}

TEST(SaveFolderProgramTest, ASecondCopyOnTheSameFolderSaysSoAndStops) {
    ProgramRun run;
    const std::string save = run.path("save");
    ASSERT_EQ(run.run({"--headless", "--save-dir", save, "--frames", "5"}), 0) << run.errors();
    const std::string before = run.readFile("save/settings.xml");
    // This process stands for the first copy: it holds the folder the way the program does.
    const int held = ::open(save.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(run.run({"--headless", "--save-dir", save, "--frames", "5"}), EXIT_IN_USE);
    EXPECT_NE(run.errors().find("in use"), std::string::npos) << run.errors();
    EXPECT_EQ(run.readFile("save/settings.xml"), before);
    ::close(held);
    EXPECT_EQ(run.run({"--headless", "--save-dir", save, "--frames", "5"}), 0) << run.errors();
}

TEST(SaveFolderProgramTest, WhatLiesWhereTheFilesGoNeitherHangsNorStopsTheSave) {
    const struct {
        const char* name;
        void (*prepare)(const std::string& save);
    } cases[] = {
        {"FIFO named settings.xml",
         [](const std::string& save) {
             ASSERT_EQ(::mkfifo((save + "/settings.xml").c_str(), 0600), 0);
         }},
        {"directory named settings.xml",
         [](const std::string& save) {
             std::filesystem::create_directories(save + "/settings.xml/inside");
         }},
        {"directory and link at the old temporary name",
         [](const std::string& save) {
             std::filesystem::create_directories(save + "/settings.xml.tmp");
             std::filesystem::create_symlink("/nonexistent", save + "/settings.xml.tmp-link");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run;
        const std::string save = run.path("save");
        std::filesystem::create_directories(save);
        c.prepare(save);
        ASSERT_EQ(run.run({"--headless", "--save-dir", save, "--frames", "5"}), 0) << run.errors();
        EXPECT_TRUE(std::filesystem::is_regular_file(save + "/settings.xml"));
        EXPECT_NE(run.readFile("save/settings.xml").find("isHaveSaveFileXml"), std::string::npos);
    }
}

TEST(SaveFolderProgramTest, ALevelRunOnADamagedSaveKeepsTheProgressOfTheIntactGeneration) {
    ProgramRun run;
    const std::string save = run.path("save");
    ASSERT_EQ(run.run({"--headless", "--save-dir", save, "--frames", "5"}), 0) << run.errors();
    // Progress worth keeping: map 1 open, written as the game writes it.
    std::string good = run.readFile("save/settings.xml");
    const std::string lockedMap1 =
        "key=\"luvedkve1\" value=\"" +
        ZkTools::zkEncodeData(reinterpret_cast<const unsigned char*>("-1"), 2) + "\"";
    const size_t at = good.find(lockedMap1);
    ASSERT_NE(at, std::string::npos);
    good.replace(at, lockedMap1.size(),
                 "key=\"luvedkve1\" value=\"" +
                     ZkTools::zkEncodeData(reinterpret_cast<const unsigned char*>("7"), 1) + "\"");
    // Edited by hand, so without the digest the edit would no longer match.
    const size_t digest = good.find("<entry key=\"store_digest\"");
    ASSERT_NE(digest, std::string::npos);
    good.erase(digest, good.find('\n', digest) + 1 - digest);
    ASSERT_TRUE(run.writeFile("save/settings.xml.bak", good));
    ASSERT_TRUE(run.writeFile("save/settings.xml", good.substr(0, good.size() / 3)));

    // A level run saves as it starts: from the intact generation, not from defaults.
    ASSERT_EQ(run.run({"--headless", "--level", "0:0", "--save-dir", save, "--frames", "5"}), 0)
        << run.errors();
    EXPECT_NE(run.errors().find("loaded the intact generation"), std::string::npos) << run.errors();
    std::map<std::string, std::string> values;
    std::string problem;
    ASSERT_TRUE(engine::UserDefault::parseText(run.readFile("save/settings.xml"), values, problem))
        << problem;
    EXPECT_EQ(ZkTools::zkDecodeData(values["luvedkve1"]), "7");
    size_t setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(save)) {
        setAside += entry.path().filename().string().rfind("settings.xml.damaged", 0) == 0;
    }
    EXPECT_EQ(setAside, 1u) << "the damaged file is kept";
}

// Started by hand: the child needs a file-size limit, and must see a write past it fail
// rather than be killed for it.
int runWithFileSizeLimit(ProgramRun& run, const std::vector<std::string>& args,
                         rlim_t bytes = FILE_SIZE_LIMIT) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int errors =
            ::open(run.path("stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(errors, STDERR_FILENO);
        const rlimit limit{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
        std::vector<std::string> all = {RAVELSTONE_PROGRAM};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

TEST(SaveFolderProgramTest, FailedSavesAreShownOnceAndTheExitStatusSaysSo) {
    ProgramRun run;
    const std::string save = run.path("save");
    std::filesystem::create_directories(save);
    // A level run saves as it starts, so the notice shows while it plays.
    EXPECT_EQ(runWithFileSizeLimit(
                  run, {"--headless", "--level", "0:0", "--save-dir", save, "--frames", "30"}),
              EXIT_SAVE_FAILED);
    const std::string errors = run.readFile("stderr.txt");
    EXPECT_EQ(occurrences(errors, SAVE_NOTICE), 1u) << errors;
    EXPECT_GE(occurrences(errors, "cannot write " + save + "/settings.xml"), 2u)
        << "the first run's save and the final one both fail\n"
        << errors;
    EXPECT_NE(errors.find("could not be saved to"), std::string::npos) << errors;
}

TEST(SaveFolderProgramTest, AFolderWithNoRoomForDataIsRefusedAtStart) {
    ProgramRun run;
    const std::string save = run.path("save");
    std::filesystem::create_directories(save);
    EXPECT_EQ(runWithFileSizeLimit(run, {"--headless", "--save-dir", save, "--frames", "5"},
                                   FULL_DISK_LIMIT),
              2);
    const std::string errors = run.readFile("stderr.txt");
    EXPECT_NE(errors.find("cannot save the game in " + save + ": File too large"),
              std::string::npos)
        << errors;
    EXPECT_FALSE(std::filesystem::exists(save + "/settings.xml"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(save),
                            std::filesystem::directory_iterator()),
              0)
        << "the check leaves nothing behind";
}

} // namespace
