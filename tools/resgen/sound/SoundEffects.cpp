/*
 * Synthesizes the game's sound effects from oscillators, filtered noise and a formant voice, one
 * function per WAV name. A recipe fills a buffer sample by sample, mixes smaller sounds into it at
 * given times, or does both, and hands the sum to finish, which sets the edges and the level.
 * Levels inside a recipe therefore matter only relative to each other. Recipes with noise seed
 * their own generator with a constant, so adding, removing or reordering random draws changes
 * everything drawn afterwards.
 */
#include "tools/resgen/sound/SoundEffects.h"

#include "tools/resgen/sound/Biquad.h"
#include "tools/resgen/sound/Envelope.h"
#include "tools/resgen/sound/FormantVoice.h"
#include "tools/resgen/sound/Oscillator.h"
#include "tools/resgen/sound/SoundRandom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace resgen {

namespace {

double timeAt(size_t i) {
    return static_cast<double>(i) / SampleBuffer::kSampleRate;
}

size_t at(double seconds) {
    return SampleBuffer::samplesFor(seconds);
}

// Every effect starts and ends on silence and peaks a little under full scale.
constexpr double kEdgeIn = 0.001;
constexpr double kEdgeOut = 0.01;
constexpr float kEffectPeak = 0.85f;
// The strain sound is played twice at the same moment, so it peaks at half the level.
constexpr float kDoubledEffectPeak = 0.42f;
// About 1 / sqrt(2), the value at which a second-order low-pass or high-pass stays flat up to its
// cutoff without a resonant bump.
constexpr double kFilterQ = 0.707;

// Fades before normalizing, because the fades can lower the loudest sample; in this order the peak
// comes out at the requested level. The sound is taken by value, so the caller's buffer is left
// alone.
SampleBuffer finish(SampleBuffer sound, float peak) {
    sound.fadeEdges(kEdgeIn, kEdgeOut);
    sound.normalize(peak);
    return sound;
}

// A struck metal or glass tone: partials at frequency ratios, each fading on its own.
struct Partial {
    // Multiplies the strike's base frequency; values that are not whole numbers give the
    // inharmonic ring of metal or glass.
    double ratio;
    float level;
    // Fade time in seconds, handed to Envelope::fall together with the time since the strike.
    double fade;
};

SampleBuffer strike(double frequency, std::initializer_list<Partial> partials, double length) {
    // A millisecond of attack keeps the strike from clicking.
    constexpr double kAttack = 0.001;
    SampleBuffer out = SampleBuffer::ofSeconds(length);
    for (const Partial& p : partials) {
        // A new oscillator per partial starts each sine at phase zero. The partials simply add up,
        // so the result can exceed 1 and depends on a later normalize.
        Oscillator osc;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = timeAt(i);
            const float attack = static_cast<float>(std::min(1.0, t / kAttack));
            out[i] += osc.sine(frequency * p.ratio) * p.level * attack * Envelope::fall(t, p.fade);
        }
    }
    return out;
}

// Tiny high pings scattered over a time span: the glitter of coins and gems.
SampleBuffer sparkle(int count, double from, double to, double low, double high, float level,
                     SoundRandom& random) {
    constexpr double kPingFade = 0.02;
    constexpr double kPingLength = 0.1;
    // The extra ping length leaves room for a ping that starts right at the end of the span.
    SampleBuffer out = SampleBuffer::ofSeconds(to + kPingLength);
    for (int k = 0; k < count; ++k) {
        // Each ping takes three draws in a fixed order: time, pitch, strength. Their order is part
        // of the resulting sound.
        const double when = from + (to - from) * random.uniform();
        const double f = low + (high - low) * random.uniform();
        // Varies between half of level and the full level, so no ping disappears entirely.
        const float strength = level * (0.5f + 0.5f * random.uniform());
        out.mix(strike(f, {{1.0, 1.0f, kPingFade}}, kPingLength), at(when), strength);
    }
    return out;
}

