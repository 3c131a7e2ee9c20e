/*
 * Turns a text script of timed input into a list of events and plays single events into the
 * injector. load() reads the file and hands its text to parse(), which splits each line into
 * words, checks the time and leaves the rest to readOperands(). Parsing is all or nothing: the
 * first bad line empties the list and sets an error naming that line. Accepted events never go
 * back in time, so the list can be walked from front to back.
 */
#include "host/InputScript.h"

#include "engine/base/Quoted.h"
#include "engine/core/InputInjector.h"
#include "engine/platform/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace host {

namespace {

using Kind = ScriptEvent::Kind;

constexpr char COMMENT_MARK = '#';
constexpr int LETTER_COUNT = 26;
constexpr int DIGIT_COUNT = 10;
constexpr int FUNCTION_KEY_COUNT = 12;

// How many words follow the command word.
struct Command {
    Kind kind;
    std::size_t operands;
};

const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table = {
        {"tap", {Kind::TAP, 2}},
        {"down", {Kind::DOWN, 3}},
        {"move", {Kind::MOVE, 3}},
        {"up", {Kind::UP, 3}},
        {"back", {Kind::BACK, 0}},
        {"key", {Kind::KEY, 1}},
        {"background", {Kind::BACKGROUND, 0}},
        {"foreground", {Kind::FOREGROUND, 0}},
        {"shot", {Kind::SHOT, 1}},
        {"quit", {Kind::QUIT, 0}},
    };
    return table;
}

std::string quoted(const std::string& word) {
    return engine::Quoted::of(word);
}

std::string upper(std::string text) {
    // The character passes through unsigned char because toupper() is undefined for negative
    // values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The whole word must be a number: "12" passes, while "12x", an empty word and a value out of the
// type's range fail. For a whole-number type "1.5" fails too, as reading stops at the dot.
template <typename Number> bool parseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end;
}

// from_chars also reads "inf" and "nan", hence the finite check. Both edges count as inside, so an
// x of 0 or 1136 is accepted.
bool parseCoordinate(const std::string& text, float limit, float& out) {
    return parseNumber(text, out) && std::isfinite(out) && out >= 0.0f && out <= limit;
}

std::vector<std::string> words(const std::string& line) {
    // Without a comment mark find() returns npos and substr() keeps the whole line. The mark cuts
    // even inside a word, so a screenshot path can contain neither it nor a space.
    std::istringstream stream(line.substr(0, line.find(COMMENT_MARK)));
    std::vector<std::string> found;
    for (std::string word; stream >> word;) {
        found.push_back(word);
    }
    return found;
}

// Fills `event` from the words after the time; returns the problem, or "" when they fit.
std::string readOperands(const std::vector<std::string>& w, ScriptEvent& event) {
    // Needs at least two words, the time and the command; parse() makes sure of that before
    // calling.
    const auto found = commands().find(w[1]);
    if (found == commands().end()) {
        return "unknown command " + quoted(w[1]);
    }
    event.kind = found->second.kind;
    // Checked before any operand is indexed. "1.5 tap 100 200" has four words, so two operands,
    // which is what tap takes.
    if (w.size() - 2 != found->second.operands) {
        return quoted(w[1]) + " takes " + std::to_string(found->second.operands) + " value(s)";
    }
    std::size_t next = 2;
    switch (event.kind) {
    case Kind::DOWN:
    case Kind::MOVE:
    case Kind::UP:
        if (!parseNumber(w[next], event.touchId) || event.touchId < 0) {
            return "touch id " + quoted(w[next]) + " is not a whole number of 0 or more";
        }
        // Steps past the touch id so that the shared position code finds x and y. For "0.5 down 7
        // 100 200" they are words 3 and 4, for a tap words 2 and 3.
        ++next;
        [[fallthrough]];
    case Kind::TAP:
        if (!parseCoordinate(w[next], InputScript::DESIGN_WIDTH, event.x) ||
            !parseCoordinate(w[next + 1], InputScript::DESIGN_HEIGHT, event.y)) {
            return "position " + engine::Quoted::escaped(w[next]) + " " +
                   engine::Quoted::escaped(w[next + 1]) + " is not inside the 1136 x 640 canvas";
        }
        return "";
    case Kind::KEY:
        if (const auto key = InputScript::keyNamed(w[next])) {
            event.key = *key;
            return "";
        }
        return "unknown key " + quoted(w[next]);
    case Kind::SHOT:
        // The path is taken as written; nothing about it is checked at this point.
        event.path = w[next];
        return "";
    case Kind::BACK:
    case Kind::BACKGROUND:
    case Kind::FOREGROUND:
    case Kind::QUIT:
        return "";
    }
    return "";
}

} // namespace

