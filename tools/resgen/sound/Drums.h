#pragma once
// The percussion of the music: each function renders one hit (velocity 0..1) into a new
// buffer that holds the whole hit including its decay. Noisy drums draw their noise from the
// caller's deterministic source. No state is kept between hits.
#include "tools/resgen/sound/SampleBuffer.h"

namespace resgen {

class SoundRandom;

class Drums {
public:
    static SampleBuffer kick(float velocity, SoundRandom& random);
    static SampleBuffer snare(float velocity, SoundRandom& random);
    static SampleBuffer hat(bool open, float velocity, SoundRandom& random);
    static SampleBuffer woodblock(double frequency, float velocity);
    static SampleBuffer shaker(float velocity, SoundRandom& random);
};

} // namespace resgen
