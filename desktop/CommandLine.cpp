/*
 * Turns the arguments into Options in two stages: describe() declares the flags to CLI11, which
 * stores most values in Written as raw text, and check() then converts them and applies the rules
 * between flags. parse() runs both and stops at the first problem, so a result carries one error
 * at most. Help, a CLI11 error, an unknown argument and --version all end it before check(),
 * leaving the raw values unconverted. usage() builds the same parser without parsing, so the help
 * text and the accepted flags share one description.
 */
#include "CommandLine.h"

#include "engine/base/Quoted.h"
#include "engine/platform/DeviceLanguage.h"
#include "host/ModeNames.h"
#include "host/ProgramVersion.h"

#include "game/data/GameData.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

namespace desktop {

namespace {

constexpr const char* GROUP_GAME = "Game";
constexpr const char* GROUP_LEVEL = "Level run";
constexpr const char* GROUP_TESTING = "Testing";
constexpr char MAP_LEVEL_SEPARATOR = ':';
// The checks and error messages below follow these counts, but the help texts in describe() spell
// the ranges out as digits, so a changed count has to be carried over there by hand.
constexpr unsigned MAP_COUNT = GameData::MAP_COUNT;
constexpr unsigned LEVELS_PER_MAP = GameData::LEVELS_PER_MAP;
constexpr unsigned LAST_MACHINE = GameData::CAR_COUNT - 1;

// A mistyped flag this close to a known one (in edits) gets the known one suggested.
constexpr std::size_t MOST_EDITS_SUGGESTED = 3;

// Counts the insertions, deletions and replacements that turn `a` into `b`, keeping one row of the
// usual table instead of all of it. "--sed" and "--seed" are 1 apart.
std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        // Against an empty prefix of `a`, the first j letters of `b` cost j insertions.
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // `diagonal` keeps the previous row's value at j - 1, which the loop has already
        // overwritten in `row` by the time it is needed.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // The three candidates are dropping a letter of `a`, adding one of `b`, and pairing
            // the two letters, which costs 1 only when they differ.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The known flag nearest to `written` (its value after "=" left out), or "".
std::string nearestFlag(const CLI::App& app, const std::string& written) {
    // Without "=", find() gives npos and substr() takes the whole argument.
    const std::string name = written.substr(0, written.find('='));
    std::string best;
    // One above the limit, so that the strict comparison below still accepts a distance of exactly
    // 3.
    std::size_t bestDistance = MOST_EDITS_SUGGESTED + 1;
    for (const CLI::Option* option : app.get_options()) {
        for (const std::string& longName : option->get_lnames()) {
            const std::size_t distance = editDistance(name, "--" + longName);
            // The second test holds short words to fewer edits, at most half their length: 3
            // characters allow 1, 6 allow 3. On a tie the flag met first stays.
            if (distance < bestDistance && distance < name.size() / 2 + 1) {
                best = "--" + longName;
                bestDistance = distance;
            }
        }
    }
    return best;
}

// Accepts plain decimal digits only, and the whole text must be used up. `out` means something
// only after true: "12x" writes 12 into it and still returns false, while a number too large for
// the type is refused by from_chars itself.
template <typename Number> bool parseUnsigned(const std::string& text, Number& out) {
    if (text.empty() || text.front() == '-' || text.front() == '+') {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end;
}

// The flags as written; values are checked after CLI11 has sorted them out, so that every
// message says what the flag needs.
struct Written {
    // An empty optional means the flag was not given, which differs from a flag given with an
    // empty value; text() depends on that difference.
    std::optional<std::string> saveDir;
    std::optional<std::string> language;
    std::optional<std::string> screenshot;
    std::optional<std::string> recordSound;
    std::optional<std::string> script;
    std::optional<std::string> seed;
    std::optional<std::string> frames;
    std::optional<std::string> level;
    std::optional<std::string> mode;
    std::optional<std::string> ads;
    std::optional<std::string> machine;
    std::optional<std::string> renderer;
    // Two separate switches rather than one, so that check() can see when both were given.
    bool fullscreen = false;
    bool windowed = false;
};

// Builds the parser; the Options switches are written straight into `options`.
void describe(CLI::App& app, Options& options, Written& written) {
    // CLI11 keeps references to the fields bound here, so `options` and `written` must outlive
    // every use of `app`; both callers declare them before it. The group names only sort the flags
    // under headings in the help text.
    app.set_help_flag("-h,--help", "show this text and stop")->group(GROUP_GAME);
    app.add_flag("-V,--version", options.version, "print the version and stop")->group(GROUP_GAME);
    app.add_option("--save-dir", written.saveDir,
                   "keep the settings store in DIR (created when missing)")
        ->type_name("DIR")
        ->group(GROUP_GAME);
    app.add_option("--lang", written.language,
                   "device language for the texts (en, zh, fr, ru, ko, ja, ...)")
        ->type_name("CODE")
        ->group(GROUP_GAME);
    app.add_flag("--no-splash", options.noSplash, "open on the main menu")->group(GROUP_GAME);
    app.add_option("--ads", written.ads,
                   "simulated: simulated advertisements; none (the default): never any")
        ->type_name("KIND")
        ->group(GROUP_GAME);
    app.add_flag("--fullscreen", written.fullscreen, "open full screen this time")
        ->group(GROUP_GAME);
    app.add_flag("--windowed", written.windowed, "open in a window this time")->group(GROUP_GAME);
    app.add_option("--renderer", written.renderer,
                   "draw the window with the GPU (gpu), with the engine's own software "
                   "compositor (software), or as the machine suits (auto, the default: the GPU "
                   "unless OpenGL is a software implementation)")
        ->type_name("KIND")
        ->group(GROUP_GAME);

    app.add_option("--level", written.level,
                   "open the level run of that map (0-3) and level (0-22) at once")
        ->type_name("MAP:LEVEL")
        ->group(GROUP_LEVEL);
    app.add_option("--mode", written.mode, "with --level: solo (the default), co-op or battle")
        ->type_name("MODE")
        ->group(GROUP_LEVEL);
    app.add_option("--machine", written.machine, "with --level: lend machine N (0-5) for the run")
        ->type_name("N")
        ->group(GROUP_LEVEL);

    app.add_flag("--headless", options.headless,
                 "no window: offscreen drawing, exactly 1/60 s per frame")
        ->group(GROUP_TESTING);
    app.add_option("--frames", written.frames, "stop after N frames")
        ->type_name("N")
        ->group(GROUP_TESTING);
    app.add_option("--screenshot", written.screenshot,
                   "write the last frame as a PNG picture when stopping")
        ->type_name("PATH")
        ->group(GROUP_TESTING);
    app.add_option("--record-sound", written.recordSound,
                   "with --headless: write what a player would hear to FILE (WAV)")
        ->type_name("FILE")
        ->group(GROUP_TESTING);
    app.add_option("--script", written.script, "play the timed inputs of FILE (see README.md)")
        ->type_name("FILE")
        ->group(GROUP_TESTING);
    app.add_option("--seed", written.seed, "seed the random numbers with N")
        ->type_name("N")
        ->group(GROUP_TESTING);
    app.add_flag("--engine-test-scene", options.engineTestScene,
                 "show the engine's test scene instead of the game")
        ->group(GROUP_TESTING);
}

// Returns the error message, or "" when all is well. An absent flag leaves `field` at its default,
// and `field` is written only with a non-empty value.
std::string text(const char* flag, const std::optional<std::string>& value, std::string& field) {
    if (!value) {
        return "";
    }
    if (value->empty()) {
        return std::string(flag) + " needs a non-empty value";
    }
    field = *value;
    return "";
}

// "MAP:LEVEL", both counted from 0.
std::string level(const std::string& value, std::optional<host::LevelChoice>& out) {
    const std::size_t separator = value.find(MAP_LEVEL_SEPARATOR);
    host::LevelChoice choice;
    // The npos test has to come first, because separator + 1 would wrap round to 0. "2:5" gives
    // map 2 and level 5; "1:2:3" splits at the first colon, and "2:3" then fails as a number.
    // `out` stays unset on failure.
    if (separator == std::string::npos || !parseUnsigned(value.substr(0, separator), choice.map) ||
        !parseUnsigned(value.substr(separator + 1), choice.level) || choice.map >= MAP_COUNT ||
        choice.level >= LEVELS_PER_MAP) {
        return "--level needs MAP:LEVEL with MAP 0-" + std::to_string(MAP_COUNT - 1) +
               " and LEVEL 0-" + std::to_string(LEVELS_PER_MAP - 1) + ", not " +
               engine::Quoted::of(value);
    }
    out = choice;
    return "";
}

// The values' own rules, in the order the flags are listed; the first broken one is reported.
std::string check(const Written& w, Options& o) {
    std::string error;
    // Keeps the message and tells whether there is one, so the || chain below stops at the first
    // failure with its message still in `error`.
    const auto failed = [&error](std::string message) {
        error = std::move(message);
        return !error.empty();
    };
    if (failed(text("--save-dir", w.saveDir, o.saveDir)) ||
        failed(text("--lang", w.language, o.language)) ||
        failed(text("--screenshot", w.screenshot, o.screenshotPath)) ||
        failed(text("--script", w.script, o.scriptPath)) ||
        failed(text("--record-sound", w.recordSound, o.soundRecordPath))) {
        return error;
    }
    // The text is already in o.language here. After an error the options are left partly filled,
    // so a caller has to look at the error before using them.
    if (w.language && !engine::DeviceLanguage::isLanguageTag(*w.language)) {
        return "--lang needs a language code such as en or fr_FR.UTF-8, not " +
               engine::Quoted::of(*w.language);
    }
    if (w.ads) {
        if (*w.ads != "simulated" && *w.ads != "none") {
            return "--ads needs simulated or none, not " + engine::Quoted::of(*w.ads);
        }
        o.simulatedAds = *w.ads == "simulated";
    }
    if (w.fullscreen && w.windowed) {
        return "--fullscreen and --windowed cannot both be given";
    }
    // With both ruled out above, w.fullscreen alone decides: --windowed stores false. With neither
    // flag the optional stays empty, which keeps the window as it was left last time.
    if (w.fullscreen || w.windowed) {
        o.fullscreen = w.fullscreen;
    }
    if (w.renderer) {
        using Drawing = host::Window::Drawing;
        static const std::map<std::string, Drawing> kinds = {
            {"auto", Drawing::AUTOMATIC}, {"gpu", Drawing::GPU}, {"software", Drawing::SOFTWARE}};
        const auto found = kinds.find(*w.renderer);
        if (found == kinds.end()) {
            return "--renderer needs auto, gpu or software, not \"" + *w.renderer + "\"";
        }
        o.drawing = found->second;
    }
    // 0 is a valid seed; it differs from no seed because o.seed is an optional.
    if (w.seed) {
        unsigned seed = 0;
        if (!parseUnsigned(*w.seed, seed)) {
            return "--seed needs a whole number from 0 to " +
                   std::to_string(std::numeric_limits<unsigned>::max()) + ", not " +
                   engine::Quoted::of(*w.seed);
        }
        o.seed = seed;
    }
    if (w.frames) {
        unsigned long frames = 0;
        // parseUnsigned() accepts 0, so it is refused separately: a run has to draw at least one
        // frame.
        if (!parseUnsigned(*w.frames, frames) || frames == 0) {
            return "--frames needs a whole number of at least 1, not " +
                   engine::Quoted::of(*w.frames);
        }
        o.frames = frames;
    }
    if (w.level && failed(level(*w.level, o.level))) {
        return error;
    }
    if (w.mode) {
        const std::optional<int> mode = host::ModeNames::modeNamed(*w.mode);
        if (!mode) {
            return std::string("--mode needs ") + host::ModeNames::CHOICES + ", not " +
                   engine::Quoted::of(*w.mode);
        }
        o.levelPlay.mode = *mode;
    }
    if (w.machine) {
        unsigned machine = 0;
        if (!parseUnsigned(*w.machine, machine) || machine > LAST_MACHINE) {
            return "--machine needs a machine number from 0 to " + std::to_string(LAST_MACHINE) +
                   ", not " + engine::Quoted::of(*w.machine);
        }
        o.levelPlay.machine = machine;
    }
    // Looks at the flags as written, so --mode solo without --level is refused too, although solo
    // is the default.
    if ((w.mode || w.machine) && !w.level) {
        return "--mode and --machine choose how to play a --level MAP:LEVEL";
    }
    if (o.level && o.engineTestScene) {
        return "--level opens the game, not the engine's test scene";
    }
    // text() has refused an empty path, so a non-empty one here means that the flag was given.
    if (!o.soundRecordPath.empty() && !o.headless) {
        return "--record-sound records a --headless run";
    }
    // A headless run has no window to close, so a frame limit or the end of a script must stop it.
    // This runs after --frames and --script have been stored.
    if (o.headless && !o.frames && o.scriptPath.empty()) {
        return "--headless needs --frames N or --script FILE to know when to stop";
    }
    return "";
}

} // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
    Result result;
    Written written;
    CLI::App app;
    describe(app, result.options, written);
    // Without this CLI11 would throw on an unknown argument; now they collect in remaining(),
    // where a similar flag can be suggested.
    app.allow_extras();
    // CLI11 takes its arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a kind of ParseError, so its handler must stand before the general
        // one, or asking for help would be reported as an error.
        result.options.help = true;
        return result;
    } catch (const CLI::ParseError& e) {
        result.error = engine::Quoted::line(e.what());
        return result;
    }
    // Only the first unknown argument is named. For "--sead 5" that is "--sead", and the
    // suggestion is "--seed", 1 edit away.
    if (const std::vector<std::string> extra = app.remaining(); !extra.empty()) {
        result.error = "unknown argument " + engine::Quoted::of(extra.front());
        if (const std::string near = nearestFlag(app, extra.front()); !near.empty()) {
            result.error += "; did you mean " + near + "?";
        }
        return result;
    }
    // Tested after the unknown arguments, so a mistyped flag beside --version is still an error,
    // but the other flags' values go unchecked.
    if (result.options.version) {
        return result;
    }
    result.error = check(written, result.options);
    return result;
}

std::string CommandLine::usage(const std::string& programName) {
    // These two only give describe() something to bind to; nothing is parsed into them.
    Options options;
    Written written;
    CLI::App app("Ravelstone, an arcade mining game for one player or two.", programName);
    describe(app, options, written);
    return app.help();
}

std::string CommandLine::versionText() {
    return host::ProgramVersion::text();
}

} // namespace desktop
