/*
 * Ties the window, director, audio and application together for one run of the program. Each pass
 * of the loop drains the event queue, checks for a reason to quit, runs one director frame and
 * sleeps off the time left. The window and the audio backend are owned by run and lent out as raw
 * pointers, so the director and caches are torn down while both still exist.
 */
#include "engine/backend/DesktopHost.h"

#include <SDL.h>
#include <algorithm>
#include <memory>

#include "engine/backend/DesktopView.h"
#include "engine/backend/DesktopWindow.h"
#include "engine/backend/SdlAudioBackend.h"
#include "engine/backend/SdlInput.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"

namespace engine {

namespace {

constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;
constexpr double MILLISECONDS = 1000.0;
// While stopped (in the background) the loop waits this long for an event between frames.
constexpr int IDLE_WAIT_MS = 100;

// The counter's starting point is arbitrary, so only differences between two readings mean
// anything.
double now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

float DesktopHost::frameDelta(double measuredSeconds) {
    // A measured 0.25 s is played as 0.1 s, and a negative reading becomes 0.
    return static_cast<float>(std::clamp(measuredSeconds, 0.0, MAX_FRAME_SECONDS));
}

int DesktopHost::run(Application& app, const Options& options) {
    app.initGLContextAttrs();
    std::unique_ptr<DesktopWindow> window =
        DesktopWindow::open(options.title, options.width, options.height, options.vsync);
    if (!window) {
        return EXIT_FAILED;
    }
    Director* director = Director::getInstance();
    director->setView(window->getView());
    director->setRenderer(window->getRenderer());

    auto audio = std::make_unique<SdlAudioBackend>();
    if (audio->isOpen()) {
        Audio::getInstance()->setBackend(audio.get());
    }

    int status = EXIT_OK;
    if (!app.applicationDidFinishLaunching()) {
        status = EXIT_FAILED;
    } else {
        SdlInput input(window->getView());
        double last = now();
        bool running = true;
        while (running) {
            SDL_Event event;
            // The wait takes the event off the queue, so it is pushed back for the poll loop below
            // to handle like the others.
            if (!director->isAnimating() && SDL_WaitEventTimeout(&event, IDLE_WAIT_MS) == 1) {
                SDL_PushEvent(&event);
            }
            while (SDL_PollEvent(&event) == 1) {
                switch (input.handle(event)) {
                case SdlInput::Outcome::QUIT:
                    running = false;
                    break;
                case SdlInput::Outcome::TOGGLE_FULLSCREEN:
                    window->toggleFullscreen();
                    break;
                case SdlInput::Outcome::RESIZED:
                    window->refreshSize();
                    break;
                case SdlInput::Outcome::NONE:
                    break;
                }
            }
            if (director->isEndRequested() || window->getView()->isCloseRequested()) {
                running = false;
            }
            if (!running) {
                break;
            }
            const double frameStart = now();
            // Read again before each frame, so a design resolution changed while running reaches
            // the renderer.
            window->getRenderer()->setDesignSize(window->getView()->getDesignResolutionSize());
            director->mainLoop(frameDelta(frameStart - last));
            // Taken from the frame's start, so the next delta also covers this frame's work and
            // its delay.
            last = frameStart;
            // At an interval of 1/60 s, a frame that took 5 ms leaves about 11.67 ms, cut to an 11
            // ms delay.
            const double spare = director->getAnimationInterval() - (now() - frameStart);
            if (spare > 0.0) {
                SDL_Delay(static_cast<Uint32>(spare * MILLISECONDS));
            }
        }
    }

    // A refused launch comes through here too, so whatever the application had set up by then is
    // also released.
    director->reset();
    AnimationCache::destroyInstance();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    // The facade must let go of the backend before the local audio pointer destroys it on return.
    Audio::getInstance()->setBackend(nullptr);
    return status;
}

} // namespace engine
