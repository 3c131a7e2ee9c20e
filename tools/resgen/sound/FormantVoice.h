#pragma once
// A tiny cartoon voice for the miner's laugh and grumble: a buzzing glottal source, with an
// optional breathy onset, shaped by three formant resonators into a vowel. Each syllable is
// rendered on its own and the effects string them together. Class of static functions; the
// breath noise comes from the caller's deterministic source.
#include "tools/resgen/sound/SampleBuffer.h"

namespace resgen {

class SoundRandom;

// The first three resonances of the vocal tract, in hertz, that make a vowel.
struct Vowel {
    double f1;
    double f2;
    double f3;
};

struct Syllable {
    double breathSeconds; // aspirated "h" before the voice sets in
    double voicedSeconds;
    double startPitch; // hertz, gliding linearly to endPitch
    double endPitch;
    Vowel vowel;
    float roughness; // 0 smooth … 1 a growl
};

class FormantVoice {
public:
    static SampleBuffer syllable(const Syllable& s, SoundRandom& random);
};

} // namespace resgen
