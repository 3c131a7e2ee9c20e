/*
 * Runs the ParticleBijo setup and then overrides its speed, life, size and emission rate. The base
 * init has to come first, because it writes the same settings and would undo these.
 */
#include "game/hud/ParticleMoreValue.h"

#include <new>

namespace {

constexpr float SPEED = 200.0f;
constexpr float SPEED_VARIANCE = 100.0f;
constexpr float LIFE_SECONDS = 1.0f;
constexpr float LIFE_VARIANCE = 0.5f;
constexpr float START_SIZE = 20.0f;
constexpr float START_SIZE_VARIANCE = 20.0f;

} // namespace

ParticleMoreValue* ParticleMoreValue::create() {
    auto* burst = new (std::nothrow) ParticleMoreValue();
    return engine::autoreleaseIfInitialised(
        burst, burst != nullptr && burst->initWithTotalParticles(TOTAL_PARTICLES));
}

bool ParticleMoreValue::initWithTotalParticles(int numberOfParticles) {
    if (!ParticleBijo::initWithTotalParticles(numberOfParticles)) {
        return false;
    }
    setSpeed(SPEED);
    setSpeedVar(SPEED_VARIANCE);
    setLife(LIFE_SECONDS);
    setLifeVar(LIFE_VARIANCE);
    setStartSize(START_SIZE);
    setStartSizeVar(START_SIZE_VARIANCE);
    // Worked out again because the base divided by its own lifetime: 1500 / 0.8 = 1875 a second
    // there, 1500 / 1.0 = 1500 here.
    setEmissionRate(static_cast<float>(getTotalParticles()) / LIFE_SECONDS);
    return true;
}