std::optional<engine::KeyCode> InputScript::keyNamed(const std::string& name) {
    static const std::map<std::string, engine::KeyCode> table = [] {
        std::map<std::string, engine::KeyCode> keys = {
            {"SPACE", engine::KeyCode::KEY_SPACE},
            {"ENTER", engine::KeyCode::KEY_ENTER},
            {"RETURN", engine::KeyCode::KEY_ENTER},
            {"TAB", engine::KeyCode::KEY_TAB},
            {"BACKSPACE", engine::KeyCode::KEY_BACKSPACE},
            {"BACK", engine::KeyCode::KEY_BACK},
            {"ESCAPE", engine::KeyCode::KEY_ESCAPE},
            {"LEFT", engine::KeyCode::KEY_LEFT_ARROW},
            {"RIGHT", engine::KeyCode::KEY_RIGHT_ARROW},
            {"UP", engine::KeyCode::KEY_UP_ARROW},
            {"DOWN", engine::KeyCode::KEY_DOWN_ARROW},
        };
        // Relies on the letter key codes being consecutive: i = 2 maps "C" to KEY_A + 2. The
        // digits and function keys below depend on the same property.
        for (int i = 0; i < LETTER_COUNT; ++i) {
            keys[std::string(1, static_cast<char>('A' + i))] =
                static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::KEY_A) + i);
        }
        for (int i = 0; i < DIGIT_COUNT; ++i) {
            keys[std::string(1, static_cast<char>('0' + i))] =
                static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::KEY_0) + i);
        }
        for (int i = 0; i < FUNCTION_KEY_COUNT; ++i) {
            // Names count from 1 and codes from 0, so i = 11 gives "F12".
            keys["F" + std::to_string(i + 1)] =
                static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::KEY_F1) + i);
        }
        return keys;
    }();
    // The table holds upper-case names, so "space" and "Space" both find SPACE.
    const auto found = table.find(upper(name));
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Returns false for a kind it does not inject: KEY, BACKGROUND, FOREGROUND, SHOT and QUIT are left
// to the caller.
bool InputScript::injectInput(const ScriptEvent& e, engine::InputInjector& input) {
    const engine::Vec2 point(e.x, e.y);
    switch (e.kind) {
    case Kind::TAP:
        // A tap line carries no touch id, so the event's default one is used here.
        input.touchBegan(e.touchId, point);
        input.touchEnded(e.touchId, point);
        return true;
    case Kind::DOWN:
        input.touchBegan(e.touchId, point);
        return true;
    case Kind::MOVE:
        input.touchMoved(e.touchId, point);
        return true;
    case Kind::UP:
        input.touchEnded(e.touchId, point);
        return true;
    case Kind::BACK:
        input.keyPressed(engine::KeyCode::KEY_BACK);
        input.keyReleased(engine::KeyCode::KEY_BACK);
        return true;
    default:
        return false;
    }
}

InputScript::Result InputScript::load(const std::string& path) {
    std::string text;
    std::string problem;
    if (engine::RegularFile::read(path, MAX_FILE_BYTES, text, problem) !=
        engine::RegularFile::Status::READ) {
        // This error has no line number, and the event list stays empty.
        Result failed;
        failed.error = "cannot be read: " + problem;
        return failed;
    }
    return parse(text);
}

InputScript::Result InputScript::parse(const std::string& text) {
    Result result;
    std::istringstream lines(text);
    int lineNumber = 0;
    double previousSeconds = 0.0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the file.
        ++lineNumber;
        const std::vector<std::string> w = words(line);
        if (w.empty()) {
            continue;
        }
        ScriptEvent event;
        event.line = lineNumber;
        std::string problem;
        // The finite check has to come first: a NaN compares false with everything and would pass
        // the range and order tests that follow.
        if (!parseNumber(w[0], event.seconds) || !std::isfinite(event.seconds) ||
            event.seconds < 0.0) {
            problem = quoted(w[0]) + " is not a time in seconds of 0 or more";
        } else if (event.seconds > InputScript::MAX_SECONDS) {
            // A time equal to the previous one is allowed, so two lines at 1.0 are both kept, in
            // file order.
            problem = quoted(w[0]) + " is beyond 24 hours";
        } else if (event.seconds < previousSeconds) {
            problem = "the time goes back before the previous line's";
        } else if (w.size() < 2) {
            problem = "a command must follow the time";
        } else {
            problem = readOperands(w, event);
        }
        if (!problem.empty()) {
            // Events already accepted are dropped, so a caller never gets the first half of a
            // faulty script.
            result.events.clear();
            result.error = "line " + std::to_string(lineNumber) + ": " + problem;
            return result;
        }
        previousSeconds = event.seconds;
        result.events.push_back(event);
    }
    return result;
}

} // namespace host
