/*
 * Each draw adds a constant to a 64-bit counter and scrambles a copy of it, so the seed alone
 * fixes the whole sequence.
 */
#include "tools/resgen/sound/SoundRandom.h"

namespace resgen {

namespace {
// splitmix64 constants: a full-period sequence with good bit mixing from any seed.
constexpr uint64_t kIncrement = 0x9E3779B97F4A7C15ULL;
constexpr uint64_t kMix1 = 0xBF58476D1CE4E5B9ULL;
constexpr uint64_t kMix2 = 0x94D049BB133111EBULL;
constexpr int kMantissaBits = 24;
constexpr float kMantissaScale = 1.0f / static_cast<float>(1u << kMantissaBits);
} // namespace

SoundRandom::SoundRandom(uint64_t seed) : state(seed) {}

uint64_t SoundRandom::nextBits() {
    state += kIncrement;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * kMix1;
    z = (z ^ (z >> 27)) * kMix2;
    return z ^ (z >> 31);
}

float SoundRandom::uniform() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding never
    // gives 1.0.
    return static_cast<float>(nextBits() >> (64 - kMantissaBits)) * kMantissaScale;
}

float SoundRandom::bipolar() {
    return 2.0f * uniform() - 1.0f;
}

} // namespace resgen
