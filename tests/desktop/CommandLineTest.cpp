/*
 * Feeds argument lists to CommandLine::parse() and checks the error text and the options that come
 * back. An accepted line leaves the error an empty string; a refused one is matched by a fragment
 * of its message, so wording outside the fragment is free to change. Several tests walk a table of
 * cases and stream the row into the failure message, which tells which one broke. The tests have
 * no fixture and pass nothing to one another.
 */
#include "CommandLine.h"

#include "game/data/GameData.h"

#include <gtest/gtest.h>

namespace {

using desktop::CommandLine;
using desktop::Options;
using host::LevelChoice;
using host::LevelPlay;

// An empty machine stands for a command line without --machine, which the cases keep distinct from
// machine 0.
LevelPlay play(int mode, std::optional<unsigned> machine) {
    LevelPlay p;
    p.mode = mode;
    p.machine = machine;
    return p;
}

TEST(CommandLineTest, UnderstandsEveryFlag) {
    // Flags that take a value get it here as the following argument. --headless is accepted
    // because --frames and --script come with it; alone it is refused.
    const CommandLine::Result parsed = CommandLine::parse(
        {"--save-dir", "/tmp/save", "--lang", "fr", "--no-splash", "--seed", "42", "--headless",
         "--frames", "5", "--screenshot", "out.png", "--script", "play.txt"});
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_EQ(o.saveDir, "/tmp/save");
    EXPECT_EQ(o.language, "fr");
    EXPECT_TRUE(o.noSplash);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 5ul);
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_EQ(o.scriptPath, "play.txt");
    EXPECT_FALSE(o.engineTestScene);
    EXPECT_FALSE(o.help);
}

TEST(CommandLineTest, TheWindowIsDrawnAsTheMachineSuitsUnlessAskedOtherwise) {
    using Drawing = host::Window::Drawing;
    // Leaving the flag out must give the same drawing as the "auto" row below.
    EXPECT_EQ(CommandLine::parse({}).options.drawing, Drawing::AUTOMATIC);
    const struct {
        const char* value;
        Drawing drawing;
    } cases[] = {
        {"auto", Drawing::AUTOMATIC}, {"gpu", Drawing::GPU}, {"software", Drawing::SOFTWARE}};
    for (const auto& c : cases) {
        const CommandLine::Result parsed = CommandLine::parse({"--renderer", c.value});
        ASSERT_EQ(parsed.error, "") << c.value;
        EXPECT_EQ(parsed.options.drawing, c.drawing) << c.value;
    }
}

TEST(CommandLineTest, NoFlagsOpenTheWindowedGameWithDefaults) {
    const CommandLine::Result parsed = CommandLine::parse({});
    ASSERT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_FALSE(parsed.options.noSplash);
    EXPECT_FALSE(parsed.options.seed);
    EXPECT_FALSE(parsed.options.frames);
    EXPECT_EQ(parsed.options.saveDir, "");
    EXPECT_FALSE(parsed.options.level);
}

TEST(CommandLineTest, ALevelIsPlayedInTheChosenModeAndMachine) {
    // Flags may come in any order: in the third row --machine and --mode stand before the --level
    // they depend on, so that dependency cannot be judged while only part of the line has been
    // read.
    const struct {
        std::vector<std::string> args;
        LevelPlay play;
    } cases[] = {
        {{"--level", "0:0"}, play(GAME_MODE_SINGLE, std::nullopt)},
        {{"--level", "1:6", "--mode", "coop"}, play(GAME_MODE_DOUBLE_COOP, std::nullopt)},
        {{"--machine", "5", "--mode", "contest", "--level", "2:4"}, play(GAME_MODE_DOUBLE_PK, 5u)},
        {{"--level", "0:1", "--mode", "single", "--machine", "0"}, play(GAME_MODE_SINGLE, 0u)},
        // The mode screen's own words, in any case.
        {{"--level", "0:1", "--mode", "Solo"}, play(GAME_MODE_SINGLE, std::nullopt)},
        {{"--level", "0:1", "--mode", "co-op"}, play(GAME_MODE_DOUBLE_COOP, std::nullopt)},
        {{"--level", "0:1", "--mode", "Co-op"}, play(GAME_MODE_DOUBLE_COOP, std::nullopt)},
        {{"--level", "0:1", "--mode=BATTLE"}, play(GAME_MODE_DOUBLE_PK, std::nullopt)},
    };
    for (const auto& c : cases) {
        const CommandLine::Result parsed = CommandLine::parse(c.args);
        // ASSERT ends the whole test at the first refused row, while a failed EXPECT below lets
        // the later rows run.
        ASSERT_EQ(parsed.error, "") << c.args.front();
        // The check is whether a level was chosen, not what its numbers are, so 0:0 must pass as
        // well.
        EXPECT_TRUE(parsed.options.level) << c.args.front();
        // args[1] is read unchecked when a row fails, so each row needs at least two arguments.
        EXPECT_EQ(parsed.options.levelPlay, c.play) << c.args.front() << " " << c.args[1];
    }
}

