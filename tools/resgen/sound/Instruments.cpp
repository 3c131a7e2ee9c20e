/*
 * Renders notes in two ways. Struck bars share strikeBar(), which adds up fading sine partials and
 * takes its length from the pitch. The other instruments take their length from the held time plus
 * a release or mute, and shape an oscillator bank, a string model or a filtered waveform sample by
 * sample. Oscillators, filters and strings are created per note, so notes can be rendered in any
 * order, except that plucked ones advance the caller's random source.
 */
#include "tools/resgen/sound/Instruments.h"

#include "tools/resgen/sound/Biquad.h"
#include "tools/resgen/sound/Envelope.h"
#include "tools/resgen/sound/Oscillator.h"
#include "tools/resgen/sound/PluckedString.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace resgen {

namespace {

// One partial of a struck bar: frequency ratio to the fundamental, level, fade time constant.
struct Partial {
    // Multiplied by the note's frequency; it need not be a whole number.
    double ratio;
    float level;
    // Seconds for a note at the reference pitch; strikeBar() stretches or shortens it for other
    // pitches.
    double fade;
};

// Marimba bars are tuned so the first overtone sits near the fourth harmonic; xylophone bars
// near the third, which gives them their harder, brighter sound.
constexpr std::array<Partial, 3> kMarimba{
    {{1.0, 1.0f, 0.45}, {3.93, 0.35f, 0.06}, {9.2, 0.08f, 0.02}}};
constexpr std::array<Partial, 3> kXylophone{
    {{1.0, 1.0f, 0.25}, {3.0, 0.4f, 0.05}, {6.2, 0.15f, 0.015}}};
// Higher bars ring for a shorter time.
constexpr double kReferencePitch = 440.0;
// Going up an octave multiplies the ring time by 0.5 to the power 0.3, about 0.81.
constexpr double kRingPitchExponent = 0.3;
constexpr double kStrikeAttack = 0.0015;
constexpr double kRingLengthInFades = 5.0;

// The first partial must be the fundamental, since its fade alone sets the buffer length. The
// frequency must be above zero because it is a divisor. A marimba note at 440 Hz lasts 0.45 * 5 =
// 2.25 s, one at 880 Hz about 1.83 s. After five time constants the fundamental is below 1 % of
// its level.
SampleBuffer strikeBar(const std::array<Partial, 3>& partials, double frequency, float velocity) {
    const double ringScale = std::pow(kReferencePitch / frequency, kRingPitchExponent);
    const double length = partials[0].fade * ringScale * kRingLengthInFades;
    SampleBuffer out = SampleBuffer::ofSeconds(length);
    for (const Partial& p : partials) {
        const double f = frequency * p.ratio;
        // A partial at or above half the sample rate cannot be represented and would fold back as
        // a false lower tone, so it is left out.
        if (f >= SampleBuffer::kSampleRate / 2.0) {
            continue;
        }
        Oscillator osc;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / SampleBuffer::kSampleRate;
            const float attack = static_cast<float>(std::min(1.0, t / kStrikeAttack));
            // Partials add up in the same buffer, and velocity is applied once after the last of
            // them.
            out[i] += osc.sine(f) * p.level * attack * Envelope::fall(t, p.fade * ringScale);
        }
    }
    out.scale(velocity);
    return out;
}

// Tuba: a few harmonics with a soft lip scoop into the pitch; upper harmonics open up with the
// envelope so the note blooms rather than buzzes.
constexpr int kTubaHarmonics = 8;
constexpr double kTubaHarmonicRolloff = 1.6;
constexpr double kTubaScoopDepth = 0.03;
constexpr double kTubaScoopTime = 0.03;
constexpr Envelope kTubaEnvelope{0.03, 0.15, 0.6f, 0.08};
constexpr double kTubaBloomPerHarmonic = 0.25;

// Plucked chord strings.
constexpr float kPluckBrightness = 0.55f;
constexpr double kPluckRing = 1.4;
constexpr double kPluckMute = 0.08;

// Lead: slightly detuned pair of pulses with delayed vibrato, softened by a low-pass.
constexpr double kLeadWidth = 0.3;
constexpr double kLeadDetune = 1.0035; // about six cents
constexpr float kLeadDetunedLevel = 0.5f;
constexpr double kVibratoRate = 5.5;
constexpr double kVibratoDepth = 0.004;
constexpr double kVibratoDelay = 0.15;
constexpr double kLeadCutoff = 3200.0;
constexpr double kFilterQ = 0.707;
constexpr Envelope kLeadEnvelope{0.01, 0.1, 0.6f, 0.06};

