// RunLoop: runs the application on the desktop. It opens the engine's desktop window (or,
// headless, an offscreen picture and a view without a window), launches the application and
// runs the frame loop: window input (with game controllers), the timed inputs of a script, the
// companion's simulated advertisements, then one engine frame. Windowed frames take the measured
// time, capped, and are paced to the frame interval; headless frames take exactly the frame
// interval and run as fast as they can, so a headless script replays identically. The program ends
// on a quit (window, script, exit view), after the frame limit, or, headless without one, after the
// script's last input; it then writes the final screenshot, runs the work queued for the next
// frame, and goes to the background (again, if that work ran there), which saves the game state
// as leaving does on a phone. A save that fails is shown once as a
// notice; a final save or a screenshot (the final one or a script's) that fails makes the exit
// status 1. A window opens where the last
// one was left (WindowMemory) unless the flags say full screen or windowed; the game's window
// (one with a companion) remembers its placement after that last save. A key binding, when
// set, is offered every key pressed (in the window or by the script) before the engine sees the
// key.
#pragma once

#include "CommandLine.h"
#include "NoticeOverlay.h"
#include "host/InputScript.h"
#include "host/ScriptPlayer.h"

#include "engine/backend/sdl/SdlControllers.h"
#include "engine/core/InputInjector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Application;
class SdlAudioBackend;
class SdlInput;
class SdlRenderer;
class SoundRecorder;
} // namespace engine

namespace host {
class Companion;
class Window;
} // namespace host

namespace desktop {

class RunLoop {
public:
    static constexpr int WINDOW_WIDTH = 1136;
    static constexpr int WINDOW_HEIGHT = 640;
    // The window's class (X11 WM_CLASS, Wayland app id), which the menu entry's
    // StartupWMClass names so that a dock matches the window to the entry.
    static constexpr const char* WINDOW_CLASS = "ravelstone";
    // The text of the notice a failed save shows.
    static constexpr const char* TEXT_SAVE_FAILED = "save_failed_tips";

    // May inject input of its own for the key.
    using KeyBinding = std::function<void(engine::KeyCode key, engine::InputInjector& input)>;
    // What a game controller's press does (windowed runs read the controllers).
    using ControllerBinding = std::function<void(const engine::SdlControllers::Press& press,
                                                 engine::InputInjector& input)>;

    // The companion may be null (a program without a Java side).
    RunLoop(const Options& options, std::vector<host::ScriptEvent> script,
            host::Companion* companion);
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    void setKeyBinding(KeyBinding binding) { keyBinding = std::move(binding); }
    void setControllerBinding(ControllerBinding binding) { controllerBinding = std::move(binding); }

    // Returns the process exit status.
    int run(engine::Application& application, const char* windowTitle);

private:
    bool openSurface(const char* windowTitle);
    bool openSoundRecording();
    void loop(engine::Application& application);
    // False when the window asks to quit.
    bool handleWindowEvents();
    // By the script or by the window (minimised or unfocused).
    bool isInBackground() const;
    bool writeScreenshot(const std::string& path);
    engine::InputInjector& injector();
    void offerKey(engine::KeyCode key);
    // The notices to show this frame: the companion's toasts and a failed save's notice.
    std::vector<std::string> noticeTexts(double now);

    Options options;
    host::ScriptPlayer script;
    host::Companion* companion;
    engine::InputInjector headlessInput;
    std::unique_ptr<host::Window> window;
    std::unique_ptr<engine::SdlInput> windowInput;
    std::unique_ptr<engine::SdlControllers> controllers;
    // Headless: the picture every frame is drawn into. Windowed: where screenshots are drawn.
    std::unique_ptr<engine::SdlRenderer> offscreen;
    std::unique_ptr<engine::SdlAudioBackend> audio;
    // Headless with --record-sound: what the mixer plays, in step with the frames.
    std::unique_ptr<engine::SoundRecorder> soundRecorder;
    NoticeOverlay notices;
    KeyBinding keyBinding;
    ControllerBinding controllerBinding;
    // Set by the settings store's first failed write; shown once, from the next frame on.
    std::string saveFailure;
    bool saveFailureShown = false;
    // A script's screenshot could not be written: the run ends as failed.
    bool shotFailed = false;
    double saveFailureUntil = 0.0;
};

} // namespace desktop
