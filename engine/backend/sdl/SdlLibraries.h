#pragma once

// Starts the parts of SDL the engine needs, once per process and only when first needed:
// SDL itself (events and timers), SDL_image and SDL_ttf. Video and audio devices are opened by
// the window and the audio backend, never here, so headless programs stay headless. Everything
// started here is shut down when the process exits.
namespace engine {

class SdlLibraries {
public:
    // Each returns false, after one log line, when the library cannot start.
    static bool initCore();
    static bool initImages();
    static bool initFonts();
};

} // namespace engine