// button.wav: a soft rounded pop that drops in pitch, the everyday click.
SampleBuffer buttonPop() {
    constexpr double kLength = 0.09;
    constexpr double kStartPitch = 900.0;
    constexpr double kEndPitch = 520.0;
    constexpr double kDropTime = 0.012;
    constexpr double kFade = 0.018;
    constexpr float kOvertone = 0.2f;
    constexpr double kClickLength = 0.001;
    constexpr float kClickLevel = 0.15f;
    SoundRandom random(0xB0771);
    SampleBuffer out = SampleBuffer::ofSeconds(kLength);
    Oscillator body;
    Oscillator overtone;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        // Falls exponentially from 900 Hz towards 520 Hz; after 12 ms about 37% of the difference
        // is left, giving roughly 660 Hz.
        const double f = kEndPitch + (kStartPitch - kEndPitch) * std::exp(-t / kDropTime);
        float s = (body.sine(f) + kOvertone * overtone.sine(2.0 * f)) * Envelope::fall(t, kFade);
        // The noise lasts about as long as the fade-in that finish applies, so it is heard through
        // that ramp and softened by it.
        if (t < kClickLength) {
            s += kClickLevel * random.bipolar();
        }
        out[i] = s;
    }
    return finish(out, kEffectPeak);
}

// button2.wav: a woody tick with a rising bloop, lighter than the main click so the menu bar
// and the level grid sound different from the other buttons.
SampleBuffer buttonBloop() {
    constexpr double kLength = 0.1;
    constexpr double kStartPitch = 520.0;
    constexpr double kEndPitch = 980.0;
    constexpr double kRiseTime = 0.03;
    constexpr double kFade = 0.025;
    constexpr double kKnockPitch = 1400.0;
    constexpr double kKnockFade = 0.006;
    constexpr float kKnockLevel = 0.6f;
    SampleBuffer out = SampleBuffer::ofSeconds(kLength);
    Oscillator body;
    Oscillator knock;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        // The glide of the pop turned upwards: 520 Hz at the start, about 811 Hz after 30 ms,
        // approaching 980 Hz.
        const double f = kEndPitch - (kEndPitch - kStartPitch) * std::exp(-t / kRiseTime);
        // A triangle at phase zero starts at its peak of 1, not at 0, so the fade-in applied by
        // finish is needed to avoid a click. The knock fades about four times faster than the
        // body, which leaves it as a tick at the front.
        out[i] = body.triangle(f) * Envelope::fall(t, kFade) +
                 kKnockLevel * knock.sine(kKnockPitch) * Envelope::fall(t, kKnockFade);
    }
    return finish(out, kEffectPeak);
}

// add_money.wav: the two-note coin, a short low note jumping up a fourth and ringing.
SampleBuffer coin() {
    constexpr double kFirstPitch = 987.77;  // B5
    constexpr double kSecondPitch = 1318.5; // E6
    constexpr double kFirstLength = 0.07;
    constexpr double kLength = 0.45;
    constexpr double kRingFade = 0.11;
    constexpr double kToneCutoff = 5000.0;
    constexpr float kPulseLevel = 0.45f;
    SampleBuffer out = SampleBuffer::ofSeconds(kLength);
    Oscillator square;
    Oscillator sine;
    Biquad soften(Biquad::Shape::LowPass, kToneCutoff, kFilterQ);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        const bool first = t < kFirstLength;
        const double f = first ? kFirstPitch : kSecondPitch;
        // The first note holds full level for 70 ms. The second measures its fade from its own
        // start, so it enters at the top of the envelope instead of partly faded.
        const float level = first ? 1.0f : Envelope::fall(t - kFirstLength, kRingFade);
        // Both oscillators and the filter run on across the note change. Only the frequency jumps,
        // so the waveform has no phase break there.
        const float tone = kPulseLevel * soften.process(square.pulse(f, 0.5)) + sine.sine(f);
        out[i] = tone * level;
    }
    return finish(out, kEffectPeak);
}

