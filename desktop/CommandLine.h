// CommandLine: the desktop program's flags, read from argv into Options by CLI11. Every flag
// is known in advance and `--flag value` and `--flag=value` both work. An unknown flag, a
// missing value or a value of the wrong form is an error whose message names the flag; the
// caller prints it with the grouped usage text and stops before anything starts.
#pragma once

#include "host/LevelChoice.h"
#include "host/Window.h"

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct Options {
    std::string saveDir;       // where the settings store lives; "" = the user's data directory
    std::string language;      // device language code for the text tables; "" = the locale's
    bool noSplash = false;     // open on the main menu whatever the Java side would say
    bool simulatedAds = false; // simulated advertisements; none is ever ready otherwise
    // true: full screen, false: a window; none: as the window was left last time.
    std::optional<bool> fullscreen;
    std::optional<unsigned> seed;
    bool headless = false; // offscreen, virtual time of exactly one frame interval per frame
    std::optional<unsigned long> frames;
    std::string screenshotPath;  // the last frame, as PNG, when the program ends
    std::string soundRecordPath; // headless: the mixer's output, as WAV
    std::string scriptPath;
    std::optional<host::LevelChoice> level; // open this level's run instead of the menus
    host::LevelPlay levelPlay;
    bool engineTestScene = false; // the engine's test scene instead of the game
    // How the window is drawn: as the machine suits, or as asked.
    host::Window::Drawing drawing = host::Window::Drawing::AUTOMATIC;
    bool help = false;
    bool version = false;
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
    // "ravelstone " and the version number.
    static std::string versionText();
};

} // namespace desktop
