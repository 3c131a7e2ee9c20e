#include "CommandLine.h"

#include "game/data/GameData.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>

namespace desktop {

namespace {

template <typename Number> bool parseUnsigned(const std::string& text, Number& out) {
    if (text.empty() || text.front() == '-' || text.front() == '+') {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end;
}

constexpr unsigned MAP_COUNT = GameData::MAP_COUNT;
constexpr unsigned LEVELS_PER_MAP = GameData::LEVELS_PER_MAP;

// "MAP:LEVEL", both counted from 0.
std::string parseLevel(const std::string& value, Options& options) {
    const std::size_t colon = value.find(':');
    LevelChoice choice;
    if (colon == std::string::npos || !parseUnsigned(value.substr(0, colon), choice.map) ||
        !parseUnsigned(value.substr(colon + 1), choice.level) || choice.map >= MAP_COUNT ||
        choice.level >= LEVELS_PER_MAP) {
        return "--level needs MAP:LEVEL with MAP 0-" + std::to_string(MAP_COUNT - 1) +
               " and LEVEL 0-" + std::to_string(LEVELS_PER_MAP - 1) + ", not \"" + value + "\"";
    }
    options.level = choice;
    return "";
}

using FlagWithValue = std::function<std::string(const std::string& value, Options& options)>;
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

const std::map<std::string, FlagWithValue>& flagsWithValue() {
    static const std::map<std::string, FlagWithValue> table = {
        {"--save-dir",
         [](const std::string& v, Options& o) { return requireText("--save-dir", v, o.saveDir); }},
        {"--lang",
         [](const std::string& v, Options& o) { return requireText("--lang", v, o.language); }},
        {"--screenshot",
         [](const std::string& v, Options& o) {
             return requireText("--screenshot", v, o.screenshotPath);
         }},
        {"--script",
         [](const std::string& v, Options& o) { return requireText("--script", v, o.scriptPath); }},
        {"--seed",
         [](const std::string& v, Options& o) -> std::string {
             unsigned seed = 0;
             if (!parseUnsigned(v, seed)) {
                 return "--seed needs a whole number from 0 to " +
                        std::to_string(std::numeric_limits<unsigned>::max()) + ", not \"" + v +
                        "\"";
             }
             o.seed = seed;
             return "";
         }},
        {"--level", parseLevel},
        {"--frames",
         [](const std::string& v, Options& o) -> std::string {
             unsigned long frames = 0;
             if (!parseUnsigned(v, frames) || frames == 0) {
                 return "--frames needs a whole number of at least 1, not \"" + v + "\"";
             }
             o.frames = frames;
             return "";
         }},
    };
    return table;
}

} // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
    Result result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (const auto toggle = switches().find(flag); toggle != switches().end()) {
            toggle->second(result.options);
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
        result.error = withValue->second(args[++i], result.options);
        if (!result.error.empty()) {
            return result;
        }
    }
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
           "  --engine-test-scene  show the engine's test scene instead of the game\n"
           "  --help             show this text\n";
}

} // namespace desktop