// bijio.wav: all four gems found, a new map opens. A glassy arpeggio climbs two octaves
// into a shimmering chord, with glitter on top.
SampleBuffer gemFanfare() {
    constexpr std::array<double, 6> kArpeggio{1046.5, 1318.5, 1568.0, 2093.0, 2637.0, 3136.0};
    constexpr double kStep = 0.06;
    constexpr double kNoteLength = 0.8;
    constexpr std::array<double, 4> kChord{1046.5, 1318.5, 1568.0, 2093.0};
    // Six arpeggio notes spaced 0.06 s apart occupy the steps from 0 to 0.30 s, so 0.36 s is the
    // next step and the chord lands in rhythm. Changing the step or the note count means moving
    // this too.
    constexpr double kChordStart = 0.36;
    constexpr double kChordLength = 1.1;
    constexpr double kChordFade = 0.35;
    constexpr double kTremoloRate = 7.0;
    constexpr float kTremoloDepth = 0.3f;
    constexpr float kChordLevel = 0.35f;
    constexpr float kArpeggioLevel = 0.6f;
    constexpr int kSparkles = 14;
    constexpr float kSparkleLevel = 0.18f;
    constexpr double kSparkleFrom = 0.2;
    constexpr double kSparkleSpan = 0.8;
    constexpr double kSparkleLow = 3000.0;
    constexpr double kSparkleHigh = 6000.0;
    constexpr double kChordEdge = 0.02;
    constexpr double kChordTail = 0.1;
    // The list only refers to an array that lives as long as this variable, so it can be passed
    // down to strike but must not be kept beyond this function. The highest partial is 3136 * 5.4,
    // about 16.9 kHz, which stays below the 22.05 kHz limit of the sample rate.
    const std::initializer_list<Partial> glass{
        {1.0, 1.0f, 0.3}, {2.76, 0.25f, 0.08}, {5.4, 0.1f, 0.03}};
    SoundRandom random(0xB1710);
    // 1.46 s in total. The last arpeggio note ends at 1.1 s and the sparkle buffer at 1.26 s, so
    // neither makes the mix grow.
    SampleBuffer out = SampleBuffer::ofSeconds(kChordStart + kChordLength);
    for (size_t n = 0; n < kArpeggio.size(); ++n) {
        out.mix(strike(kArpeggio[n], glass, kNoteLength), at(kStep * static_cast<double>(n)),
                kArpeggioLevel);
    }
    SampleBuffer chord = SampleBuffer::ofSeconds(kChordLength);
    Oscillator tremolo;
    std::array<Oscillator, kChord.size()> voices{};
    for (size_t i = 0; i < chord.size(); ++i) {
        const double t = timeAt(i);
        float s = 0.0f;
        for (size_t v = 0; v < kChord.size(); ++v) {
            s += voices[v].sine(kChord[v]);
        }
        // The sine is shifted to 0..2 and scaled, so the factor moves between 0.7 and 1.0 and the
        // tremolo only ever lowers the level.
        const float shimmer = 1.0f - kTremoloDepth * 0.5f * (1.0f + tremolo.sine(kTremoloRate));
        chord[i] = s * shimmer * Envelope::fall(t, kChordFade);
    }
    // The chord enters in the middle of the effect, where the edge fades of finish do not reach,
    // so it needs ramps of its own.
    chord.fadeEdges(kChordEdge, kChordTail);
    out.mix(chord, at(kChordStart), kChordLevel);
    // The sparkle times already count from the start of the effect, hence the offset of 0.
    out.mix(sparkle(kSparkles, kSparkleFrom, kChordStart + kSparkleSpan, kSparkleLow, kSparkleHigh,
                    kSparkleLevel, random),
            0, 1.0f);
    return finish(out, kEffectPeak);
}

