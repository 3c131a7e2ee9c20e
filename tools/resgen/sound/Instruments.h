#pragma once
// The pitched instruments of the music: each function renders one note (frequency in hertz,
// held for the given seconds, velocity 0..1) into a new buffer that includes the note's
// natural ring or release. Struck instruments ignore the held time and ring out on their own.
// No state is kept between notes; plucked notes draw their noise from the caller's source.
#include "tools/resgen/sound/SampleBuffer.h"

namespace resgen {

class SoundRandom;

class Instruments {
public:
    static SampleBuffer marimba(double frequency, double held, float velocity);
    static SampleBuffer xylophone(double frequency, double held, float velocity);
    static SampleBuffer tuba(double frequency, double held, float velocity);
    static SampleBuffer pluck(double frequency, double held, float velocity, SoundRandom& random);
    static SampleBuffer squareLead(double frequency, double held, float velocity);
    static SampleBuffer pluckBass(double frequency, double held, float velocity);
};

} // namespace resgen
