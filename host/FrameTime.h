#pragma once

// FrameTime: the frame-time rule of a window's frames: a frame is given the time it measured,
// capped, so a stall (a debugger, a dragged window, a page in the background) does not throw
// the game forward in one leap. Both programs' run loops ask it for every unscripted frame.
namespace host {

class FrameTime {
public:
    // A frame slower than this is played as this long.
    static constexpr double MAX_FRAME_SECONDS = 0.1;

    // The dt a frame gets for the time it measured.
    static float frameDelta(double measuredSeconds);
};

} // namespace host