TEST(CommandLineTest, RefusesWhatItDoesNotUnderstand) {
    // Each row pairs a line with text its message must contain. An unknown flag is quoted whole,
    // value included, but the suggestion names the flag alone: "--levl=0:1" leads to --level. The
    // seed 99999999999 is all digits yet refused, being larger than 4294967295, the most a 32-bit
    // unsigned number holds. "GPU" is refused because renderer names are matched by case, unlike
    // the words for --mode.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--full-screen"}, "unknown argument \"--full-screen\"; did you mean --fullscreen?"},
        {{"--fulscreen"}, "unknown argument \"--fulscreen\"; did you mean --fullscreen?"},
        {{"--no-splsh"}, "did you mean --no-splash?"},
        {{"--levl=0:1"}, "unknown argument \"--levl=0:1\"; did you mean --level?"},
        {{"--headles", "--frames", "2"}, "did you mean --headless?"},
        {{"--no-ads"}, "unknown argument \"--no-ads\"; did you mean --ads?"},
        {{"-x"}, "unknown argument \"-x\""},
        {{"menu"}, "unknown argument \"menu\""},
        {{"--save-dir"}, "--save-dir"},
        {{"--no-splash=maybe"}, "--no-splash"},
        {{"--save-dir", ""}, "--save-dir needs a non-empty value"},
        {{"--save-dir="}, "--save-dir"},
        {{"--fullscreen", "--windowed"}, "--fullscreen and --windowed cannot both be given"},
        {{"--seed", "x1"}, "--seed needs a whole number"},
        {{"--seed=-1"}, "--seed needs a whole number"},
        {{"--seed", "12x"}, "--seed needs a whole number"},
        {{"--seed", "99999999999"}, "--seed needs a whole number"},
        {{"--frames", "0"}, "--frames needs a whole number of at least 1"},
        {{"--frames", "+3"}, "--frames needs a whole number of at least 1"},
        {{"--frames", "2.5"}, "--frames needs a whole number of at least 1"},
        {{"--headless"}, "--headless needs --frames N or --script FILE"},
        {{"--frames", "3", "--bogus"}, "unknown argument \"--bogus\""},
        {{"--level", "0:1", "--mode", "duo"}, "--mode needs solo, co-op or battle, not \"duo\""},
        {{"--level", "0:1", "--mode", "co op"}, "--mode needs solo, co-op or battle"},
        {{"--ads", "real"}, "--ads needs simulated or none, not \"real\""},
        {{"--level", "0:1", "--machine", "6"}, "--machine needs a machine number from 0 to 5"},
        {{"--level", "0:1", "--machine", "x"}, "--machine needs a machine number"},
        {{"--mode", "coop"}, "--mode and --machine choose how to play a --level"},
        {{"--machine", "2"}, "--mode and --machine choose how to play a --level"},
        {{"--level", "0:1", "--engine-test-scene"}, "--level opens the game, not the engine's"},
        {{"--renderer", "opengl"}, "--renderer needs auto, gpu or software, not \"opengl\""},
        {{"--renderer", "GPU"}, "--renderer needs auto, gpu or software"},
    };
    for (const auto& c : cases) {
        const CommandLine::Result parsed = CommandLine::parse(c.args);
        // An empty error contains none of these fragments, so a row that parse() wrongly accepts
        // fails here too.
        EXPECT_NE(parsed.error.find(c.error), std::string::npos)
            << c.args.front() << ": " << parsed.error;
    }
}