// boom.wav: a deep thump under a rumble of darkening noise, a sharp crack at the start and
// debris crackling as it settles.
SampleBuffer explosion() {
    constexpr double kLength = 1.4;
    constexpr double kThumpLow = 32.0;
    constexpr double kThumpDrop = 43.0;
    constexpr double kThumpDropTime = 0.15;
    constexpr double kThumpFade = 0.35;
    constexpr double kRumbleOpen = 2500.0;
    constexpr double kRumbleClosed = 150.0;
    constexpr double kRumbleCloseTime = 0.25;
    constexpr double kRumbleFade = 0.45;
    constexpr float kRumbleLevel = 0.8f;
    constexpr double kCrackLength = 0.015;
    constexpr double kCrackCutoff = 1500.0;
    constexpr float kCrackLevel = 0.6f;
    constexpr int kDebris = 25;
    constexpr double kDebrisEnd = 0.9;
    constexpr float kDebrisLevel = 0.25f;
    constexpr double kClickLength = 0.004;
    constexpr double kClickBandLow = 2000.0;
    constexpr double kClickBandSpan = 2000.0;
    constexpr double kClickQ = 2.0;
    constexpr float kDebrisSoftening = 0.8f;
    SoundRandom random(0xB00F);
    SampleBuffer out = SampleBuffer::ofSeconds(kLength);
    Oscillator thump;
    Biquad rumble(Biquad::Shape::LowPass, kRumbleOpen, kFilterQ);
    Biquad crack(Biquad::Shape::HighPass, kCrackCutoff, kFilterQ);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        // Slides from 75 Hz down towards 32 Hz, passing about 48 Hz after 0.15 s.
        const double f = kThumpLow + kThumpDrop * std::exp(-t / kThumpDropTime);
        float s = thump.sine(f) * Envelope::fall(t, kThumpFade);
        // The cutoff is moved on every sample before the noise goes through: from 2500 Hz at the
        // start to about 1015 Hz after 0.25 s, closing in on 150 Hz. Larger steps could be heard
        // as jumps in tone.
        rumble.retune(kRumbleClosed +
                          (kRumbleOpen - kRumbleClosed) * std::exp(-t / kRumbleCloseTime),
                      kFilterQ);
        // One draw feeds both filters, so the crack is the bright part of the same noise that the
        // rumble darkens.
        const float noise = random.bipolar();
        s += kRumbleLevel * rumble.process(noise) * Envelope::fall(t, kRumbleFade);
        if (t < kCrackLength) {
            s += kCrackLevel * crack.process(noise);
        }
        out[i] = s;
    }
    // Debris: short bright clicks, sparser and softer as the dust settles.
    for (int k = 0; k < kDebris; ++k) {
        const float u = random.uniform();
        // Squaring u crowds the clicks towards the start: u = 0.5 lands at about 0.24 s instead of
        // the midpoint near 0.46 s.
        const double when = kCrackLength + (kDebrisEnd - kCrackLength) * u * u;
        SampleBuffer click = SampleBuffer::ofSeconds(kClickLength);
        Biquad band(Biquad::Shape::BandPass, kClickBandLow + kClickBandSpan * random.uniform(),
                    kClickQ);
        for (size_t i = 0; i < click.size(); ++i) {
            click[i] = band.process(random.bipolar());
        }
        // Uses the same u as the start time, so late clicks are also the quiet ones: the gain
        // falls from 0.25 at u = 0 to 0.05 as u nears 1.
        out.mix(click, at(when), kDebrisLevel * (1.0f - kDebrisSoftening * u));
    }
    return finish(out, kEffectPeak);
}

// da_xiao.wav: the miner's hearty "ha-ha-ha-haa", each syllable a little lower.
SampleBuffer laugh() {
    constexpr Vowel kAh{850.0, 1350.0, 2700.0};
    constexpr double kGap = 0.08;
    constexpr std::array<Syllable, 4> kSyllables{{
        {0.05, 0.10, 260.0, 240.0, kAh, 0.1f},
        {0.04, 0.09, 250.0, 232.0, kAh, 0.1f},
        {0.04, 0.09, 242.0, 225.0, kAh, 0.1f},
        {0.04, 0.18, 238.0, 190.0, kAh, 0.15f},
    }};
    SoundRandom random(0xDA1A0);
    // Starts empty and grows with each mix, so the length follows from the syllable table and has
    // no constant to keep in step.
    SampleBuffer out;
    size_t cursor = 0;
    for (const Syllable& s : kSyllables) {
        const SampleBuffer part = FormantVoice::syllable(s, random);
        out.mix(part, cursor, 1.0f);
        // Advances by the syllable's nominal times plus the gap, not by part.size(). Should a part
        // be longer than that, its end overlaps the next syllable instead of delaying it.
        cursor += at(s.breathSeconds + s.voicedSeconds + kGap);
    }
    return finish(out, kEffectPeak);
}

