/*
 * Starts three libraries on demand, each behind a state that changes once, from not started to
 * started or failed. A failure is therefore remembered and not tried again. A successful start
 * registers its own shutdown with atexit, which runs handlers in reverse order, so the library
 * started last is shut down first.
 */
#include "engine/backend/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

namespace {

enum class State { NOT_STARTED, STARTED, FAILED };

State coreState = State::NOT_STARTED;
State imageState = State::NOT_STARTED;
State fontState = State::NOT_STARTED;

void quitCore() {
    SDL_Quit();
}
void quitImages() {
    IMG_Quit();
}
void quitFonts() {
    TTF_Quit();
}

} // namespace

bool SdlLibraries::initCore() {
    if (coreState == State::NOT_STARTED) {
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0) {
            coreState = State::STARTED;
            std::atexit(quitCore);
        } else {
            coreState = State::FAILED;
            log("SDL could not start: %s", SDL_GetError());
        }
    }
    return coreState == State::STARTED;
}

bool SdlLibraries::initImages() {
    if (imageState == State::NOT_STARTED) {
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        // IMG_Init returns the formats that are ready. PNG alone decides success; a missing JPEG
        // decoder is let through without a log line.
        if ((IMG_Init(wanted) & IMG_INIT_PNG) != 0) {
            imageState = State::STARTED;
            std::atexit(quitImages);
        } else {
            imageState = State::FAILED;
            log("SDL_image could not start: %s", IMG_GetError());
        }
    }
    return imageState == State::STARTED;
}

bool SdlLibraries::initFonts() {
    if (fontState == State::NOT_STARTED) {
        if (TTF_Init() == 0) {
            fontState = State::STARTED;
            std::atexit(quitFonts);
        } else {
            fontState = State::FAILED;
            log("SDL_ttf could not start: %s", TTF_GetError());
        }
    }
    return fontState == State::STARTED;
}

} // namespace engine
