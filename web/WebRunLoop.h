// WebRunLoop: runs the application in the page, one engine frame per browser frame. It opens
// the engine's SDL window on the page's canvas (WebGL), the SDL audio backend (Web Audio) and
// the SDL input (mouse, every finger, keys; Escape and the browser's back gesture are the back
// key), launches the application and then, each frame: the page's events, the script's inputs
// due, the companion, one engine frame. The page being hidden and shown again is going to the
// background and coming back; the window losing focus is not. After every frame in which the
// settings file was written, the page is asked to persist the settings folder; a write that fails
// shows the failed-save notice.
// With a script, frames take exactly the frame interval, as the desktop's headless runs do,
// and a "shot" writes the frame drawn just before it, so the same script gives the same
// pictures at the same frames; the run ends at "quit" or after the last input by going to the
// background (which saves) and reporting to the page.
#pragma once

#include "host/InputScript.h"
#include "host/ScriptPlayer.h"

#include "engine/core/KeyCode.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Application;
class SdlAudioBackend;
class SdlInput;
} // namespace engine

namespace host {
class Window;
} // namespace host

namespace web {

class WebCompanion;

class WebRunLoop {
public:
    static constexpr int CANVAS_WIDTH = 1136;
    static constexpr int CANVAS_HEIGHT = 640;

    // scripted: frames take exactly the frame interval (also with an empty script).
    WebRunLoop(std::vector<host::ScriptEvent> script, bool scripted, WebCompanion& companion);
    ~WebRunLoop();
    WebRunLoop(const WebRunLoop&) = delete;
    WebRunLoop& operator=(const WebRunLoop&) = delete;

    // False when there is no canvas to draw on or the game does not launch.
    bool start(engine::Application& application);
    // One browser frame.
    void frame();
    // The page was hidden or shown again.
    void setPageHidden(bool hidden);
    // The device back key, pressed and released.
    void pressBack();

private:
    void handleEvents();
    void offerKey(engine::KeyCode key);
    // Writes the shots due by `now` from the frame just drawn.
    void takeDueShots(double now);
    void finish();
    void persistIfSaved();
    // Seconds since start: frames times the interval with a script, else the page's clock.
    double pageClock() const;

    engine::Application* application = nullptr;
    host::ScriptPlayer script;
    bool scripted;
    WebCompanion& companion;
    std::unique_ptr<host::Window> window;
    std::unique_ptr<engine::SdlInput> input;
    std::unique_ptr<engine::SdlAudioBackend> audio;
    bool finished = false;
    unsigned long frames = 0;
    double startTime = 0.0;
    double now = 0.0;
    double previousFrame = 0.0;
    // The settings file as last persisted; empty before the first check.
    std::string savedFileStamp;
    // Engine frame times once the first second is over, for the page's figures.
    double measuredMs = 0.0;
    int measuredFrames = 0;
};

} // namespace web
