#include "CommandLine.h"

#include "game/data/GameData.h"

#include <gtest/gtest.h>

namespace {

using desktop::CommandLine;
using desktop::LevelChoice;
using desktop::LevelPlay;
using desktop::Options;

LevelPlay play(int mode, std::optional<unsigned> machine) {
    LevelPlay p;
    p.mode = mode;
    p.machine = machine;
    return p;
}

TEST(CommandLineTest, UnderstandsEveryFlag) {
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
    const struct {
        std::vector<std::string> args;
        LevelPlay play;
    } cases[] = {
        {{"--level", "0:0"}, play(GAME_MODE_SINGLE, std::nullopt)},
        {{"--level", "1:6", "--mode", "coop"}, play(GAME_MODE_DOUBLE_COOP, std::nullopt)},
        {{"--machine", "5", "--mode", "contest", "--level", "2:4"}, play(GAME_MODE_DOUBLE_PK, 5u)},
        {{"--level", "0:1", "--mode", "single", "--machine", "0"}, play(GAME_MODE_SINGLE, 0u)},
    };
    for (const auto& c : cases) {
        const CommandLine::Result parsed = CommandLine::parse(c.args);
        ASSERT_EQ(parsed.error, "") << c.args.front();
        EXPECT_TRUE(parsed.options.level) << c.args.front();
        EXPECT_EQ(parsed.options.levelPlay, c.play) << c.args.front() << " " << c.args[1];
    }
}

TEST(CommandLineTest, RefusesWhatItDoesNotUnderstand) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
        {{"-h"}, "unknown argument \"-h\""},
        {{"menu"}, "unknown argument \"menu\""},
        {{"--save-dir"}, "--save-dir needs a value"},
        {{"--save-dir", ""}, "--save-dir needs a non-empty value"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "12x"}, "--seed needs a whole number"},
        {{"--seed", "99999999999"}, "--seed needs a whole number"},
        {{"--frames", "0"}, "--frames needs a whole number of at least 1"},
        {{"--frames", "+3"}, "--frames needs a whole number of at least 1"},
        {{"--frames", "2.5"}, "--frames needs a whole number of at least 1"},
        {{"--headless"}, "--headless needs --frames N or --script FILE"},
        {{"--frames", "3", "--bogus"}, "unknown argument \"--bogus\""},
        {{"--level", "0:1", "--mode", "duo"}, "--mode needs single, coop or contest"},
        {{"--level", "0:1", "--mode", "Coop"}, "--mode needs single, coop or contest"},
        {{"--level", "0:1", "--machine", "6"}, "--machine needs a machine number from 0 to 5"},
        {{"--level", "0:1", "--machine", "x"}, "--machine needs a machine number"},
        {{"--mode", "coop"}, "--mode and --machine choose how to play a --level"},
        {{"--machine", "2"}, "--mode and --machine choose how to play a --level"},
        {{"--level", "0:1", "--engine-test-scene"}, "--level opens the game, not the engine's"},
    };
    for (const auto& c : cases) {
        const CommandLine::Result parsed = CommandLine::parse(c.args);
        EXPECT_NE(parsed.error.find(c.error), std::string::npos)
            << c.args.front() << ": " << parsed.error;
    }
}

TEST(CommandLineTest, TheUsageTextNamesEveryFlag) {
    const std::string usage = CommandLine::usage("ravelstone");
    for (const char* flag :
         {"--save-dir", "--lang", "--no-splash", "--seed", "--headless", "--frames", "--screenshot",
          "--script", "--engine-test-scene", "--level", "--mode", "--machine"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

TEST(CommandLineTest, ALevelIsChosenAsMapColonLevel) {
    const struct {
        const char* value;
        std::optional<desktop::LevelChoice> level;
    } cases[] = {
        {"0:0", desktop::LevelChoice{0, 0}},
        {"3:22", desktop::LevelChoice{3, 22}},
        {"1:05", desktop::LevelChoice{1, 5}},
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
