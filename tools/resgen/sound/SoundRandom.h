#pragma once
// Deterministic noise source of the sound synthesizer. A given seed yields the same sequence
// on every run, so the generated sounds are byte-identical from one build to the next. Owns
// nothing but its 64-bit state.
#include <cstdint>

namespace resgen {

class SoundRandom {
public:
    explicit SoundRandom(uint64_t seed);

    uint64_t nextBits();
    // Uniform in [0, 1).
    float uniform();
    // Uniform in [-1, 1).
    float bipolar();

private:
    uint64_t state;
};

} // namespace resgen
