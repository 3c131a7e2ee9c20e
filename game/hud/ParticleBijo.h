// ParticleBijo: the one-shot star burst of the gem celebration: 500 quads thrown out in every
// direction from the emitter in a tenth of a second, fading as they slow. The caller gives it
// its texture, places it and lets it remove itself when finished.
#pragma once

#include "engine/scene/ParticleSystemQuad.h"

class ParticleBijo : public engine::ParticleSystemQuad {
public:
    static constexpr int TOTAL_PARTICLES = 500;
    static constexpr const char* STAR_TEXTURE = "imgs/star.png";

    static ParticleBijo* create();

    bool initWithTotalParticles(int numberOfParticles) override;

protected:
    ParticleBijo() = default;
};
