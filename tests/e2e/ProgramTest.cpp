// Runs the real program headless, as a player's machine or a CI job would.
#include "ProgramRun.h"
#include "support/TestOutput.h"

#include "engine/platform/UserDefault.h"
#include "support/SavedState.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using e2e::ProgramRun;

constexpr int EXIT_USAGE = 2;

// A family of keys in the settings file: the base name followed by an index from 0 to count - 1.
struct KeyGroup {
    const char* base;
    int count; // 0: a single key of that name
};

// Every key of the saved state and the number each holds after a first run.
const struct {
    KeyGroup key;
    const char* firstRunValue;
} NUMBER_KEYS[] = {
    {{"ntbjditn01", 0}, "200"},     {{"dadjwoeowoeicd", 0}, "0"}, {{"dadafdfdtaatvel", 0}, "0"},
    {{"dacjkldjklmap", 0}, "0"},    {{"dadjkhkjsddel", 0}, "0"},  {{"biduhbthnjou", 8}, "0"},
    {{"biduhbthnjouall", 32}, "0"}, {{"daokmnbygnop", 5}, "4"},   {{"dadfkdfladjeihdar", 110}, "0"},
};
// These are stored as plain booleans, so they are read without decoding. The test wants all four
// present but checks the value of three.
const char* const BOOLEAN_KEYS[] = {"isHaveSaveFileXml", "datdakldsoundkdhk", "dalkjfklatta",
                                    "dadfjaklfantltgame"};
// Per-element values that differ.
const struct {
    // The value at position i is expected under the base name plus i: "luvedkve0" holds "0" and
    // "luvedkve1" holds "-1".
    const char* base;
    std::vector<const char*> values;
} ROW_KEYS[] = {
    {"luvedkve", {"0", "-1", "-1", "-1"}},
    {"ewfkewfdewklshr", {"1", "0", "0", "0", "0", "0"}},
};

// Spells out the keys of a group: a count of 5 gives the base name with 0 to 4 appended, while a
// count of 0 gives the bare name with no number.
std::vector<std::string> names(const KeyGroup& group) {
    if (group.count == 0) {
        return {group.base};
    }
    std::vector<std::string> all;
    for (int i = 0; i < group.count; ++i) {
        all.push_back(group.base + std::to_string(i));
    }
    return all;
}

class ProgramTest : public testing::Test {
protected:
    // The settings store is one per process, so it is dropped here to keep a test from reading the
    // file of the one before.
    void TearDown() override { engine::UserDefault::destroyInstance(); }

    // Opens a settings file the way the program does.
    static engine::UserDefault* settingsIn(const ProgramRun& run) {
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setFilePath(run.path("save/settings.xml"));
        return engine::UserDefault::getInstance();
    }
    static std::string decoded(engine::UserDefault* store, const std::string& key) {
        return testsupport::saved::decode(store->getStringForKey(key));
    }
};

TEST_F(ProgramTest, AFirstHeadlessRunLeavesEveryKeyOfTheSavedState) {
    ProgramRun run;
    ASSERT_EQ(run.run({"--headless", "--save-dir", run.path("save"), "--frames", "5"}), 0)
        << run.errors();
    engine::UserDefault* store = settingsIn(run);
    for (const char* key : BOOLEAN_KEYS) {
        EXPECT_TRUE(store->hasKey(key)) << key;
    }
    EXPECT_TRUE(store->getBoolForKey("isHaveSaveFileXml"));
    EXPECT_TRUE(store->getBoolForKey("datdakldsoundkdhk"));
    EXPECT_TRUE(store->getBoolForKey("dadfjaklfantltgame"));
    for (const auto& number : NUMBER_KEYS) {
        for (const std::string& key : names(number.key)) {
            // A missing key ends the test here, before an empty string is decoded and reported as
            // a wrong value.
            ASSERT_TRUE(store->hasKey(key)) << key;
            EXPECT_EQ(decoded(store, key), number.firstRunValue) << key;
        }
    }
    for (const auto& row : ROW_KEYS) {
        for (size_t i = 0; i < row.values.size(); ++i) {
            const std::string key = row.base + std::to_string(i);
            ASSERT_TRUE(store->hasKey(key)) << key;
            EXPECT_EQ(decoded(store, key), row.values[i]) << key;
        }
    }
}

