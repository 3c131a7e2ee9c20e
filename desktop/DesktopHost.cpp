/*
 * Drives the application from start to exit with one clock, now, which is measured in a window and
 * computed from the frame number when headless. run() opens the surface, starts the companion,
 * launches the game, loops, then writes the last screenshot and sends the game to the background.
 * Each pass handles window events, due script inputs and the companion before
 * director->mainLoop(), so inputs take effect in the frame that follows. inBackground is shared by
 * window events, script events and the exit, so that the application is told of each change once.
 */
#include "DesktopHost.h"

#include "DesktopCompanion.h"
#include "DesktopWindow.h"

#include "engine/backend/SdlAudioBackend.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/base/AffineTransform.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Scene.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>

namespace desktop {

namespace {

// Script times and frame times are compared with this much slack, so an input at 0.5 s
// lands on the frame that starts at 0.5 s despite rounding.
constexpr double TIME_SLACK = 1e-9;
constexpr double MILLISECONDS_PER_SECOND = 1000.0;

double secondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

DesktopHost::DesktopHost(const Options& opts, std::vector<ScriptEvent> events,
                         DesktopCompanion& desktopCompanion)
    : options(opts), script(std::move(events)), companion(desktopCompanion) {}

DesktopHost::~DesktopHost() {
    input.cancelAll();
    // The Director and Audio were given plain pointers to objects this class owns, so they are
    // cleared here, before the members are destroyed after the body.
    engine::Director::getInstance()->setRenderer(nullptr);
    engine::Audio::getInstance()->setBackend(nullptr);
}

bool DesktopHost::openSurface(const char* windowTitle) {
    engine::Director* director = engine::Director::getInstance();
    if (options.headless) {
        offscreen = engine::SdlRenderer::createOffscreen(WINDOW_WIDTH, WINDOW_HEIGHT);
        if (!offscreen) {
            return false;
        }
        director->setView(engine::View::create());
        director->setRenderer(offscreen.get());
        return true;
    }
    window = DesktopWindow::open(windowTitle, WINDOW_WIDTH, WINDOW_HEIGHT);
    if (!window) {
        return false;
    }
    director->setView(window->getView());
    director->setRenderer(window->getRenderer());
    audio = std::make_unique<engine::SdlAudioBackend>();
    // Without a working audio device the window still opens and the backend is not installed.
    // Headless runs return earlier and create none.
    if (audio->isOpen()) {
        engine::Audio::getInstance()->setBackend(audio.get());
    }
    return true;
}

int DesktopHost::run(engine::Application& application, const char* windowTitle) {
    application.initGLContextAttrs();
    if (!openSurface(windowTitle)) {
        std::fprintf(stderr, "cannot start: no surface to draw on\n");
        return 1;
    }
    // Started before the launch, so that Java methods the game calls while launching are already
    // registered.
    companion.start();
    if (!application.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "cannot start: the game did not launch\n");
        return 1;
    }
    loop(application);
    int status = 0;
    if (!options.screenshotPath.empty() && !writeScreenshot(options.screenshotPath)) {
        status = 1;
    }
    // Skipped when a window or script event has already put the game in the background.
    if (!inBackground) {
        application.applicationDidEnterBackground();
    }
    return status;
}

void DesktopHost::loop(engine::Application& application) {
    engine::Director* director = engine::Director::getInstance();
    const Uint64 start = SDL_GetPerformanceCounter();
    double now = 0.0;
    double previous = 0.0;
    for (unsigned long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (window) {
            const DesktopWindow::Happenings happened = window->pollEvents(input);
            if (happened.quit) {
                return;
            }
            if (happened.background && !inBackground) {
                inBackground = true;
                application.applicationDidEnterBackground();
            }
            if (happened.foreground && inBackground) {
                inBackground = false;
                application.applicationWillEnterForeground();
            }
        }
        if (!playDueInputs(now, application)) {
            return;
        }
        companion.update(now);
        const double interval = director->getAnimationInterval();
        double dt = interval;
        if (!options.headless) {
            now = secondsSince(start);
            // A stall of 0.25 s advances the game by 0.1 s, and because previous still moves to
            // now, the other 0.15 s is dropped, not caught up.
            dt = std::min(now - previous, MAX_FRAME_SECONDS);
            previous = now;
        }
        director->mainLoop(static_cast<float>(dt));
        if (director->isEndRequested()) {
            return;
        }
        if (options.headless) {
            // Multiplying avoids the rounding drift of repeated addition. At an interval of 1/60
            // s, frame 29 sets now to 0.5 s, so an input at 0.5 s plays just before frame 30.
            now = static_cast<double>(frame + 1) * interval;
            // Checked after the frame, so the last input gets one frame to act; an empty script
            // without a frame limit still runs one frame.
            if (!options.frames && nextEvent == script.size()) {
                return;
            }
        } else {
            pace(start, now, interval);
        }
    }
}

// Vsync paces most windows; this keeps a window without it (or a minimised one) from
// spinning faster than the frame interval.
void DesktopHost::pace(Uint64 start, double frameStart, double interval) const {
    // For a frame begun at 1.000 s with an interval of 0.0167 s, at 1.005 s the spare is 0.0117 s
    // and the delay 11 ms, rounded down. A late frame gives a negative spare, which must not reach
    // the unsigned cast.
    const double spare = frameStart + interval - secondsSince(start);
    if (spare > 0.0) {
        SDL_Delay(static_cast<Uint32>(spare * MILLISECONDS_PER_SECOND));
    }
}

bool DesktopHost::playDueInputs(double now, engine::Application& application) {
    using Kind = ScriptEvent::Kind;
    // Stops at the first input not yet due, so the script must be in time order. nextEvent
    // persists between calls, so each input plays once.
    for (; nextEvent < script.size() && script[nextEvent].seconds <= now + TIME_SLACK;
         ++nextEvent) {
        const ScriptEvent& e = script[nextEvent];
        const engine::Vec2 point(e.x, e.y);
        switch (e.kind) {
        case Kind::TAP:
            input.touchBegan(0, point);
            input.touchEnded(0, point);
            break;
        case Kind::DOWN:
            input.touchBegan(e.touchId, point);
            break;
        case Kind::MOVE:
            input.touchMoved(e.touchId, point);
            break;
        case Kind::UP:
            input.touchEnded(e.touchId, point);
            break;
        case Kind::BACK:
            input.keyPressed(engine::KeyCode::KEY_BACK);
            input.keyReleased(engine::KeyCode::KEY_BACK);
            break;
        case Kind::KEY:
            input.keyPressed(e.key);
            input.keyReleased(e.key);
            break;
        case Kind::BACKGROUND:
            if (!inBackground) {
                inBackground = true;
                application.applicationDidEnterBackground();
            }
            break;
        case Kind::FOREGROUND:
            if (inBackground) {
                inBackground = false;
                application.applicationWillEnterForeground();
            }
            break;
        case Kind::SHOT:
            // The engine step of this pass has not run yet, so the picture predates it. A failure
            // is printed but does not end the run.
            writeScreenshot(e.path);
            break;
        case Kind::QUIT:
            ++nextEvent;
            return false;
        }
    }
    return true;
}

// The last frame as drawn. A window's picture cannot be read back reliably once shown, so
// windowed shots draw the running scene again into an offscreen picture of the design size.
bool DesktopHost::writeScreenshot(const std::string& path) {
    engine::SdlRenderer* renderer = offscreen.get();
    if (window) {
        if (!offscreen) {
            offscreen = engine::SdlRenderer::createOffscreen(WINDOW_WIDTH, WINDOW_HEIGHT);
        }
        renderer = offscreen.get();
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!renderer || !scene) {
            std::fprintf(stderr, "cannot write the screenshot %s: nothing drawn\n", path.c_str());
            return false;
        }
        // Only the drawing is repeated, without a mainLoop step, so taking a shot does not advance
        // the game's time.
        renderer->beginFrame();
        scene->visit(renderer, engine::AffineTransform::IDENTITY);
        renderer->endFrame();
    }
    if (!renderer->screenshot(path)) {
        std::fprintf(stderr, "cannot write the screenshot %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace desktop