// drop_hook.wav: the winch straining at a heavy load, a ratchet clicking over a creaking
// rope. The miner plays it twice at once, so it is mixed at half level.
SampleBuffer winchStrain() {
    constexpr double kLength = 0.75;
    constexpr double kClickRate = 16.0;
    constexpr double kTickBand = 2400.0;
    constexpr double kTickQ = 8.0;
    constexpr double kTickLength = 0.012;
    constexpr double kKnockPitch = 260.0;
    constexpr double kKnockFade = 0.008;
    constexpr float kKnockLevel = 0.5f;
    constexpr double kCreakPitch = 95.0;
    constexpr double kCreakWobbleRate = 3.0;
    constexpr double kCreakWobble = 0.08;
    constexpr double kCreakBand = 700.0;
    constexpr double kCreakQ = 3.0;
    constexpr float kCreakLevel = 0.6f;
    constexpr float kOffbeatClick = 0.75f;
    SoundRandom random(0xD409);
    SampleBuffer out = SampleBuffer::ofSeconds(kLength);
    // 0.75 s at 16 clicks per second gives 12. The last starts at 0.6875 s and lasts 0.012 s, so
    // it still fits in the buffer.
    const int clicks = static_cast<int>(kLength * kClickRate);
    for (int k = 0; k < clicks; ++k) {
        SampleBuffer tick = SampleBuffer::ofSeconds(kTickLength);
        // Filter and knock are created anew for each tick, so every tick starts from the same
        // state and differs only in its noise and strength.
        Biquad band(Biquad::Shape::BandPass, kTickBand, kTickQ);
        Oscillator knock;
        for (size_t i = 0; i < tick.size(); ++i) {
            const double t = timeAt(i);
            tick[i] = band.process(random.bipolar()) * Envelope::fall(t, kTickLength / 3.0) +
                      kKnockLevel * knock.sine(kKnockPitch) * Envelope::fall(t, kKnockFade);
        }
        // Even ticks are full and odd ones weaker, which gives the ratchet an alternating
        // click-clack.
        const float strength = (k % 2 == 0) ? 1.0f : kOffbeatClick;
        out.mix(tick, at(static_cast<double>(k) / kClickRate), strength);
    }
    Oscillator creak;
    Oscillator wobble;
    Biquad body(Biquad::Shape::BandPass, kCreakBand, kCreakQ);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        // The pitch sways by 8% either way, between about 87 and 103 Hz, three times a second.
        const double f = kCreakPitch * (1.0 + kCreakWobble * wobble.sine(kCreakWobbleRate));
        // Half a sine period over the whole length: silent at both ends and loudest at 0.375 s.
        const float swell = static_cast<float>(std::sin(std::numbers::pi * t / kLength));
        // Adds to the buffer, since the ratchet ticks are already in it.
        out[i] += kCreakLevel * body.process(creak.saw(f)) * swell;
    }
    return finish(out, kDoubledEffectPeak);
}

