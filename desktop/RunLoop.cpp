/*
 * Sets up the drawing surface, input and sound, then drives the application frame by frame and
 * saves on the way out. run() opens the surface before the application launches, so the director
 * already has its view and renderer, and then enters loop(), whose clock `now` times the script,
 * the companion and the notices. Window, script and key bindings share one input injector. The
 * director, audio and settings singletons hold pointers into this object, so the destructor
 * detaches them before its members go.
 */
#include "RunLoop.h"

#include "WindowMemory.h"
#include "host/Companion.h"

#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SoundRecorder.h"
#include "engine/base/AffineTransform.h"
#include "engine/cache/PictureCaches.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "game/ui/ZkTextManager.h"
#include "host/FrameTime.h"
#include "host/Window.h"
#include "host/WindowView.h"

#include <SDL.h>
#include <cstdio>

namespace desktop {

namespace {

constexpr int EXIT_FAILED = 1;
constexpr double MILLISECONDS_PER_SECOND = 1000.0;
// While the window is in the background the loop waits this long for an event per frame.
constexpr int IDLE_WAIT_MS = 100;
constexpr double SAVE_NOTICE_SECONDS = 4.0;
// The log's line stays in English; the player reads the notice in the game's language.
constexpr const char* SAVE_NOTICE = "Your progress could not be saved.";

// Counts from an arbitrary origin, so only differences between two readings mean anything.
double clockSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

RunLoop::RunLoop(const Options& opts, std::vector<host::ScriptEvent> events,
                 host::Companion* desktopCompanion)
    : options(opts), script(std::move(events)), companion(desktopCompanion) {
    // Only the first problem is kept, so noticeTexts() raises one notice per run. The handler
    // captures this object, which is why the destructor must clear it.
    engine::UserDefault::setFlushFailureHandler([this](const std::string& problem) {
        if (saveFailure.empty()) {
            saveFailure = problem;
        }
    });
}

RunLoop::~RunLoop() {
    engine::UserDefault::setFlushFailureHandler(nullptr);
    injector().cancelAll();
    notices.getNode()->removeFromParent();
    engine::Director::getInstance()->reset();
    // The offscreen and window members are freed only after this body, so the cached pictures go
    // while the renderers still exist.
    engine::destroyPictureCaches();
    // The backend is freed after this body; the engine must drop its pointer first or a later
    // sound call would reach a dead object.
    engine::Audio::getInstance()->setBackend(nullptr);
    if (soundRecorder) {
        engine::Audio::getInstance()->setObserver(nullptr);
        soundRecorder.reset();
    }
}

// Also works when openSurface() failed early: without a window input, the destructor's cancelAll()
// goes to headlessInput.
engine::InputInjector& RunLoop::injector() {
    return windowInput ? windowInput->injector() : headlessInput;
}

void RunLoop::offerKey(engine::KeyCode key) {
    if (keyBinding) {
        keyBinding(key, injector());
    }
}

bool RunLoop::openSurface(const char* windowTitle) {
    engine::Director* director = engine::Director::getInstance();
    if (options.headless) {
        offscreen = engine::SdlRenderer::createOffscreen(WINDOW_WIDTH, WINDOW_HEIGHT);
        if (!offscreen) {
            return false;
        }
        director->setView(engine::View::create());
        director->setRenderer(offscreen.get());
        // A headless run without a record path installs no audio backend; with one, a recording
        // that cannot start fails the whole launch.
        return options.soundRecordPath.empty() || openSoundRecording();
    }
    host::Window::Placement placement = WindowMemory::recall(*engine::UserDefault::getInstance());
    // Unset keeps the remembered mode, while true or false overrides it; the remembered position
    // and size stay either way.
    if (options.fullscreen) {
        placement.fullscreen = *options.fullscreen;
    }
    // SDL reads the class from the environment; one the user set is kept.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", WINDOW_CLASS, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", WINDOW_CLASS, 0);
    window = host::Window::open(windowTitle, placement, true, options.drawing);
    if (!window) {
        return false;
    }
    // As the page does: the whole picture in proportion, whatever the window's shape.
    window->setKeepsAspectRatio(true);
    windowInput = std::make_unique<engine::SdlInput>(window->getView());
    controllers = std::make_unique<engine::SdlControllers>();
    director->setView(window->getView());
    director->setRenderer(window->getRenderer());
    audio = std::make_unique<engine::SdlAudioBackend>();
    // Unlike a failed recording, a sound device that does not open is not fatal here: the game
    // runs without a backend.
    if (audio->isOpen()) {
        engine::Audio::getInstance()->setBackend(audio.get());
    }
    return true;
}

bool RunLoop::openSoundRecording() {
    engine::SoundRecorder::useSilentDevice();
    audio = std::make_unique<engine::SdlAudioBackend>(engine::SoundRecorder::CHUNK_SAMPLES);
    if (!audio->isOpen()) {
        return false;
    }
    engine::Audio::getInstance()->setBackend(audio.get());
    soundRecorder = std::make_unique<engine::SoundRecorder>(
        options.soundRecordPath, engine::Director::getInstance()->getAnimationInterval());
    engine::Audio::getInstance()->setObserver(soundRecorder.get());
    return soundRecorder->valid();
}

int RunLoop::run(engine::Application& application, const char* windowTitle) {
    application.initGLContextAttrs();
    if (!openSurface(windowTitle)) {
        std::fprintf(stderr, "cannot start: no surface to draw on\n");
        return EXIT_FAILED;
    }
    if (companion) {
        companion->start();
    }
    if (!application.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "cannot start: the game did not launch\n");
        return EXIT_FAILED;
    }
    loop(application);
    int status = shotFailed ? EXIT_FAILED : 0;
    if (!options.screenshotPath.empty() && !writeScreenshot(options.screenshotPath)) {
        status = EXIT_FAILED;
    }
    // Work the Java side queued for the next frame (an advertisement's reward that came in the
    // background, or just before the quit) runs before the final save, and is saved with it.
    const bool queuedWorkRan = engine::JavaBridge::drainMainThreadQueue() > 0;
    if (!isInBackground() || queuedWorkRan) {
        application.applicationDidEnterBackground();
    }
    // After the game's own save: a store holding only these keys would look damaged to it.
    if (window && companion) {
        WindowMemory::remember(window->getPlacement(), *engine::UserDefault::getInstance());
        engine::UserDefault::getInstance()->flush();
    }
    // Asked after both saves, so it also catches a failure that came too late for a notice. It
    // tests for unsaved changes rather than saveFailure, so an early failure made good by a later
    // flush does not spoil the exit status.
    if (engine::UserDefault::isLoaded() &&
        engine::UserDefault::getInstance()->hasUnsavedChanges()) {
        std::fprintf(stderr, "the game state could not be saved to %s\n",
                     engine::UserDefault::getFilePath().c_str());
        status = EXIT_FAILED;
    }
    return status;
}

void RunLoop::loop(engine::Application& application) {
    engine::Director* director = engine::Director::getInstance();
    const double start = clockSeconds();
    // Seconds since the loop began: measured in a window, counted in frames when headless.
    double now = 0.0;
    double previousFrame = 0.0;
    for (unsigned long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (window && !handleWindowEvents()) {
            return;
        }
        if (!script.playDue(
                now, injector(), application, [this](engine::KeyCode key) { offerKey(key); },
                [this](const std::string& path) {
                    // The write stands first because || stops at a true left side: swapped, one
                    // failed shot would keep later ones from being written.
                    shotFailed = !writeScreenshot(path) || shotFailed;
                })) {
            return;
        }
        if (companion) {
            companion->update(now, isInBackground());
        }
        // saveFailure is never cleared, so without a companion show() is still called after the
        // notice expires, with an empty list that removes it.
        if (companion || !saveFailure.empty()) {
            notices.show(noticeTexts(now));
        }
        const double interval = director->getAnimationInterval();
        if (options.headless) {
            director->mainLoop(static_cast<float>(interval));
            // Multiplying instead of adding up keeps rounding errors from growing: at an interval
            // of 1/60, frame 59 leaves `now` at about 1.0.
            now = static_cast<double>(frame + 1) * interval;
            if (soundRecorder) {
                soundRecorder->frameDone(frame + 1);
            }
        } else {
            window->getRenderer()->setDesignSize(window->getView()->getDesignResolutionSize());
            // The first frame gets a difference of 0; later ones get the whole previous frame, its
            // delay included.
            director->mainLoop(host::FrameTime::frameDelta(now - previousFrame));
            previousFrame = now;
            // With an interval of 0.0165 and 0.005 spent since `now`, 0.0115 is left and the delay
            // is cut to 11 ms. An overrun makes this negative, which must not reach the unsigned
            // cast.
            const double spare = interval - (clockSeconds() - start - now);
            if (spare > 0.0) {
                SDL_Delay(static_cast<Uint32>(spare * MILLISECONDS_PER_SECOND));
            }
            now = clockSeconds() - start;
        }
        if (director->isEndRequested()) {
            return;
        }
        // Checked after the frame, so the script's last input still has a frame to act in.
        if (options.headless && !options.frames && script.isDone()) {
            return;
        }
    }
}

std::vector<std::string> RunLoop::noticeTexts(double now) {
    std::vector<std::string> texts;
    if (companion) {
        for (const host::Companion::Notice& notice : companion->getNotices()) {
            texts.push_back(notice.text);
        }
    }
    // The first call after a failure fixes the deadline: noticed at 10 s, the text is returned
    // until `now` reaches 14 s. The flag stays set, so neither the deadline nor the log line is
    // repeated.
    if (!saveFailure.empty() && !saveFailureShown) {
        saveFailureShown = true;
        saveFailureUntil = now + SAVE_NOTICE_SECONDS;
        std::fprintf(stderr, "notice: %s (%s)\n", SAVE_NOTICE, saveFailure.c_str());
    }
    if (saveFailureShown && now < saveFailureUntil) {
        texts.push_back(ZkTextManager::getInstance()->getStringByName(TEXT_SAVE_FAILED));
    }
    return texts;
}

bool RunLoop::handleWindowEvents() {
    SDL_Event event;
    // Blocks for a while instead of spinning when the director is not animating. The event that
    // ends the wait goes back on the queue for the polling below; a timeout falls through, so the
    // script and the companion keep advancing.
    if (!engine::Director::getInstance()->isAnimating() &&
        SDL_WaitEventTimeout(&event, IDLE_WAIT_MS) == 1) {
        SDL_PushEvent(&event);
    }
    while (SDL_PollEvent(&event) == 1) {
        // Auto-repeat of a held key is left out, so a binding fires once per press. The event
        // itself still goes on to windowInput.
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
            if (const auto key = engine::SdlInput::keyCodeFor(event.key.keysym.sym)) {
                offerKey(*key);
            }
        }
        if (const auto press = controllers->handle(event); press && controllerBinding) {
            controllerBinding(*press, injector());
        }
        switch (windowInput->handle(event)) {
        case engine::SdlInput::Outcome::QUIT:
            return false;
        case engine::SdlInput::Outcome::TOGGLE_FULLSCREEN:
            window->toggleFullscreen();
            break;
        case engine::SdlInput::Outcome::RESIZED:
            window->refreshSize();
            break;
        case engine::SdlInput::Outcome::NONE:
            break;
        }
    }
    return !window->getView()->isCloseRequested();
}

bool RunLoop::isInBackground() const {
    return script.isInBackground() || (windowInput && windowInput->isInBackground());
}

// The last frame as drawn. A window's picture cannot be read back reliably once shown, so
// windowed shots draw the running scene again into an offscreen picture of the design size.
bool RunLoop::writeScreenshot(const std::string& path) {
    // Headless, the offscreen picture already holds the last frame and is written as it is.
    if (window) {
        if (!offscreen) {
            offscreen = engine::SdlRenderer::createOffscreen(WINDOW_WIDTH, WINDOW_HEIGHT);
        }
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!offscreen || !scene) {
            std::fprintf(stderr, "cannot write the screenshot %s: nothing drawn\n", path.c_str());
            return false;
        }
        offscreen->beginFrame();
        scene->visit(offscreen.get(), engine::AffineTransform::IDENTITY);
        offscreen->endFrame();
    }
    if (!offscreen->screenshot(path)) {
        std::fprintf(stderr, "cannot write the screenshot %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace desktop
