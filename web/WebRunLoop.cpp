/*
 * Drives the engine from the browser's frame callback. start() opens the window, input and audio
 * and launches the application; frame() then plays events and script inputs, draws, advances the
 * clock, takes due shots and checks for a save. The member now is the time of the frame about to
 * be drawn, and the script, companion and engine step all work from it. finish() ends the run once
 * and sends the report.
 */
#include "WebRunLoop.h"

#include "WebCompanion.h"
#include "WebPage.h"
#include "host/HookKeys.h"

#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/cache/MissingResources.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"
#include "engine/platform/UserDefault.h"
#include "host/FrameTime.h"
#include "host/Window.h"
#include "host/WindowView.h"

#include "engine/scene/Scene.h"

#include <SDL.h>
#include <cstdlib>
#include <cxxabi.h>
#include <emscripten.h>
#include <sys/stat.h>
#include <typeinfo>

namespace web {

namespace {

constexpr double MILLISECONDS = 1000.0;
// Frames of the first second (loading, first uploads) are left out of the frame figure.
constexpr double SETTLED_SECONDS = 1.0;

// Identifies one state of the file by inode, size and modification time, so a write is noticed
// without reading the contents. A file that cannot be examined gives an empty stamp.
std::string fileStamp(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return "";
    }
    return std::to_string(info.st_ino) + ":" + std::to_string(info.st_size) + ":" +
           std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
}

// "out/menu.png" gives "menu.png"; a path without a slash is returned whole.
std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

WebRunLoop::WebRunLoop(std::vector<host::ScriptEvent> events, bool isScripted,
                       WebCompanion& webCompanion)
    : script(std::move(events)), scripted(isScripted), companion(webCompanion) {
    engine::UserDefault::setFlushFailureHandler(
        [](const std::string& problem) { WebPage::showSaveFailed(problem); });
}

// Audio was given a bare pointer to the backend this object owns. The body runs before the members
// are destroyed, so the pointer is cleared while the backend still exists.
WebRunLoop::~WebRunLoop() {
    engine::UserDefault::setFlushFailureHandler(nullptr);
    engine::Audio::getInstance()->setBackend(nullptr);
}

bool WebRunLoop::start(engine::Application& app) {
    application = &app;
    // Context attributes have to be set before the window is opened, because SDL applies them when
    // it creates the window and its context.
    app.initGLContextAttrs();
    // The page draws with WebGL, whatever implements it.
    window = host::Window::open("", CANVAS_WIDTH, CANVAS_HEIGHT, true, host::Window::Drawing::GPU);
    if (!window) {
        return false;
    }
    input = std::make_unique<engine::SdlInput>(window->getView());
    engine::Director* director = engine::Director::getInstance();
    director->setView(window->getView());
    director->setRenderer(window->getRenderer());
    audio = std::make_unique<engine::SdlAudioBackend>();
    // Sound is optional: if the device does not open, no backend is set and the launch goes on.
    if (audio->isOpen()) {
        engine::Audio::getInstance()->setBackend(audio.get());
    }
    // The companion is started and the director has its view and renderer before the application
    // launches, so launch code can already use them.
    companion.start();
    if (!app.applicationDidFinishLaunching()) {
        return false;
    }
    // A first run has just written the store; the first frame's check persists it.
    startTime = emscripten_get_now() / MILLISECONDS;
    // The clock starts after the launch, so loading time is not part of it, and the first frame
    // runs at time 0.
    return true;
}

void WebRunLoop::frame() {
    if (finished) {
        return;
    }
    handleEvents();
    // Shots are taken right after the frame before them was drawn (takeDueShots).
    if (!script.playDue(now, input->injector(), *application,
                        [this](engine::KeyCode key) { offerKey(key); })) {
        finish();
        return;
    }
    companion.update(now, input->isInBackground());
    engine::Director* director = engine::Director::getInstance();
    window->getRenderer()->setDesignSize(window->getView()->getDesignResolutionSize());
    const double interval = director->getAnimationInterval();
    const double began = emscripten_get_now();
    if (scripted) {
        director->mainLoop(static_cast<float>(interval));
    } else {
        director->mainLoop(host::FrameTime::frameDelta(now - previousFrame));
    }
    // Only the engine's main loop is timed, not the events, the companion or the wait for the
    // browser.
    const double frameMs = emscripten_get_now() - began;
    if (now >= SETTLED_SECONDS) {
        measuredMs += frameMs;
        ++measuredFrames;
    }
    // The count has to go up before pageClock() is read, since scripted time is derived from it.
    // With a 1/60 s interval the 30th frame moves the clock to 0.5, so a shot due at 0.5 shows
    // that frame, before the inputs due at 0.5 are played.
    WebPage::frameDrawn(static_cast<int>(++frames));
    previousFrame = now;
    now = pageClock();
    takeDueShots(now);
    persistIfSaved();
    // A script without events is not ended here; it keeps running at the fixed step.
    if (scripted && script.isDone() && !script.isEmpty()) {
        finish();
    }
}

void WebRunLoop::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            // The page tells visibility itself, at once (a hidden page draws no frames).
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_SHOWN:
                // Continues the polling loop, not the switch, so these events never reach
                // input->handle() below.
                continue;
            default:
                break;
            }
        }
        // Repeats of a held key are left out, so a hook key fires once per press. The event still
        // goes on to the input afterwards.
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
            if (const auto key = engine::SdlInput::keyCodeFor(event.key.keysym.sym)) {
                offerKey(*key);
            }
        }
        if (input->handle(event) == engine::SdlInput::Outcome::RESIZED) {
            window->refreshSize();
        }
    }
}

