#pragma once

// The desktop frame-time rule: a windowed frame is given the time it measured, capped, so a
// stall (a debugger, a dragged window) does not throw the game forward in one leap. The
// desktop program's run loop asks it for every windowed frame.
namespace engine {

class DesktopHost {
public:
    // A frame slower than this is played as this long.
    static constexpr double MAX_FRAME_SECONDS = 0.1;

    // The dt a frame gets for the time it measured.
    static float frameDelta(double measuredSeconds);
};

} // namespace engine
