#include "tools/resgen/sound/Oscillator.h"

#include "tools/resgen/sound/SampleBuffer.h"

#include <cmath>
#include <numbers>

namespace resgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Polynomial band-limited step residual for phase t in [0, 1) and increment dt.
double polyBlep(double t, double dt) {
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

} // namespace

Oscillator::Oscillator(double startPhase) : phase(startPhase - std::floor(startPhase)) {}

double Oscillator::advance(double frequency) {
    const double dt = frequency / SampleBuffer::kSampleRate;
    phase += dt;
    phase -= std::floor(phase);
    return dt;
}

float Oscillator::sine(double frequency) {
    const float value = static_cast<float>(std::sin(kTwoPi * phase));
    advance(frequency);
    return value;
}

float Oscillator::saw(double frequency) {
    const double dt = frequency / SampleBuffer::kSampleRate;
    const double value = 2.0 * phase - 1.0 - polyBlep(phase, dt);
    advance(frequency);
    return static_cast<float>(value);
}

float Oscillator::pulse(double frequency, double width) {
    const double dt = frequency / SampleBuffer::kSampleRate;
    // Centred on zero: a pulse narrower than a square would otherwise carry a DC offset.
    double value = (phase < width ? 1.0 : -1.0) - (2.0 * width - 1.0);
    value += polyBlep(phase, dt);
    double fallPhase = phase - width;
    fallPhase -= std::floor(fallPhase);
    value -= polyBlep(fallPhase, dt);
    advance(frequency);
    return static_cast<float>(value);
}

float Oscillator::triangle(double frequency) {
    // Its harmonics fall off with the square of their number, so the plain shape stays clean.
    const double value = 4.0 * std::fabs(phase - 0.5) - 1.0;
    advance(frequency);
    return static_cast<float>(value);
}

} // namespace resgen
