#pragma once
// Amplitude shapes for notes and effects: an attack-decay-sustain-release envelope for held
// notes and an exponential fade for struck and plucked sounds. Plain values, no state.
namespace resgen {

struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    float sustain = 0.7f;
    double release = 0.05;

    // Level at time t (seconds from the note's start) of a note held for held seconds.
    float at(double t, double held) const;
    // Seconds until the level reaches zero for a note held for held seconds.
    double length(double held) const { return held + release; }

    // exp(-t / timeConstant): a struck sound falls to about 37 % every timeConstant seconds.
    static float fall(double t, double timeConstant);
};

} // namespace resgen
