// levelcheck: plays levels headlessly with the scripted player and prints, for each level,
// the target, the value on the field, the bot's money at the end and whether it reached the
// target. See --help.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/data/GameData.h"
#include "game/gameplay/LevelTables.h"
#include "tools/levelcheck/HeadlessHost.h"
#include "tools/levelcheck/LevelRunner.h"
#include "tools/levelcheck/LevelTableReport.h"

namespace {

constexpr const char* kUsage =
    "usage: levelcheck [--machine 0-5] [--mode single|coop|contest] [--maps A[-B]]\n"
    "                  [--levels A[-B]] [--seed N] [--pack DIR]\n"
    "Plays every chosen level (maps 0-3, levels 0-22, all by default) with the scripted\n"
    "player and prints a Markdown table: level (map:level), target, value on the field, the\n"
    "bot's money, reached or not, shots fired and seconds played.\n";

// Both ends are inclusive, so a single number is a range whose first equals its last, and the
// loops in main run up to and including last.
struct Range {
    int first = 0;
    int last = 0;
};

// The initial values describe a run without arguments: machine 0 in single mode, all maps and
// levels, seed 1. parseOptions overwrites just the fields named on the command line.
struct Options {
    int machine = 0;
    int mode = GAME_MODE_SINGLE;
    Range maps{0, kLevelMapCount - 1};
    Range levels{0, kLevelsPerMap - 1};
    unsigned int seed = 1;
    std::string pack = RAVELSTONE_PACK_DIR;
};

// Accepts whole numbers from 0 to 1,000,000 and leaves value untouched on failure. The base is
// fixed at 10, so "010" reads as ten. A number too big for a long comes back from strtol as the
// largest long, which the upper bound turns away, so errno need not be checked.
bool parseInt(const std::string& text, int& value) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    // end must have reached the terminator, or "3x" would pass as 3.
    if (*end != '\0' || parsed < 0 || parsed > 1'000'000) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

// limit is exclusive. The text is split at its first dash: "2-5" gives 2 and 5, and "4" serves as
// both ends. "-3" and "2-" leave an empty part and "1-2-3" leaves "2-3", which parseInt refuses;
// "5-2" fails the order test. range may be half written when the result is false, so it must not
// be used then.
bool parseRange(const std::string& text, int limit, Range& range) {
    const std::size_t dash = text.find('-');
    const std::string first = text.substr(0, dash);
    const std::string last = dash == std::string::npos ? first : text.substr(dash + 1);
    return parseInt(first, range.first) && parseInt(last, range.last) &&
           range.first <= range.last && range.last < limit;
}

// The position of a name is the mode's value, so the names must stand in the order of the game's
// mode constants, with one for each of GAME_MODE_COUNT.
bool parseMode(const std::string& text, int& mode) {
    const char* const names[] = {"single", "coop", "contest"};
    for (int i = 0; i < GameData::GAME_MODE_COUNT; ++i) {
        if (text == names[i]) {
            mode = i;
            return true;
        }
    }
    return false;
}

// Reads flag and value pairs; a repeated flag overrides the earlier one. --help is tested before a
// value is demanded, so it works as the last argument, and it ends the process right here. The
// first mistake stops the parsing with options partly filled in.
bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(EXIT_SUCCESS);
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "levelcheck: %s needs a value\n", flag.c_str());
            return false;
        }
        // Advancing i here consumes the value, so the loop's own increment lands on the next flag.
        const std::string value = argv[++i];
        bool ok = false;
        if (flag == "--machine") {
            ok = parseInt(value, options.machine) && options.machine < GameData::CAR_COUNT;
        } else if (flag == "--mode") {
            ok = parseMode(value, options.mode);
        } else if (flag == "--maps") {
            ok = parseRange(value, kLevelMapCount, options.maps);
        } else if (flag == "--levels") {
            ok = parseRange(value, kLevelsPerMap, options.levels);
        } else if (flag == "--seed") {
            int seed = 0;
            ok = parseInt(value, seed);
            options.seed = static_cast<unsigned int>(seed);
        } else if (flag == "--pack") {
            options.pack = value;
            ok = !value.empty();
        } else {
            std::fprintf(stderr, "levelcheck: unknown option %s\n", flag.c_str());
            return false;
        }
        if (!ok) {
            std::fprintf(stderr, "levelcheck: bad value for %s: %s\n", flag.c_str(), value.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return EXIT_FAILURE;
    }
    HeadlessHost host(options.pack);
    if (!host.ready()) {
        std::fprintf(stderr, "levelcheck: %s\n", host.error().c_str());
        return EXIT_FAILURE;
    }

    LevelRunner runner(host);
    std::vector<LevelResult> results;
    int predicted = 0;
    int mispredicted = 0;
    int unfinished = 0;
    // One runner and one host serve all the levels, each set up with the same machine, mode and
    // seed. Results keep this order: maps 0-1 with levels 3-4 give 0:3, 0:4, 1:3, 1:4.
    for (int map = options.maps.first; map <= options.maps.last; ++map) {
        for (int level = options.levels.first; level <= options.levels.last; ++level) {
            LevelSetup setup;
            setup.map = map;
            setup.level = level;
            setup.machine = options.machine;
            setup.mode = options.mode;
            setup.seed = options.seed;
            results.push_back(runner.play(setup));
            predicted += results.back().stats.predicted;
            unfinished += results.back().endedInResults ? 0 : 1;
            mispredicted += results.back().stats.mispredicted;
        }
    }

    std::printf("%s\n\n%s\n%s\n", LevelTableReport::title(options.machine, options.mode).c_str(),
                LevelTableReport::table(results).c_str(),
                LevelTableReport::summary(results).c_str());
    // These counts go to stderr so that redirecting stdout captures the Markdown report alone.
    std::fprintf(stderr,
                 "levelcheck: %d shots went as predicted, %d did not; %d missing "
                 "resources; %d runs not ended by the game\n",
                 predicted, mispredicted, host.missingResourceCount(), unfinished);
    // The exit status depends on unfinished runs alone; a missed target or a mispredicted shot
    // does not change it.
    return unfinished == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
