// The real program reports what went wrong in a line a person can read, and its exit status
// says so: screenshots that cannot be written, bad flag and script values (cut and escaped),
// and languages given by hand.
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::ProgramRun;

constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;
// Far below what a huge value would give, far above any message of the program.
constexpr std::size_t READABLE_BYTES = 1024;

TEST(ProgramMessagesTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    ProgramRun run;
    const std::string save = run.path("save");
    EXPECT_EQ(
        run.run({"--headless", "--frames", "3", "--save-dir", save, "--screenshot", "/dev/full"}),
        EXIT_FAILED);
    EXPECT_NE(run.errors().find("cannot write /dev/full: No space left on device"),
              std::string::npos)
        << run.errors();

    EXPECT_EQ(run.run({"--headless", "--frames", "3", "--save-dir", save, "--screenshot",
                       run.path("missing/last.png")}),
              EXIT_FAILED);
    EXPECT_NE(run.errors().find("No such file or directory"), std::string::npos) << run.errors();

    // A script's shot into a folder that is not there fails the run too; the others are taken.
    ASSERT_TRUE(run.writeFile("shots.txt", "0.1 shot " + run.path("missing/a.png") + "\n0.2 shot " +
                                               run.path("b.png") + "\n"));
    EXPECT_EQ(run.run({"--headless", "--save-dir", save, "--script", run.path("shots.txt")}),
              EXIT_FAILED);
    EXPECT_NE(run.readFile("b.png").find("PNG"), std::string::npos);

    EXPECT_EQ(run.run({"--headless", "--frames", "3", "--save-dir", save, "--screenshot",
                       run.path("last.png")}),
              0)
        << run.errors();
    EXPECT_NE(run.readFile("last.png").find("PNG"), std::string::npos);
}

TEST(ProgramMessagesTest, BadValuesAreEchoedCutAndEscaped) {
    ProgramRun run;
    const std::string save = run.path("save");
    EXPECT_EQ(run.run({"--headless", "--frames", "3", "--mode", "\x1B[2J\x07", "--level", "0:0"}),
              EXIT_USAGE);
    EXPECT_NE(run.errors().find("not \"\\x1B[2J\\x07\""), std::string::npos) << run.errors();
    EXPECT_EQ(run.errors().find('\x1B'), std::string::npos);

    // The kernel takes arguments of up to 128 KB.
    const std::string longValue(100000, '9');
    EXPECT_EQ(run.run({"--headless", "--frames", longValue}), EXIT_USAGE);
    EXPECT_LT(run.errors().size(), READABLE_BYTES) << run.errors().substr(0, READABLE_BYTES);
    EXPECT_NE(run.errors().find("(100000 bytes in all)"), std::string::npos);
    EXPECT_EQ(run.run({"--headless=" + std::string(100000, 'x'), "--frames", "3"}), EXIT_USAGE);
    EXPECT_LT(run.errors().size(), READABLE_BYTES) << run.errors().substr(0, READABLE_BYTES);

    ASSERT_TRUE(run.writeFile("huge.txt", "0.5 " + std::string(10 * 1024 * 1024, 'w') + "\n"));
    EXPECT_EQ(run.run({"--headless", "--save-dir", save, "--script", run.path("huge.txt")}),
              EXIT_USAGE);
    EXPECT_LT(run.errors().size(), READABLE_BYTES) << run.errors().substr(0, READABLE_BYTES);
    EXPECT_NE(run.errors().find("(10485760 bytes in all)"), std::string::npos) << run.errors();
}

TEST(ProgramMessagesTest, AnUnknownLanguageIsEnglishAndAPathIsNoLanguage) {
    ProgramRun run;
    const std::string save = run.path("save");
    EXPECT_EQ(run.run({"--headless", "--frames", "3", "--save-dir", save, "--lang", "xx"}), 0);
    EXPECT_NE(run.errors().find("no texts in the language \"xx\"; showing English"),
              std::string::npos)
        << run.errors();

    for (const std::string& code : {std::string("../.."), std::string("en/../../etc"),
                                    std::string(36, 'e'), std::string("en_US.") + "x\x01"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(run.run({"--headless", "--frames", "3", "--save-dir", save, "--lang", code}),
                  EXIT_USAGE);
        EXPECT_NE(run.errors().find("--lang needs a language code"), std::string::npos)
            << run.errors();
    }
}

} // namespace
