// CommandLine: the desktop program's flags, parsed from argv into Options. Every flag is
// known in advance; an unknown flag, a missing value or a value of the wrong form is an error
// with a message, and the caller prints the usage text and stops before anything starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// A level to open directly, skipping the splash and the menus.
struct LevelChoice {
    unsigned map = 0;
    // The level's index on its map (the level players call 1 is index 0).
    unsigned level = 0;
    // A GameModeType value.
    int mode = 0;
    // The machine to lend for this run; none: the player's equipped one.
    std::optional<unsigned> machine;

    bool operator==(const LevelChoice&) const = default;
};

struct Options {
    std::string saveDir;   // where the settings store lives; "" = the user's data directory
    std::string language;  // device language code for the text tables; "" = the locale's
    bool noSplash = false; // open on the main menu whatever the Java side would say
    std::optional<unsigned> seed;
    bool headless = false; // offscreen, virtual time of exactly one frame interval per frame
    std::optional<unsigned long> frames;
    std::string screenshotPath; // the last frame, as PNG, when the program ends
    std::string scriptPath;
    bool engineTestScene = false; // the engine's test scene instead of the game
    std::optional<LevelChoice> level;
    bool help = false;
};

class CommandLine {
public:
    struct Result {
        Options options;
        // Empty when the arguments were understood.
        std::string error;
    };

    // args excludes the program name.
    static Result parse(const std::vector<std::string>& args);
    static std::string usage(const std::string& programName);
};

} // namespace desktop
