// InputScript: a plain-text list of timed inputs, one per line, replayed by both programs
// (see README.md for the format). Times are in seconds from the start, positions in design
// points, times within 24 hours. Parsing checks every line before anything runs; the first bad
// line is reported by its number (words quoted with control bytes escaped) and nothing is
// played.
#pragma once

#include "engine/core/KeyCode.h"

namespace engine {
class InputInjector;
}

#include <optional>
#include <string>
#include <vector>

namespace host {

struct ScriptEvent {
    enum class Kind { TAP, DOWN, MOVE, UP, BACK, KEY, BACKGROUND, FOREGROUND, SHOT, QUIT };

    double seconds = 0.0;
    Kind kind = Kind::TAP;
    int touchId = 0;
    float x = 0.0f;
    float y = 0.0f;
    engine::KeyCode key = engine::KeyCode::KEY_NONE;
    std::string path;
    int line = 0;

    bool operator==(const ScriptEvent&) const = default;
};

class InputScript {
public:
    static constexpr float DESIGN_WIDTH = 1136.0f;
    static constexpr float DESIGN_HEIGHT = 640.0f;
    static constexpr double MAX_SECONDS = 24.0 * 60.0 * 60.0;
    // Far beyond any script a person or a test writes.
    static constexpr size_t MAX_FILE_BYTES = 16 * 1024 * 1024;

    struct Result {
        std::vector<ScriptEvent> events;
        // "line N: ..." for the first malformed line; empty when every line is good.
        std::string error;
    };

    static Result parse(const std::string& text);
    // Reads and parses a script file; a missing, unreadable or oversized file, or anything but
    // a regular file, is an error too.
    static Result load(const std::string& path);
    // Letters, digits, SPACE, ENTER, TAB, BACKSPACE, BACK (ESCAPE), arrows LEFT/RIGHT/UP/DOWN
    // and F1-F12, in any case.
    static std::optional<engine::KeyCode> keyNamed(const std::string& name);
    // Plays a touch or back-key event into the engine; false for the kinds the host plays.
    static bool injectInput(const ScriptEvent& event, engine::InputInjector& input);
};

} // namespace host
