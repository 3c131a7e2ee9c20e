// ParticleMoreValue: the star burst of a won level on the results panel: the gem celebration's
// burst with three times the stars, thrown faster and further and living longer.
#pragma once

#include "game/hud/ParticleBijo.h"

class ParticleMoreValue : public ParticleBijo {
public:
    static constexpr int TOTAL_PARTICLES = 1500;

    static ParticleMoreValue* create();

    bool initWithTotalParticles(int numberOfParticles) override;

protected:
    ParticleMoreValue() = default;
};
