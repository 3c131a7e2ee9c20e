/*
 * Evaluates the level piecewise from the time alone: a rise to 1, a slide to the sustain level,
 * then a straight release.
 */
#include "tools/resgen/sound/Envelope.h"

#include <algorithm>
#include <cmath>

namespace resgen {

float Envelope::at(double t, double held) const {
    if (t < 0.0) {
        return 0.0f;
    }
    auto holding = [this](double time) -> double {
        if (time < attack) {
            return time / attack;
        }
        if (time < attack + decay) {
            const double x = (time - attack) / decay;
            return 1.0 + (sustain - 1.0) * x;
        }
        return sustain;
    };
    if (t < held) {
        return static_cast<float>(holding(t));
    }
    // A note let go during the attack releases from the level it had reached: attack 0.01 and held
    // 0.005 give 0.5.
    const double fromLevel = holding(held);
    const double x = release > 0.0 ? (t - held) / release : 1.0;
    return static_cast<float>(std::max(0.0, fromLevel * (1.0 - x)));
}

float Envelope::fall(double t, double timeConstant) {
    return t < 0.0 ? 0.0f : static_cast<float>(std::exp(-t / timeConstant));
}

} // namespace resgen
