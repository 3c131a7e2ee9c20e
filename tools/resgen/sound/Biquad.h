#pragma once
// A second-order filter section for the synthesizer: low-pass, high-pass and band-pass
// shapes after the usual audio cookbook formulas. The cut-off can be moved while running
// (sweeps) with retune(). Owns its coefficients and two samples of state.
namespace resgen {

class Biquad {
public:
    enum class Shape { LowPass, HighPass, BandPass };

    Biquad(Shape shape, double frequency, double q);

    void retune(double frequency, double q);
    float process(float x);

private:
    Shape shape;
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
};

} // namespace resgen