// Bass: a saw whose filter snaps shut after the pluck.
constexpr double kBassCutoffHigh = 1600.0;
constexpr double kBassCutoffLow = 280.0;
constexpr double kBassCutoffFall = 0.08;
constexpr double kBassQ = 1.8;
constexpr Envelope kBassEnvelope{0.003, 0.2, 0.5f, 0.04};

} // namespace

SampleBuffer Instruments::marimba(double frequency, double, float velocity) {
    return strikeBar(kMarimba, frequency, velocity);
}

SampleBuffer Instruments::xylophone(double frequency, double, float velocity) {
    return strikeBar(kXylophone, frequency, velocity);
}

SampleBuffer Instruments::tuba(double frequency, double held, float velocity) {
    SampleBuffer out = SampleBuffer::ofSeconds(kTubaEnvelope.length(held));
    std::array<Oscillator, kTubaHarmonics> harmonics{};
    std::array<double, kTubaHarmonics> rolloff{};
    for (int n = 1; n <= kTubaHarmonics; ++n) {
        // Depends on the harmonic number only, so it is worked out once instead of for each
        // sample. The second harmonic gets about 0.33.
        rolloff[n - 1] = std::pow(static_cast<double>(n), -kTubaHarmonicRolloff);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleBuffer::kSampleRate;
        // The note starts 3 % flat and is about 1.1 % flat after 0.03 s. The harmonics below use
        // multiples of this f, so they slide together.
        const double f = frequency * (1.0 - kTubaScoopDepth * std::exp(-t / kTubaScoopTime));
        const float env = kTubaEnvelope.at(t, held);
        const double bloom = std::pow(env, kTubaBloomPerHarmonic);
        double opening = 1.0;
        float sample = 0.0f;
        for (int n = 1; n <= kTubaHarmonics; ++n) {
            // Harmonic n ends up scaled by env to the power 0.25 * n. At the sustain level of 0.6
            // the first keeps about 0.88 and the eighth only 0.36, so quieter moments sound
            // darker.
            opening *= bloom;
            sample += static_cast<float>(rolloff[n - 1] * opening) * harmonics[n - 1].sine(f * n);
        }
        out[i] = sample * env * velocity;
    }
    return out;
}

SampleBuffer Instruments::pluck(double frequency, double held, float velocity,
                                SoundRandom& random) {
    PluckedString string(frequency, kPluckBrightness, kPluckRing, random);
    SampleBuffer out = SampleBuffer::ofSeconds(held + kPluckMute);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleBuffer::kSampleRate;
        // Falls in a straight line from 1 at the end of the held time to 0 at the end of the
        // buffer, which is why the buffer is exactly kPluckMute longer than the note.
        const float mute = t < held ? 1.0f : static_cast<float>(1.0 - (t - held) / kPluckMute);
        out[i] = string.next() * mute * velocity;
    }
    return out;
}

SampleBuffer Instruments::squareLead(double frequency, double held, float velocity) {
    SampleBuffer out = SampleBuffer::ofSeconds(kLeadEnvelope.length(held));
    Oscillator main;
    Oscillator detuned(0.25);
    Oscillator vibrato;
    Biquad filter(Biquad::Shape::LowPass, kLeadCutoff, kFilterQ);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleBuffer::kSampleRate;
        const double depth = t < kVibratoDelay ? 0.0 : kVibratoDepth;
        // The vibrato oscillator is stepped even while the depth is 0. At full depth a 440 Hz note
        // swings by about 1.8 Hz either way.
        const double f = frequency * (1.0 + depth * vibrato.sine(kVibratoRate));
        // For a 440 Hz note the second pulse runs about 1.5 Hz higher, so the two drift in and out
        // of step.
        const float raw = main.pulse(f, kLeadWidth) +
                          kLeadDetunedLevel * detuned.pulse(f * kLeadDetune, kLeadWidth);
        out[i] = filter.process(raw) * kLeadEnvelope.at(t, held) * velocity;
    }
    return out;
}

SampleBuffer Instruments::pluckBass(double frequency, double held, float velocity) {
    SampleBuffer out = SampleBuffer::ofSeconds(kBassEnvelope.length(held));
    Oscillator osc;
    Biquad filter(Biquad::Shape::LowPass, kBassCutoffHigh, kBassQ);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleBuffer::kSampleRate;
        // Retuned for every sample: 1600 Hz at the start, about 766 Hz after 0.08 s, then towards
        // 280 Hz. The same filter object is kept, so its state survives each move.
        filter.retune(kBassCutoffLow +
                          (kBassCutoffHigh - kBassCutoffLow) * Envelope::fall(t, kBassCutoffFall),
                      kBassQ);
        out[i] = filter.process(osc.saw(frequency)) * kBassEnvelope.at(t, held) * velocity;
    }
    return out;
}

} // namespace resgen
