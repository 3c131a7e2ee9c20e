#include "CommandLine.h"

#include "game/data/GameData.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>

namespace desktop {

namespace {

constexpr char MAP_LEVEL_SEPARATOR = ':';
constexpr unsigned MAP_COUNT = GameData::MAP_COUNT;
constexpr unsigned LEVELS_PER_MAP = GameData::LEVELS_PER_MAP;
constexpr unsigned LAST_MACHINE = GameData::CAR_COUNT - 1;

const std::map<std::string, int>& modesByName() {
    static const std::map<std::string, int> table = {
        {"single", GAME_MODE_SINGLE},
        {"coop", GAME_MODE_DOUBLE_COOP},
        {"contest", GAME_MODE_DOUBLE_PK},
    };
    return table;
}

// The flags read so far; --mode and --machine only make sense with --level, in any order.
struct Parsing {
    Options options;
    std::optional<LevelChoice> level;
    std::optional<int> mode;
    std::optional<unsigned> machine;
};

template <typename Number> bool parseUnsigned(const std::string& text, Number& out) {
    if (text.empty() || text.front() == '-' || text.front() == '+') {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end;
}

using FlagWithValue = std::function<std::string(const std::string& value, Parsing& parsing)>;
using Switch = std::function<void(Options& options)>;

const std::map<std::string, Switch>& switches() {
    static const std::map<std::string, Switch> table = {
        {"--no-splash", [](Options& o) { o.noSplash = true; }},
        {"--headless", [](Options& o) { o.headless = true; }},
        {"--engine-test-scene", [](Options& o) { o.engineTestScene = true; }},
        {"--help", [](Options& o) { o.help = true; }},
    };
    return table;
}

std::string requireText(const std::string& flag, const std::string& value, std::string& field) {
    if (value.empty()) {
        return flag + " needs a non-empty value";
    }
    field = value;
    return "";
}

FlagWithValue textInto(const char* flag, std::string Options::*field) {
    return [flag, field](const std::string& value, Parsing& parsing) {
        return requireText(flag, value, parsing.options.*field);
    };
}

// "MAP:LEVEL", both counted from 0.
std::string parseLevel(const std::string& value, Parsing& parsing) {
    const std::size_t separator = value.find(MAP_LEVEL_SEPARATOR);
    LevelChoice choice;
    if (separator == std::string::npos || !parseUnsigned(value.substr(0, separator), choice.map) ||
        !parseUnsigned(value.substr(separator + 1), choice.level) || choice.map >= MAP_COUNT ||
        choice.level >= LEVELS_PER_MAP) {
        return "--level needs MAP:LEVEL with MAP 0-" + std::to_string(MAP_COUNT - 1) +
               " and LEVEL 0-" + std::to_string(LEVELS_PER_MAP - 1) + ", not \"" + value + "\"";
    }
    parsing.level = choice;
    return "";
}

const std::map<std::string, FlagWithValue>& flagsWithValue() {
    static const std::map<std::string, FlagWithValue> table = {
        {"--save-dir", textInto("--save-dir", &Options::saveDir)},
        {"--lang", textInto("--lang", &Options::language)},
        {"--screenshot", textInto("--screenshot", &Options::screenshotPath)},
        {"--script", textInto("--script", &Options::scriptPath)},
        {"--seed",
         [](const std::string& v, Parsing& p) -> std::string {
             unsigned seed = 0;
             if (!parseUnsigned(v, seed)) {
                 return "--seed needs a whole number from 0 to " +
                        std::to_string(std::numeric_limits<unsigned>::max()) + ", not \"" + v +
                        "\"";
             }
             p.options.seed = seed;
             return "";
         }},
        {"--frames",
         [](const std::string& v, Parsing& p) -> std::string {
             unsigned long frames = 0;
             if (!parseUnsigned(v, frames) || frames == 0) {
                 return "--frames needs a whole number of at least 1, not \"" + v + "\"";
             }
             p.options.frames = frames;
             return "";
         }},
        {"--level", parseLevel},
        {"--mode",
         [](const std::string& v, Parsing& p) -> std::string {
             const auto found = modesByName().find(v);
             if (found == modesByName().end()) {
                 return "--mode needs single, coop or contest, not \"" + v + "\"";
             }
             p.mode = found->second;
             return "";
         }},
        {"--machine",
         [](const std::string& v, Parsing& p) -> std::string {
             unsigned machine = 0;
             if (!parseUnsigned(v, machine) || machine > LAST_MACHINE) {
                 return "--machine needs a machine number from 0 to " +
                        std::to_string(LAST_MACHINE) + ", not \"" + v + "\"";
             }
             p.machine = machine;
             return "";
         }},
    };
    return table;
}

} // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
    Result result;
    Parsing parsing;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (const auto toggle = switches().find(flag); toggle != switches().end()) {
            toggle->second(parsing.options);
            continue;
        }
        const auto withValue = flagsWithValue().find(flag);
        if (withValue == flagsWithValue().end()) {
            result.error = "unknown argument \"" + flag + "\"";
            return result;
        }
        if (i + 1 == args.size()) {
            result.error = flag + " needs a value";
            return result;
        }
        result.error = withValue->second(args[++i], parsing);
        if (!result.error.empty()) {
            return result;
        }
    }
    result.options = parsing.options;
    if ((parsing.mode || parsing.machine) && !parsing.level) {
        result.error = "--mode and --machine choose how to play a --level MAP:LEVEL";
        return result;
    }
    if (parsing.level && result.options.engineTestScene) {
        result.error = "--level opens the game, not the engine's test scene";
        return result;
    }
    result.options.level = parsing.level;
    result.options.levelPlay.mode = parsing.mode.value_or(GAME_MODE_SINGLE);
    result.options.levelPlay.machine = parsing.machine;
    if (result.options.headless && !result.options.frames && result.options.scriptPath.empty() &&
        !result.options.help) {
        result.error = "--headless needs --frames N or --script FILE to know when to stop";
    }
    return result;
}

std::string CommandLine::usage(const std::string& programName) {
    return "usage: " + programName +
           " [options]\n"
           "  --save-dir DIR     keep the settings store in DIR (created when missing)\n"
           "  --lang CODE        device language for the texts (en, zh, fr, ru, ko, ja, ...)\n"
           "  --no-splash        open on the main menu\n"
           "  --seed N           seed the random numbers with N\n"
           "  --headless         no window: offscreen drawing, exactly 1/60 s per frame\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot PATH  write the last frame as a PNG picture when stopping\n"
           "  --script FILE      play the timed inputs of FILE (see README.md)\n"
           "  --level MAP:LEVEL  open the level run of that map and level (from 0) at once\n"
           "  --mode MODE        with --level: single (the default), coop or contest\n"
           "  --machine N        with --level: lend machine N (0-5) for this run\n"
           "  --engine-test-scene  show the engine's test scene instead of the game\n"
           "  --help             show this text\n";
}

} // namespace desktop