// The splash's notice is for Chinese players: in any other language the first frame is the
// menu's, as with --no-splash; in Chinese it is the splash, unless --no-splash.
TEST_F(ProgramTest, TheSplashOpensTheGameOnlyInChinese) {
    const auto firstFrame = [](const std::string& language, bool noSplash) {
        ProgramRun run;
        std::vector<std::string> args = {"--headless", "--save-dir",   run.path("save"),
                                         "--lang",     language,       "--frames",
                                         "2",          "--screenshot", run.path("first.png")};
        if (noSplash) {
            args.push_back("--no-splash");
        }
        EXPECT_EQ(run.run(args), 0) << run.errors();
        return run.readFile("first.png");
    };
    const std::string chineseMenu = firstFrame("zh", true);
    ASSERT_FALSE(chineseMenu.empty());
    EXPECT_NE(firstFrame("zh", false), chineseMenu);
    for (const char* language : {"en", "fr", "ru", "ko", "ja"}) {
        const std::string menu = firstFrame(language, true);
        ASSERT_FALSE(menu.empty()) << language;
        EXPECT_EQ(firstFrame(language, false), menu) << language;
    }
}

// Without --ads the free-gold button (shown only while a rewarded advertisement is ready) never
// appears; with --ads simulated it does once one has loaded (3 s).
TEST_F(ProgramTest, AdvertisementsAreOffUnlessSimulatedOnesAreAskedFor) {
    const auto menuAt = [](const std::vector<std::string>& flags) {
        ProgramRun run;
        std::vector<std::string> args = {"--headless",     "--no-splash",       "--save-dir",
                                         run.path("save"), "--frames",          "300",
                                         "--screenshot",   run.path("menu.png")};
        args.insert(args.end(), flags.begin(), flags.end());
        EXPECT_EQ(run.run(args), 0) << run.errors();
        return run.readFile("menu.png");
    };
    const std::string off = menuAt({});
    ASSERT_FALSE(off.empty());
    EXPECT_EQ(menuAt({"--ads", "none"}), off);
    EXPECT_NE(menuAt({"--ads", "simulated"}), off);
}

