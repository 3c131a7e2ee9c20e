#pragma once
// A small room ambience for the music: parallel damped comb filters into series all-passes.
// Applied to a loop it runs the loop twice and keeps the second pass, so the tail of the end
// already rings into the start and the loop stays seamless. Class of static functions.
#include "tools/resgen/sound/SampleBuffer.h"

namespace resgen {

class RoomReverb {
public:
    // The wet signal of one period of a repeating loop (same length as loop).
    static SampleBuffer wetLoop(const SampleBuffer& loop);
};

} // namespace resgen
