#include "CommandLine.h"

#include "game/data/GameData.h"

#include <gtest/gtest.h>

namespace {

using desktop::CommandLine;
using desktop::LevelChoice;
using desktop::Options;

LevelChoice choice(unsigned map, unsigned level, int mode, std::optional<unsigned> machine) {
    LevelChoice c;
    c.map = map;
    c.level = level;
    c.mode = mode;
    c.machine = machine;
    return c;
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

TEST(CommandLineTest, ReadsTheLevelToOpenAsPlayersNumberIt) {
    const struct {
        std::vector<std::string> args;
        LevelChoice level;
    } cases[] = {
        {{"--level", "0:1"}, choice(0, 0, GAME_MODE_SINGLE, std::nullopt)},
        {{"--level", "3:23"}, choice(3, 22, GAME_MODE_SINGLE, std::nullopt)},
        {{"--level", "1:7", "--mode", "coop"}, choice(1, 6, GAME_MODE_DOUBLE_COOP, std::nullopt)},
        {{"--machine", "5", "--mode", "contest", "--level", "2:5"},
         choice(2, 4, GAME_MODE_DOUBLE_PK, 5u)},
        {{"--level", "0:2", "--mode", "single", "--machine", "0"},
         choice(0, 1, GAME_MODE_SINGLE, 0u)},
    };
    for (const auto& c : cases) {
        const CommandLine::Result parsed = CommandLine::parse(c.args);
        ASSERT_EQ(parsed.error, "") << c.args.front();
        ASSERT_TRUE(parsed.options.level) << c.args.front();
        EXPECT_EQ(*parsed.options.level, c.level) << c.args.front() << " " << c.args[1];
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
        {{"--level", "4:1"}, "--level needs MAP:LEVEL with a map from 0 to 3 and a level from 1"},
        {{"--level", "0:0"}, "--level needs MAP:LEVEL"},
        {{"--level", "0:24"}, "--level needs MAP:LEVEL"},
        {{"--level", "1"}, "--level needs MAP:LEVEL"},
        {{"--level", "1:"}, "--level needs MAP:LEVEL"},
        {{"--level", ":1"}, "--level needs MAP:LEVEL"},
        {{"--level", "1:2:3"}, "--level needs MAP:LEVEL"},
        {{"--level", "-1:2"}, "--level needs MAP:LEVEL"},
        {{"--level", "a:b"}, "not \"a:b\""},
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

} // namespace
