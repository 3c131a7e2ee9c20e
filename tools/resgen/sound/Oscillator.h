#pragma once
// A phase-accumulating oscillator for the synthesizer. The frequency may change on every
// sample (sweeps, vibrato) without clicks because only the phase carries over. The saw and
// pulse shapes are band-limited with polynomial corrections at their steps, so high notes do
// not alias into harsh tones. Owns its phase.
namespace resgen {

class Oscillator {
public:
    Oscillator() = default;
    // startPhase in periods (0.25 starts a sine at its crest).
    explicit Oscillator(double startPhase);

    float sine(double frequency);
    float saw(double frequency);
    // width is the fraction of the period spent high (0.5 is a square).
    float pulse(double frequency, double width);
    float triangle(double frequency);

private:
    double advance(double frequency);

    double phase = 0.0;
};

} // namespace resgen