TEST(CommandLineTest, FlagsTakeTheirValueAfterASpaceOrAnEqualsSign) {
    // Both forms are mixed in one line. The arguments arrive already split, so the space in
    // "/tmp/a b" belongs to the value and must be kept.
    const CommandLine::Result parsed =
        CommandLine::parse({"--save-dir=/tmp/a b", "--seed=7", "--level", "1:2", "--mode=coop",
                            "--ads=simulated", "--windowed"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.saveDir, "/tmp/a b");
    EXPECT_EQ(parsed.options.seed, 7u);
    EXPECT_EQ(parsed.options.level, (LevelChoice{1, 2}));
    EXPECT_EQ(parsed.options.levelPlay.mode, GAME_MODE_DOUBLE_COOP);
    EXPECT_TRUE(parsed.options.simulatedAds);
    EXPECT_FALSE(CommandLine::parse({}).options.simulatedAds);
    EXPECT_FALSE(CommandLine::parse({"--ads", "none"}).options.simulatedAds);
    // fullscreen has three states: false from --windowed, true from --fullscreen and empty when
    // neither is given. Comparing values keeps them apart; a plain truth test would only tell
    // whether it is set.
    EXPECT_EQ(parsed.options.fullscreen, false);
    EXPECT_EQ(CommandLine::parse({"--fullscreen"}).options.fullscreen, true);
    EXPECT_EQ(CommandLine::parse({}).options.fullscreen, std::nullopt);
}

TEST(CommandLineTest, HelpAndVersionNeedNothingElse) {
    EXPECT_TRUE(CommandLine::parse({"--help"}).options.help);
    EXPECT_TRUE(CommandLine::parse({"-h"}).options.help);
    EXPECT_TRUE(CommandLine::parse({"-V"}).options.version);
    EXPECT_EQ(CommandLine::parse({"-V"}).error, "");
    // --headless on its own is an error, yet a request for help or the version beside it is still
    // honoured, whether it comes after --headless, as here, or before it, as in the next line.
    EXPECT_TRUE(CommandLine::parse({"--headless", "--help"}).options.help);
    const CommandLine::Result version = CommandLine::parse({"--version", "--headless"});
    EXPECT_EQ(version.error, "");
    EXPECT_TRUE(version.options.version);
    // Searching backwards from index 0 can match only at the very start, so this is a starts-with
    // test.
    EXPECT_EQ(CommandLine::versionText().rfind("ravelstone ", 0), 0u);
}

TEST(CommandLineTest, TheUsageTextGroupsEveryFlag) {
    const std::string usage = CommandLine::usage("ravelstone");
    const struct {
        const char* group;
        std::vector<const char*> flags;
    } groups[] = {
        {"Game:",
         {"-h,--help", "-V,--version", "--save-dir", "--lang", "--no-splash", "--ads",
          "--fullscreen", "--windowed", "--renderer"}},
        {"Level run:", {"--level", "--mode", "--machine"}},
        {"Testing:",
         {"--headless", "--frames", "--screenshot", "--record-sound", "--script", "--seed",
          "--engine-test-scene"}},
    };
    // Headings must appear in the table's order. Starting from 0 also demands some text before the
    // first one, since a heading at index 0 is not greater than 0.
    std::size_t previous = 0;
    for (const auto& g : groups) {
        const std::size_t start = usage.find(g.group);
        ASSERT_NE(start, std::string::npos) << g.group << "\n" << usage;
        EXPECT_GT(start, previous) << g.group;
        // The search starts just past this heading's own colon, so it finds the end of the next
        // heading line. The last group has none: end is then npos, and a flag found anywhere after
        // the heading counts. A line inside a group that ended in a colon would cut the group
        // short.
        const std::size_t end = usage.find(":\n", start + std::string(g.group).size());
        for (const char* flag : g.flags) {
            // Searching from the heading ignores mentions in earlier groups, and a flag first
            // found in a later group lies beyond end.
            const std::size_t at = usage.find(flag, start);
            EXPECT_TRUE(at != std::string::npos && at < end) << flag << " not under " << g.group;
        }
        previous = start;
    }
}

TEST(CommandLineTest, ALevelIsChosenAsMapColonLevel) {
    // The rows sit on both sides of the limits: 3:22 is the highest pair accepted, while 4:0 and
    // 0:23 are each one past it. A leading zero is allowed, so 1:05 is level 5.
    const struct {
        const char* value;
        std::optional<host::LevelChoice> level;
    } cases[] = {
        {"0:0", host::LevelChoice{0, 0}},
        {"3:22", host::LevelChoice{3, 22}},
        {"1:05", host::LevelChoice{1, 5}},
        {"4:0", std::nullopt},
        {"0:23", std::nullopt},
        {"2", std::nullopt},
        {"2:", std::nullopt},
        {":3", std::nullopt},
        {"-1:3", std::nullopt},
        {"1:3:4", std::nullopt},
        {"a:b", std::nullopt},
    };
    for (const auto& c : cases) {
        const CommandLine::Result parsed = CommandLine::parse({"--level", c.value});
        // This holds for refused rows too: a bad value must leave the level empty, not half filled
        // in.
        EXPECT_EQ(parsed.options.level, c.level) << c.value;
        if (c.level) {
            EXPECT_EQ(parsed.error, "") << c.value;
        } else {
            EXPECT_NE(parsed.error.find("--level needs MAP:LEVEL with MAP 0-3 and LEVEL 0-22"),
                      std::string::npos)
                << c.value << ": " << parsed.error;
        }
    }
}

} // namespace
