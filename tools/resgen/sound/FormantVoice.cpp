#include "tools/resgen/sound/FormantVoice.h"

#include "tools/resgen/sound/Biquad.h"
#include "tools/resgen/sound/Envelope.h"
#include "tools/resgen/sound/Oscillator.h"
#include "tools/resgen/sound/SoundRandom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace resgen {

namespace {

// Formant bandwidths grow with the formant; levels fall, as in a real voice.
constexpr std::array<double, 3> kBandwidth{90.0, 110.0, 170.0};
constexpr std::array<float, 3> kFormantLevel{1.0f, 0.55f, 0.25f};
// The glottal buzz is a saw softened by a one-pole low-pass, plus a breath of noise.
constexpr float kSourceSmoothing = 0.6f;
constexpr float kBreathinessInVoice = 0.06f;
constexpr float kAspirationLevel = 0.7f;
constexpr Envelope kVoiceEnvelope{0.012, 0.07, 0.55f, 0.05};
// Growl: a fast flutter of loudness and a wandering pitch.
constexpr double kFlutterRate = 33.0;
constexpr float kFlutterDepth = 0.5f;
// Scales the heavily smoothed noise (a few hundredths) to a pitch swing of about 1 %.
constexpr float kPitchWander = 0.3f;
constexpr float kWanderSmoothing = 0.995f;

} // namespace

SampleBuffer FormantVoice::syllable(const Syllable& s, SoundRandom& random) {
    const double total = s.breathSeconds + kVoiceEnvelope.length(s.voicedSeconds);
    SampleBuffer out = SampleBuffer::ofSeconds(total);
    std::array<Biquad, 3> formants{
        Biquad(Biquad::Shape::BandPass, s.vowel.f1, s.vowel.f1 / kBandwidth[0]),
        Biquad(Biquad::Shape::BandPass, s.vowel.f2, s.vowel.f2 / kBandwidth[1]),
        Biquad(Biquad::Shape::BandPass, s.vowel.f3, s.vowel.f3 / kBandwidth[2])};
    Oscillator glottis;
    Oscillator flutter;
    float smoothed = 0.0f;
    float wander = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleBuffer::kSampleRate;
        float source = 0.0f;
        if (t < s.breathSeconds) {
            // Aspiration swells towards the vowel.
            source = kAspirationLevel * random.bipolar() * static_cast<float>(t / s.breathSeconds);
        } else {
            const double tv = t - s.breathSeconds;
            const double glide = s.voicedSeconds > 0.0 ? std::min(1.0, tv / s.voicedSeconds) : 1.0;
            wander = kWanderSmoothing * wander + (1.0f - kWanderSmoothing) * random.bipolar();
            const double pitch = (s.startPitch + (s.endPitch - s.startPitch) * glide) *
                                 (1.0 + s.roughness * kPitchWander * wander);
            smoothed = kSourceSmoothing * smoothed + (1.0f - kSourceSmoothing) * glottis.saw(pitch);
            const float growl =
                1.0f - s.roughness * kFlutterDepth * 0.5f * (1.0f + flutter.sine(kFlutterRate));
            source = (smoothed + kBreathinessInVoice * random.bipolar()) * growl *
                     kVoiceEnvelope.at(tv, s.voicedSeconds);
        }
        float voiced = 0.0f;
        for (size_t f = 0; f < formants.size(); ++f) {
            voiced += kFormantLevel[f] * formants[f].process(source);
        }
        out[i] = voiced;
    }
    return out;
}

} // namespace resgen