TEST_F(ProgramTest, AScriptReplaysIdenticallyEveryTime) {
    // The splash, the menu after 3.5 s with its free-gold button (shown once the rewarded
    // advertisement has loaded), a tap on the button and one on its confirm dialog's OK, the
    // advertisement playing to its end, the reward's toast, and a trip to the background and
    // back.
    const char* const shots[] = {"splash.png", "menu.png", "advert.png", "toast.png"};
    const auto scriptIn = [&shots](const ProgramRun& run) {
        return "# replay check\n"
               "1.0 shot " +
               run.path(shots[0]) +
               "\n"
               "3.9 shot " +
               run.path(shots[1]) +
               "\n"
               "4.0 tap 1056 595\n"
               "4.6 tap 456 238\n"
               "6.6 shot " +
               run.path(shots[2]) +
               "\n"
               "10.0 shot " +
               run.path(shots[3]) +
               "\n"
               "10.2 background\n"
               "10.6 foreground\n"
               "10.8 quit\n";
    };
    std::vector<std::string> pictures[2];
    std::string gold[2];
    for (int i = 0; i < 2; ++i) {
        ProgramRun run;
        ASSERT_TRUE(run.writeFile("play.txt", scriptIn(run)));
        // The splash shows for a Chinese player; advertisements are simulated only when asked.
        ASSERT_EQ(run.run({"--headless", "--save-dir", run.path("save"), "--lang", "zh", "--ads",
                           "simulated", "--script", run.path("play.txt"), "--screenshot",
                           run.path("last.png")}),
                  0)
            << run.errors();
        for (const char* name : shots) {
            pictures[i].push_back(run.readFile(name));
            EXPECT_FALSE(pictures[i].back().empty()) << name;
        }
        pictures[i].push_back(run.readFile("last.png"));
        gold[i] = decoded(settingsIn(run), "ntbjditn01");
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    // Kept beside the other test pictures, for people to look at the start-up screens.
    for (size_t k = 0; k < std::size(shots); ++k) {
        std::ofstream(testsupport::outputPath(std::string("Program_") + shots[k]), std::ios::binary)
            << pictures[0][k];
    }
    // Each shot shows its own moment: the screens and the toast did appear.
    EXPECT_NE(pictures[0][0], pictures[0][1]);
    EXPECT_NE(pictures[0][1], pictures[0][2]);
    EXPECT_NE(pictures[0][2], pictures[0][3]);
    EXPECT_EQ(gold[0], "300");
    EXPECT_EQ(gold[1], "300");
}

TEST_F(ProgramTest, AMalformedScriptStopsBeforeTheFirstFrameNamingTheLine) {
    ProgramRun run;
    ASSERT_TRUE(run.writeFile("play.txt", "0.5 tap 10 10\n# fine so far\n1.0 tap 10\n"));
    EXPECT_EQ(
        run.run({"--headless", "--save-dir", run.path("save"), "--script", run.path("play.txt")}),
        EXIT_USAGE);
    EXPECT_NE(run.errors().find("line 3"), std::string::npos) << run.errors();
    // The first line is a valid tap, yet no settings were written: the script is checked as a
    // whole before the game starts.
    EXPECT_TRUE(run.readFile("save/settings.xml").empty());
}

TEST_F(ProgramTest, ARewardThatArrivesInTheBackgroundIsSavedWhenTheProgramQuits) {
    // The free-gold button and its confirmation (taken before the clock moves on to 4.6 s, so
    // the advertisement starts at 4.583 s), then away on the frame its 5 s end: the reward comes
    // in as the game goes to the background, and the game runs it only at the quit.
    ProgramRun run;
    ASSERT_TRUE(run.writeFile("play.txt", "4.0 tap 1056 595\n"
                                          "4.6 tap 456 238\n"
                                          "9.58 background\n"
                                          "12.0 quit\n"));
    ASSERT_EQ(run.run({"--headless", "--ads", "simulated", "--save-dir", run.path("save"),
                       "--script", run.path("play.txt")}),
              0)
        << run.errors();
    EXPECT_EQ(decoded(settingsIn(run), "ntbjditn01"), "300");
}

TEST_F(ProgramTest, AnAdvertisementHoldsInTheBackgroundAndPaysOnlyOnceWatchedToTheEnd) {
    // The advertisement starts at 4.583 s and has played 1.4 s of its 5 when the program goes
    // away for 14 s; back in front it ends 3.6 s later, at 23.583 s.
    const struct {
        const char* quit;
        const char* gold;
    } runs[] = {{"23.0", "200"}, {"24.0", "300"}};
    for (const auto& r : runs) {
        ProgramRun run;
        ASSERT_TRUE(run.writeFile("play.txt", std::string("4.0 tap 1056 595\n"
                                                          "4.6 tap 456 238\n"
                                                          "6.0 background\n"
                                                          "20.0 foreground\n"
                                                          "20.5 shot ") +
                                                  run.path("resumed.png") + "\n" + r.quit +
                                                  " quit\n"));
        ASSERT_EQ(run.run({"--headless", "--ads", "simulated", "--save-dir", run.path("save"),
                           "--script", run.path("play.txt")}),
                  0)
            << run.errors();
        EXPECT_EQ(decoded(settingsIn(run), "ntbjditn01"), r.gold) << r.quit;
        std::ofstream(testsupport::outputPath("Program_advert_resumed.png"), std::ios::binary)
            << run.readFile("resumed.png");
    }
}

TEST_F(ProgramTest, AScriptThatIsADirectoryOrRunsPastADayStopsTheProgram) {
    ProgramRun run;
    // A day is 86,400 s, so 90000 is too late, while the line before it is valid.
    ASSERT_TRUE(run.writeFile("late.txt", "0.5 tap 10 10\n90000 quit\n"));
    std::filesystem::create_directories(run.path("folder"));
    // The order matters: errors() holds the text of the latest run, and the check after the loop
    // looks for the message about late.txt.
    for (const char* script : {"folder", "late.txt"}) {
        SCOPED_TRACE(script);
        EXPECT_EQ(
            run.run({"--headless", "--save-dir", run.path("save"), "--script", run.path(script)}),
            EXIT_USAGE);
        // Both scripts share one save directory, so it must still be empty after each refusal.
        EXPECT_TRUE(run.readFile("save/settings.xml").empty());
    }
    EXPECT_NE(run.errors().find("line 2: \"90000\" is beyond 24 hours"), std::string::npos)
        << run.errors();
}

TEST_F(ProgramTest, UnknownFlagsAreRefusedPointingToTheHelp) {
    ProgramRun run;
    // The flags before --speed are valid, so the refusal is for that one, and the message must
    // name it.
    EXPECT_EQ(run.run({"--headless", "--frames", "1", "--speed", "2"}), EXIT_USAGE);
    EXPECT_NE(run.errors().find("unknown argument \"--speed\""), std::string::npos);
    EXPECT_NE(run.errors().find("--help for the flags"), std::string::npos);
}

TEST_F(ProgramTest, TheWindowKeepsItsFullScreenStateBetweenRunsUnlessAFlagSaysOtherwise) {
    ProgramRun run;
    // The runs share one save directory and depend on their order: each run without a flag must
    // find the state that the run before it left, first full screen, then windowed.
    const struct {
        const char* flag;
        bool fullscreen;
    } runs[] = {{"--fullscreen", true}, {"", true}, {"--windowed", false}, {"", false}};
    for (const auto& r : runs) {
        // There is no --headless here, since the window's state is what is being tested.
        std::vector<std::string> command = {RAVELSTONE_PROGRAM, "--save-dir", run.path("save"),
                                            "--frames", "3"};
        // An empty flag is left out altogether; passed on, it would reach the program as an empty
        // argument.
        if (*r.flag) {
            command.push_back(r.flag);
        }
        // SDL's dummy drivers stand in for a screen and a sound device, and replace any such
        // choice in the test's own environment.
        const int status =
            run.runCommand(command, "", {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        // Where the dummy driver gives no surface to draw on, the test is skipped; any other
        // failure still counts.
        if (status != 0 && run.errors().find("no surface") != std::string::npos) {
            GTEST_SKIP() << "no video driver";
        }
        ASSERT_EQ(status, 0) << r.flag << ": " << run.errors();
        engine::UserDefault* store = settingsIn(run);
        EXPECT_EQ(store->getBoolForKey("desktop_window_fullscreen"), r.fullscreen) << r.flag;
        // The width stays 1136 after the full-screen runs too, so the size of the window is not
        // overwritten by that of the screen.
        EXPECT_EQ(store->getIntegerForKey("desktop_window_width"), 1136) << r.flag;
        EXPECT_TRUE(store->getBoolForKey("isHaveSaveFileXml")) << r.flag;
        // Closes this process's store before the next run of the program reads and writes the same
        // file.
        engine::UserDefault::destroyInstance();
    }
}

TEST_F(ProgramTest, TheMenusBackKeyAsksBeforeLeavingAndYesSavesAndQuits) {
    // The exit question's buttons on the dialog panel, in design points.
    const std::string no = "697 230";
    const std::string yes = "439 230";
    ProgramRun run;
    ASSERT_TRUE(run.writeFile("play.txt", "1.0 back\n"
                                          "1.8 shot " +
                                              run.path("exit.png") +
                                              "\n"
                                              "2.0 tap " +
                                              no +
                                              "\n"
                                              "2.8 back\n"
                                              "3.6 tap " +
                                              yes +
                                              "\n"
                                              "5.0 shot " +
                                              run.path("never.png") + "\n"));
    ASSERT_EQ(run.run({"--headless", "--no-splash", "--save-dir", run.path("save"), "--script",
                       run.path("play.txt")}),
              0)
        << run.errors();
    const std::string question = run.readFile("exit.png");
    EXPECT_FALSE(question.empty());
    EXPECT_TRUE(run.readFile("never.png").empty()) << "yes ends the program at once";
    EXPECT_TRUE(settingsIn(run)->getBoolForKey("isHaveSaveFileXml")) << "saved on the way out";
    std::ofstream(testsupport::outputPath("Program_exit_dialog.png"), std::ios::binary) << question;
}

} // namespace
