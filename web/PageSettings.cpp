/*
 * Turns the address's parameters into checked settings. read() looks each name up in a table of
 * small reader functions; a reader checks the text, stores the value and returns the problem, or
 * an empty text when the value is good. The first problem ends the reading, and the rule that
 * spans several parameters is checked after the loop.
 */
#include "PageSettings.h"

#include "host/ModeNames.h"

#include "game/data/GameData.h"

#include <charconv>
#include <functional>
#include <optional>

namespace web {

namespace {

// Inclusive: 5 is accepted, 6 is refused.
constexpr unsigned LAST_MACHINE = 5;

// Accepts only decimal digits that fit an unsigned. from_chars takes no sign or leading space and
// stops at the first other character, so "12x" is refused because stop falls short of the end. A
// refused text may still have changed out, here to 12.
bool parseUnsigned(const std::string& text, unsigned& out) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return !text.empty() && error == std::errc() && stop == end;
}

// "1:2" splits at index 1 into map 1 and level 2; "1:2:3" fails because its level part is "2:3".
// The choice is stored only once both halves are in range, so a refused value leaves s.level as it
// was.
std::string readLevel(const std::string& value, PageSettings& s) {
    const size_t colon = value.find(':');
    host::LevelChoice choice;
    if (colon == std::string::npos || !parseUnsigned(value.substr(0, colon), choice.map) ||
        !parseUnsigned(value.substr(colon + 1), choice.level) ||
        choice.map >= GameData::MAP_COUNT || choice.level >= GameData::LEVELS_PER_MAP) {
        return "level needs MAP:LEVEL with MAP 0-" + std::to_string(GameData::MAP_COUNT - 1) +
               " and LEVEL 0-" + std::to_string(GameData::LEVELS_PER_MAP - 1);
    }
    s.level = choice;
    return "";
}

std::string readMode(const std::string& value, PageSettings& s) {
    const std::optional<int> mode = host::ModeNames::modeNamed(value);
    if (!mode) {
        return std::string("mode needs ") + host::ModeNames::CHOICES;
    }
    s.levelPlay.mode = *mode;
    return "";
}

std::string readMachine(const std::string& value, PageSettings& s) {
    unsigned machine = 0;
    if (!parseUnsigned(value, machine) || machine > LAST_MACHINE) {
        return "machine needs a number from 0 to " + std::to_string(LAST_MACHINE);
    }
    s.levelPlay.machine = machine;
    return "";
}

std::string readSeed(const std::string& value, PageSettings& s) {
    unsigned seed = 0;
    if (!parseUnsigned(value, seed)) {
        return "seed needs a whole number";
    }
    s.seed = seed;
    return "";
}

// Takes the field itself, so a lambda can bind it to an on/off parameter; a refused value leaves
// it unchanged.
std::string readSwitch(const std::string& value, bool& out) {
    if (value != "0" && value != "1") {
        return "needs 0 or 1";
    }
    out = value == "1";
    return "";
}

} // namespace

PageSettings::Result PageSettings::read(const std::map<std::string, std::string>& parameters) {
    using Reader = std::function<std::string(const std::string&, PageSettings&)>;
    const std::map<std::string, Reader> readers = {
        {"script",
         [](const std::string& v, PageSettings& s) {
             s.script = v;
             return std::string();
         }},
        {"level", readLevel},
        {"mode", readMode},
        {"machine", readMachine},
        {"seed", readSeed},
        {"splash", [](const std::string& v, PageSettings& s) { return readSwitch(v, s.splash); }},
        {"lang",
         [](const std::string& v, PageSettings& s) {
             s.language = v;
             return std::string();
         }},
        {"ads",
         [](const std::string& v, PageSettings& s) {
             s.simulatedAds = v == "simulated";
             return v == "simulated" || v == "none" ? std::string() : "ads needs simulated or none";
         }},
    };
    Result result;
    // The map is walked in name order, so of several bad values the one reported is the first by
    // name, not by place in the address.
    for (const auto& [name, value] : parameters) {
        const auto reader = readers.find(name);
        if (reader == readers.end()) {
            continue; // the page's own settings (report, ...) are not the game's
        }
        const std::string problem = reader->second(value, result.settings);
        if (!problem.empty()) {
            result.error = "\"" + name + "\": " + problem;
            return result;
        }
    }
    if ((parameters.count("mode") != 0 || parameters.count("machine") != 0) &&
        !result.settings.level) {
        result.error = "mode and machine choose how to play a level=MAP:LEVEL";
    }
    return result;
}

} // namespace web
