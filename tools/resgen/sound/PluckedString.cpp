#include "tools/resgen/sound/PluckedString.h"

#include "tools/resgen/sound/SampleBuffer.h"
#include "tools/resgen/sound/SoundRandom.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {
// The two-point average delays the loop by half a sample; the all-pass supplies the rest of
// the fractional period, kept away from zero where it would be unstable.
constexpr double kAverageDelay = 0.5;
constexpr double kMinFraction = 0.1;
constexpr double kSixtyDecibels = -3.0; // log10 of 1/1000
constexpr size_t kMinLine = 2;
} // namespace

PluckedString::PluckedString(double frequency, float brightness, double ringSeconds,
                             SoundRandom& random) {
    const double period = SampleBuffer::kSampleRate / frequency;
    const double whole = std::floor(period - kAverageDelay - kMinFraction);
    const size_t length = std::max(kMinLine, static_cast<size_t>(whole));
    const double fraction = period - kAverageDelay - static_cast<double>(length);
    allpassCoefficient = static_cast<float>((1.0 - fraction) / (1.0 + fraction));
    loss = static_cast<float>(std::pow(10.0, kSixtyDecibels / (ringSeconds * frequency)));

    // Filtered noise excitation: a duller pick smooths the burst before it enters the string.
    line.resize(length);
    const float smoothing = 1.0f - std::clamp(brightness, 0.05f, 1.0f);
    float state = 0.0f;
    for (float& s : line) {
        state = smoothing * state + (1.0f - smoothing) * random.bipolar();
        s = state;
    }
    float mean = 0.0f;
    for (float s : line) {
        mean += s;
    }
    mean /= static_cast<float>(line.size());
    for (float& s : line) {
        s -= mean;
    }
}

float PluckedString::next() {
    const float current = line[position];
    const float averaged = loss * 0.5f * (current + previous);
    previous = current;
    // First-order all-pass: y = c * x + x[n-1] - c * y[n-1].
    const float tuned = allpassCoefficient * averaged + allpassIn - allpassCoefficient * allpassOut;
    allpassIn = averaged;
    allpassOut = tuned;
    line[position] = tuned;
    position = (position + 1) % line.size();
    return current;
}

} // namespace resgen
