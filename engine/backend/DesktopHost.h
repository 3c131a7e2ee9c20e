#pragma once

#include <string>

// Runs an Application on the desktop: opens the window, installs the SDL2_mixer audio backend
// when an audio device exists (the facade stays silent otherwise), calls the launch hook and
// then runs frames paced to the director's interval (by vsync or a timer), passing each frame
// its measured time, capped, until the window closes or the director ends.
namespace engine {

class Application;

class DesktopHost {
public:
    // A frame slower than this (a stall, a debugger) is played as this long.
    static constexpr double MAX_FRAME_SECONDS = 0.1;

    struct Options {
        std::string title = "Ravelstone";
        int width = 1136;
        int height = 640;
        bool vsync = true;
    };

    // The process exit status: 0 after a normal end, 1 when the window cannot open or the
    // application refuses to start.
    static int run(Application& app, const Options& options);
    // The dt a frame gets for the time it measured.
    static float frameDelta(double measuredSeconds);
};

} // namespace engine