// nao_huo.wav: the miner's cross "hmm-PH, grrr" after an empty pull.
SampleBuffer grumble() {
    constexpr Vowel kHum{280.0, 1100.0, 2300.0};
    constexpr Vowel kPuff{600.0, 1200.0, 2500.0};
    constexpr Vowel kOh{520.0, 900.0, 2400.0};
    constexpr Syllable kHmm{0.0, 0.16, 150.0, 185.0, kHum, 0.2f};
    constexpr Syllable kPh{0.05, 0.0, 150.0, 150.0, kPuff, 0.0f};
    constexpr Syllable kGrr{0.02, 0.38, 125.0, 100.0, kOh, 0.9f};
    // Start times are fixed and do not follow from the syllable lengths, so changing a syllable's
    // duration may call for moving these. Where parts overlap they are summed.
    constexpr double kPuffAt = 0.17;
    constexpr float kPuffLevel = 0.8f;
    constexpr double kGrowlAt = 0.27;
    SoundRandom random(0x4A0);
    SampleBuffer out;
    // The three calls share one generator, so their order affects the noise that each later
    // syllable receives.
    out.mix(FormantVoice::syllable(kHmm, random), 0, 1.0f);
    out.mix(FormantVoice::syllable(kPh, random), at(kPuffAt), kPuffLevel);
    out.mix(FormantVoice::syllable(kGrr, random), at(kGrowlAt), 1.0f);
    return finish(out, kEffectPeak);
}

// store_buy_prop.wav: the till drawer clunks, two bells ring and a few coins glitter.
SampleBuffer purchase() {
    constexpr double kLength = 0.75;
    constexpr double kDrawerLength = 0.03;
    constexpr double kDrawerBand = 2500.0;
    constexpr double kDrawerQ = 2.0;
    constexpr double kThunkPitch = 140.0;
    constexpr double kThunkFade = 0.03;
    constexpr double kFirstBellAt = 0.06;
    constexpr double kSecondBellAt = 0.12;
    constexpr double kFirstBell = 1568.0;  // G6
    constexpr double kSecondBell = 2093.0; // C7
    constexpr float kSecondBellLevel = 0.7f;
    constexpr int kCoins = 5;
    constexpr float kCoinLevel = 0.15f;
    constexpr double kCoinsFrom = 0.05;
    constexpr double kCoinsTo = 0.3;
    constexpr double kCoinLow = 4000.0;
    constexpr double kCoinHigh = 7000.0;
    SoundRandom random(0x5B0B);
    SampleBuffer out = SampleBuffer::ofSeconds(kLength);
    Biquad band(Biquad::Shape::BandPass, kDrawerBand, kDrawerQ);
    Oscillator thunk;
    // Indexing does not grow the buffer as mix does, so kDrawerLength has to stay within kLength.
    for (size_t i = 0; i < at(kDrawerLength); ++i) {
        const double t = timeAt(i);
        out[i] = band.process(random.bipolar()) * Envelope::fall(t, kDrawerLength / 3.0) +
                 thunk.sine(kThunkPitch) * Envelope::fall(t, kThunkFade);
    }
    const std::initializer_list<Partial> bell{
        {1.0, 1.0f, 0.4}, {2.0, 0.35f, 0.2}, {2.76, 0.2f, 0.1}, {5.4, 0.08f, 0.04}};
    // Each bell is given just the time left after its start, 0.69 s and 0.63 s, so both end with
    // the buffer and the closing fade covers them together.
    out.mix(strike(kFirstBell, bell, kLength - kFirstBellAt), at(kFirstBellAt), 1.0f);
    out.mix(strike(kSecondBell, bell, kLength - kSecondBellAt), at(kSecondBellAt),
            kSecondBellLevel);
    out.mix(sparkle(kCoins, kCoinsFrom, kCoinsTo, kCoinLow, kCoinHigh, kCoinLevel, random), 0,
            1.0f);
    return finish(out, kEffectPeak);
}

} // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. It stores the functions, not their output: no sound is synthesized until a caller
// runs a recipe, and each run computes it again.
const std::vector<EffectRecipe>& SoundEffects::all() {
    static const std::vector<EffectRecipe> recipes{
        {"button.wav", buttonPop},        {"button2.wav", buttonBloop},
        {"add_money.wav", coin},          {"bijio.wav", gemFanfare},
        {"boom.wav", explosion},          {"da_xiao.wav", laugh},
        {"drop_hook.wav", winchStrain},   {"nao_huo.wav", grumble},
        {"store_buy_prop.wav", purchase},
    };
    return recipes;
}

} // namespace resgen
