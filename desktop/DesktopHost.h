// DesktopHost: runs the application on the desktop. It makes the window (or, headless, an
// offscreen picture and a view without a window), launches the application, and runs the
// frame loop: window input, the timed inputs of a script, the companion's simulated
// advertisements, then one engine frame. Windowed frames take the measured time, capped;
// headless frames take exactly the frame interval and run as fast as they can, so a headless
// script replays identically. The program ends on a quit (window, script, exit view), after
// the frame limit, or headless after the script's last input; it then goes to the background
// (which saves the game state, as leaving does on a phone) and writes the final screenshot.
#pragma once

#include "CommandLine.h"
#include "InputScript.h"

#include "engine/core/InputInjector.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Application;
class SdlAudioBackend;
class SdlRenderer;
class View;
} // namespace engine

namespace desktop {

class DesktopCompanion;
class DesktopWindow;

class DesktopHost {
public:
    static constexpr int WINDOW_WIDTH = 1136;
    static constexpr int WINDOW_HEIGHT = 640;
    // The longest step a slow windowed frame may take.
    static constexpr double MAX_FRAME_SECONDS = 0.1;

    DesktopHost(const Options& options, std::vector<ScriptEvent> script,
                DesktopCompanion& companion);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Returns the process exit status.
    int run(engine::Application& application, const char* windowTitle);

private:
    bool openSurface(const char* windowTitle);
    // Runs the script inputs due by `now`; false when one of them quits.
    bool playDueInputs(double now, engine::Application& application);
    bool writeScreenshot(const std::string& path);
    void loop(engine::Application& application);
    void pace(std::uint64_t start, double frameStart, double interval) const;

    Options options;
    std::vector<ScriptEvent> script;
    std::size_t nextEvent = 0;
    DesktopCompanion& companion;
    engine::InputInjector input;
    std::unique_ptr<DesktopWindow> window;
    // Headless: the picture every frame is drawn into. Windowed: where screenshots are drawn.
    std::unique_ptr<engine::SdlRenderer> offscreen;
    std::unique_ptr<engine::SdlAudioBackend> audio;
    bool inBackground = false;
};

} // namespace desktop
