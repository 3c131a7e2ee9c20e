/*
 * Opens an SDL window with its renderer and view, then drains SDL's event queue on request,
 * passing touches and keys to an injector and handing quit and background changes back as flags.
 * One poll runs each queued event through the same switch, which converts positions to design
 * points and leaves keys to a second handler. The finger numbers, the mouse button and the
 * minimised state live in the object, so a drag may span many polls. Whatever changes the window's
 * size must also refresh the view's frame size, because mouse positions are converted through it.
 */
#include "DesktopWindow.h"

#include "engine/backend/SdlRenderer.h"
#include "engine/core/View.h"

#include <SDL.h>
#include <cstdio>
#include <map>

namespace desktop {

namespace {

// Real fingers are numbered from 1, so the mouse can hold 0 without being confused with one of
// them.
constexpr int MOUSE_FINGER = 0;
constexpr bool VSYNC = true;

const std::map<SDL_Keycode, engine::KeyCode>& keyTable() {
    static const std::map<SDL_Keycode, engine::KeyCode> table = [] {
        std::map<SDL_Keycode, engine::KeyCode> keys = {
            {SDLK_ESCAPE, engine::KeyCode::KEY_BACK},
            {SDLK_AC_BACK, engine::KeyCode::KEY_BACK},
            {SDLK_SPACE, engine::KeyCode::KEY_SPACE},
            {SDLK_RETURN, engine::KeyCode::KEY_ENTER},
            {SDLK_KP_ENTER, engine::KeyCode::KEY_ENTER},
            {SDLK_TAB, engine::KeyCode::KEY_TAB},
            {SDLK_BACKSPACE, engine::KeyCode::KEY_BACKSPACE},
            {SDLK_LEFT, engine::KeyCode::KEY_LEFT_ARROW},
            {SDLK_RIGHT, engine::KeyCode::KEY_RIGHT_ARROW},
            {SDLK_UP, engine::KeyCode::KEY_UP_ARROW},
            {SDLK_DOWN, engine::KeyCode::KEY_DOWN_ARROW},
        };
        // SDL numbers its letters consecutively, and likewise its digits and F1 to F12 below, so
        // an offset fills each run. KeyCode has to be consecutive as well: SDLK_c is offset 2 and
        // becomes KEY_A + 2.
        for (int i = 0; i <= SDLK_z - SDLK_a; ++i) {
            keys[SDLK_a + i] =
                static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::KEY_A) + i);
        }
        for (int i = 0; i <= SDLK_9 - SDLK_0; ++i) {
            keys[SDLK_0 + i] =
                static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::KEY_0) + i);
        }
        for (int i = 0; i <= SDLK_F12 - SDLK_F1; ++i) {
            keys[SDLK_F1 + i] =
                static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::KEY_F1) + i);
        }
        return keys;
    }();
    return table;
}

} // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(const std::string& title, int width,
                                                   int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::createForWindow(window, VSYNC);
    if (!renderer) {
        // No DesktopWindow exists yet to own the window, so it is destroyed here; after
        // construction the destructor does it.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(window, std::move(renderer)));
}

DesktopWindow::DesktopWindow(SDL_Window* sdlWindow, std::unique_ptr<engine::SdlRenderer> sdl)
    : window(sdlWindow), renderer(std::move(sdl)), view(engine::View::create()) {
    // Holds a reference for as long as the window lives; the destructor gives it back.
    view->retain();
    refreshFrameSize();
}

DesktopWindow::~DesktopWindow() {
    view->release();
    // Reset by hand because members are destroyed only after this body, when the window the
    // renderer was made for would already be gone.
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Pointer positions arrive in window coordinates, which on high-density screens differ from
// the renderer's pixels; the view is sized in the former.
void DesktopWindow::refreshFrameSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    view->setFrameSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
}

// Gives an SDL finger a small number that it keeps until it lifts. An id not met before gets the
// next number, whichever event brings it, and numbers are not reused: the first finger is 1, and
// after lifting and touching again it is 2.
int DesktopWindow::fingerFor(std::int64_t sdlFinger) {
    const auto found = fingers.find(sdlFinger);
    if (found != fingers.end()) {
        return found->second;
    }
    return fingers[sdlFinger] = nextFinger++;
}

DesktopWindow::Happenings DesktopWindow::pollEvents(engine::InputInjector& input) {
    // The flags gather over the whole queue, so a window minimised and restored between two polls
    // reports both background and foreground.
    Happenings happenings;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event, input, happenings);
    }
    return happenings;
}

void DesktopWindow::handle(const SDL_Event& event, engine::InputInjector& input,
                           Happenings& happenings) {
    const engine::Size design = view->getDesignResolutionSize();
    const auto mousePoint = [this](int x, int y) {
        return view->convertWindowToDesign(
            engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    };
    // SDL gives finger positions as fractions of the window with y growing downwards, while design
    // points grow upwards, hence the flip. With a design size of 1136 x 640, (0.25, 0.25) becomes
    // (284, 480).
    const auto touchPoint = [&design](float x, float y) {
        return engine::Vec2(x * design.width, (1.0f - y) * design.height);
    };
    switch (event.type) {
    case SDL_QUIT:
        happenings.quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            refreshFrameSize();
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
            // Remembering the state makes the two reports alternate: a repeated minimise is
            // ignored, and so is the restore that SDL also sends when a maximised window returns
            // to its normal size.
            minimised = true;
            happenings.background = true;
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && minimised) {
            minimised = false;
            happenings.foreground = true;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL can also report a finger as a mouse with this special id. Skipping those events,
        // here and in the two mouse cases below, keeps one finger from arriving as two touches.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            mouseDown = true;
            input.touchBegan(MOUSE_FINGER, mousePoint(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        // Hovering is not a touch, so motion counts only between a press and its release.
        if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown) {
            input.touchMoved(MOUSE_FINGER, mousePoint(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
            mouseDown) {
            mouseDown = false;
            input.touchEnded(MOUSE_FINGER, mousePoint(event.button.x, event.button.y));
        }
        break;
    case SDL_FINGERDOWN:
        input.touchBegan(fingerFor(event.tfinger.fingerId),
                         touchPoint(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        input.touchMoved(fingerFor(event.tfinger.fingerId),
                         touchPoint(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        input.touchEnded(fingerFor(event.tfinger.fingerId),
                         touchPoint(event.tfinger.x, event.tfinger.y));
        // Erased after the lookup above, so the touch ends under the number it began with.
        fingers.erase(event.tfinger.fingerId);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event, input);
        break;
    default:
        break;
    }
}

void DesktopWindow::handleKey(const SDL_Event& event, engine::InputInjector& input) {
    const SDL_Keycode sym = event.key.keysym.sym;
    // Both the press and the release stop here, so the engine never sees F11 although the table
    // has an entry for it. Ignoring repeats keeps a held key from flipping the mode again and
    // again.
    if (sym == SDLK_F11) {
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
            toggleFullscreen();
        }
        return;
    }
    const auto found = keyTable().find(sym);
    // A held key makes SDL send repeated presses; dropping them leaves one press and one release.
    if (found == keyTable().end() || event.key.repeat != 0) {
        return;
    }
    if (event.type == SDL_KEYDOWN) {
        input.keyPressed(found->second);
    } else {
        input.keyReleased(found->second);
    }
}

void DesktopWindow::toggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Brings the view up to date at once, without waiting for the size event to be polled.
    refreshFrameSize();
}

} // namespace desktop
