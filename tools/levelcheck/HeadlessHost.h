// HeadlessHost: the engine booted without a window for the level check: a fresh Director at
// the 1136 x 640 design size, the resource pack on the search path, the settings store in a
// temporary directory of its own (so a check never touches a player's saved game), silent
// audio, and an input injector for the bot's fingers. Frames are stepped with a fixed dt. The
// host owns the temporary directory and removes it, with the engine's state, when destroyed.
#pragma once

#include <string>

#include "engine/core/InputInjector.h"

class HeadlessHost {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    explicit HeadlessHost(const std::string& packDirectory);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    // False, with the reason in error(), when the pack or the temporary store is missing.
    bool ready() const { return _error.empty(); }
    const std::string& error() const { return _error; }

    void stepFrame();
    engine::InputInjector& input() { return _input; }
    // Resources asked for by name and not found since the host started.
    int missingResourceCount() const;

private:
    engine::InputInjector _input;
    std::string _tempDirectory;
    std::string _error;
};