void WebRunLoop::offerKey(engine::KeyCode key) {
    host::HookKeys::fire(key, input->injector());
}

// Ignored after finish(), which has already left the application in the background.
void WebRunLoop::setPageHidden(bool hidden) {
    if (finished) {
        return;
    }
    // A hidden page draws no frames: the advertisement's countdown stops now, and the first
    // frame back starts from the time shown, not from the last frame before hiding.
    now = pageClock();
    if (hidden) {
        input->enterBackground();
        companion.update(now, true);
    } else {
        input->enterForeground();
    }
    // No frame follows while the page is hidden, so a save made on going to the background has to
    // be noticed here.
    persistIfSaved();
}

// Scripted time depends only on the number of frames drawn, so a slow browser does not shift the
// script's inputs.
double WebRunLoop::pageClock() const {
    if (scripted) {
        return static_cast<double>(frames) *
               engine::Director::getInstance()->getAnimationInterval();
    }
    return emscripten_get_now() / MILLISECONDS - startTime;
}

void WebRunLoop::pressBack() {
    host::ScriptPlayer::pressKey(engine::KeyCode::KEY_BACK, input->injector());
}

void WebRunLoop::takeDueShots(double time) {
    for (const std::string& shot : script.dueShots(time)) {
        // Only the name is the script's: the page keeps every picture in one folder.
        const std::string name = baseName(shot);
        const std::string path = std::string(WebPage::SHOT_DIR) + "/" + name;
        // The page is handed the file only if the renderer managed to write it.
        if (window->getRenderer()->screenshot(path)) {
            WebPage::takeShot(name, path);
        }
    }
}

void WebRunLoop::finish() {
    finished = true;
    // Skipped when the script or the page has already put the application in the background, so it
    // is not told twice. This comes before persistIfSaved() so that what is saved on the way out
    // is persisted too.
    if (!script.isInBackground() && !input->isInBackground()) {
        application->applicationDidEnterBackground();
    }
    persistIfSaved();
    emscripten_cancel_main_loop();
    WebPage::RunReport report;
    engine::Audio* sound = engine::Audio::getInstance();
    report.missingResources =
        engine::MissingResources::count() + static_cast<int>(sound->getMissingSoundCount());
    report.missingNames = engine::MissingResources::names();
    for (const std::string& name : sound->getMissingSounds()) {
        report.missingNames.push_back("sound: " + name);
    }
    // A run that ends within the first second has no measured frames and reports 0 instead of
    // dividing by zero.
    report.averageFrameMs = measuredFrames > 0 ? measuredMs / measuredFrames : 0.0;
    report.frames = static_cast<int>(frames);
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        int status = 0;
        // typeid on the object itself gives the class of the actual scene. The demangled name is
        // allocated with malloc, so it is copied and then freed; it is null if demangling fails.
        char* sceneClass = abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, &status);
        report.scene = sceneClass != nullptr ? sceneClass : "";
        std::free(sceneClass);
    }
    report.soundOpen = audio && audio->isOpen();
    WebPage::runFinished(report);
}

// The stored stamp starts empty, so a settings file that already exists causes one request at the
// first check, while a missing file causes none. After that there is one request for each change
// of stamp seen.
void WebRunLoop::persistIfSaved() {
    const std::string stamp = fileStamp(engine::UserDefault::getFilePath());
    if (stamp != savedFileStamp) {
        savedFileStamp = stamp;
        WebPage::persistSaves();
    }
}

} // namespace web
