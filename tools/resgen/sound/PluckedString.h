#pragma once
// A plucked string after the Karplus-Strong method: a burst of seeded noise circulates in a
// tuned delay line whose averaging filter darkens and fades it like a real string. A
// fractional all-pass stage keeps the pitch in tune at high notes. Owns its delay line.
#include <cstddef>
#include <vector>

namespace resgen {

class SoundRandom;

class PluckedString {
public:
    // brightness 0..1 colours the pluck (0 dull thumb, 1 bright pick); ringSeconds is the
    // time the string takes to fade by 60 dB.
    PluckedString(double frequency, float brightness, double ringSeconds, SoundRandom& random);

    float next();

private:
    std::vector<float> line;
    size_t position = 0;
    float loss;
    float allpassCoefficient;
    float allpassIn = 0.0f;
    float allpassOut = 0.0f;
    float previous = 0.0f;
};

} // namespace resgen
