/*
 * Turns a cut-off and q into normalised coefficients and filters one sample per call. The
 * constructor and later sweeps share retune(), which leaves z1 and z2 untouched, so the running
 * signal carries on through a change.
 */
#include "tools/resgen/sound/Biquad.h"

#include "tools/resgen/sound/SampleBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace resgen {

namespace {
// Keeps the cut-off safely below the Nyquist frequency.
constexpr double kMaxFraction = 0.45;
constexpr double kMinFrequency = 10.0;
} // namespace

Biquad::Biquad(Shape shape, double frequency, double q) : shape(shape) {
    retune(frequency, q);
}

void Biquad::retune(double frequency, double q) {
    const double f = std::clamp(frequency, kMinFrequency, kMaxFraction * SampleBuffer::kSampleRate);
    const double w = 2.0 * std::numbers::pi * f / SampleBuffer::kSampleRate;
    const double cosw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    switch (shape) {
    case Shape::LowPass:
        b0 = (1.0 - cosw) / 2.0;
        b1 = 1.0 - cosw;
        b2 = b0;
        break;
    case Shape::HighPass:
        b0 = (1.0 + cosw) / 2.0;
        b1 = -(1.0 + cosw);
        b2 = b0;
        break;
    case Shape::BandPass:
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 here lets process() leave it out; a1 and a2 get the same division as they are
    // set.
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 = -2.0 * cosw / a0;
    a2 = (1.0 - alpha) / a0;
}

float Biquad::process(float x) {
    // Transposed direct form II: two state values, good behaviour when retuned on the fly.
    const double y = b0 * x + z1;
    // Must come before the z2 update, because it needs the z2 left by the previous sample.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return static_cast<float>(y);
}

} // namespace resgen
