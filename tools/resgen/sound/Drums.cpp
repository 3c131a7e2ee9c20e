/*
 * Builds each hit sample by sample: a tone or filtered noise is multiplied by a falling envelope
 * and by the velocity, then the end of the buffer is faded. Oscillators and filters are local, so
 * every hit starts afresh. The caller's random source is the one thing that outlives a hit, so the
 * order and number of noisy hits affect the noise of later ones.
 */
#include "tools/resgen/sound/Drums.h"

#include "tools/resgen/sound/Biquad.h"
#include "tools/resgen/sound/Envelope.h"
#include "tools/resgen/sound/Oscillator.h"
#include "tools/resgen/sound/SoundRandom.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

// Derives the time from the index instead of adding up steps, so rounding errors do not
// accumulate.
double timeAt(size_t i) {
    return static_cast<double>(i) / SampleBuffer::kSampleRate;
}

// Kick: a sine that drops from a punchy start to its body pitch, with a tiny noise click.
constexpr double kKickLength = 0.35;
constexpr double kKickBodyPitch = 50.0;
constexpr double kKickPitchDrop = 110.0;
constexpr double kKickDropTime = 0.03;
constexpr double kKickFade = 0.12;
constexpr double kKickClickLength = 0.0015;
constexpr float kKickClickLevel = 0.3f;

// Snare: a short drum-head tone under a burst of bright noise for the wires.
constexpr double kSnareLength = 0.25;
constexpr double kSnareTone = 190.0;
constexpr double kSnareToneFade = 0.04;
constexpr float kSnareToneLevel = 0.6f;
constexpr double kSnareWireCutoff = 1200.0;
constexpr double kSnareWireFade = 0.07;
constexpr float kSnareWireLevel = 0.7f;

// Hats: high-passed noise, closed short, open long.
constexpr double kHatCutoff = 7000.0;
constexpr double kHatClosedFade = 0.02;
constexpr double kHatOpenFade = 0.12;
constexpr double kHatClosedLength = 0.08;
constexpr double kHatOpenLength = 0.35;

// Woodblock: a hollow knock, fundamental plus its inharmonic overtone.
constexpr double kBlockLength = 0.12;
constexpr double kBlockFade = 0.025;
constexpr double kBlockOvertone = 2.7;
constexpr double kBlockOvertoneFade = 0.01;
constexpr float kBlockOvertoneLevel = 0.4f;

// Shaker: band-passed noise with a soft swell.
constexpr double kShakerLength = 0.1;
constexpr double kShakerBand = 6000.0;
constexpr double kShakerQ = 1.0;
constexpr double kShakerSwell = 0.012;
constexpr double kShakerFade = 0.04;

constexpr double kFilterQ = 0.707;

} // namespace

SampleBuffer Drums::kick(float velocity, SoundRandom& random) {
    SampleBuffer out = SampleBuffer::ofSeconds(kKickLength);
    Oscillator osc;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        // The pitch starts at 50 + 110 = 160 Hz, is near 90 Hz after 0.03 s and settles towards 50
        // Hz.
        const double f = kKickBodyPitch + kKickPitchDrop * std::exp(-t / kKickDropTime);
        float s = osc.sine(f) * Envelope::fall(t, kKickFade);
        // Noise is drawn only during the click, so the rest of the kick leaves the random source
        // alone.
        if (t < kKickClickLength) {
            s += kKickClickLevel * random.bipolar();
        }
        out[i] = s * velocity;
    }
    // The exponential never reaches zero: at 0.35 s it still stands at about 5 %, which would end
    // in an audible step without this fade.
    out.fadeEdges(0.0, kKickLength / 4.0);
    return out;
}

SampleBuffer Drums::snare(float velocity, SoundRandom& random) {
    SampleBuffer out = SampleBuffer::ofSeconds(kSnareLength);
    Oscillator osc;
    // Filters the noise only. The 190 Hz tone lies far below this cut-off and would be mostly lost
    // if it passed through too.
    Biquad wires(Biquad::Shape::HighPass, kSnareWireCutoff, kFilterQ);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        const float tone =
            kSnareToneLevel * osc.sine(kSnareTone) * Envelope::fall(t, kSnareToneFade);
        const float noise =
            kSnareWireLevel * wires.process(random.bipolar()) * Envelope::fall(t, kSnareWireFade);
        out[i] = (tone + noise) * velocity;
    }
    out.fadeEdges(0.0, kSnareLength / 4.0);
    return out;
}

SampleBuffer Drums::hat(bool open, float velocity, SoundRandom& random) {
    SampleBuffer out = SampleBuffer::ofSeconds(open ? kHatOpenLength : kHatClosedLength);
    Biquad filter(Biquad::Shape::HighPass, kHatCutoff, kFilterQ);
    const double fade = open ? kHatOpenFade : kHatClosedFade;
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = filter.process(random.bipolar()) * Envelope::fall(timeAt(i), fade) * velocity;
    }
    // Uses the actual length, since open and closed hats differ.
    out.fadeEdges(0.0, out.seconds() / 4.0);
    return out;
}

SampleBuffer Drums::woodblock(double frequency, float velocity) {
    SampleBuffer out = SampleBuffer::ofSeconds(kBlockLength);
    Oscillator body;
    // The overtone needs its own oscillator because it runs at 2.7 times the pitch, 2970 Hz for a
    // block at 1100 Hz.
    Oscillator overtone;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        out[i] = (body.sine(frequency) * Envelope::fall(t, kBlockFade) +
                  kBlockOvertoneLevel * overtone.sine(frequency * kBlockOvertone) *
                      Envelope::fall(t, kBlockOvertoneFade)) *
                 velocity;
    }
    out.fadeEdges(0.0, kBlockLength / 4.0);
    return out;
}

SampleBuffer Drums::shaker(float velocity, SoundRandom& random) {
    SampleBuffer out = SampleBuffer::ofSeconds(kShakerLength);
    Biquad filter(Biquad::Shape::BandPass, kShakerBand, kShakerQ);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        // Rises in a straight line to 1 over 12 ms; at 6 ms the factor is 0.5.
        const float swell = static_cast<float>(std::min(1.0, t / kShakerSwell));
        // The fade starts once the swell is complete. Clamping its time at 0 matters because
        // fall() returns 0 for negative times, which would silence the whole swell.
        out[i] = filter.process(random.bipolar()) * swell *
                 Envelope::fall(std::max(0.0, t - kShakerSwell), kShakerFade) * velocity;
    }
    out.fadeEdges(0.0, kShakerLength / 4.0);
    return out;
}

} // namespace resgen
