/*
 * Sets up a particle system once, at creation: create() allocates the burst, and
 * initWithTotalParticles lets the quad system prepare itself for the given count before the
 * motion, size and colour settings are laid over it. Many settings come as a middle value and a
 * variance to either side, so a star flies at 80 to 160 and lives 0.3 to 1.3 s. A subclass can run
 * this init and then replace single values.
 */
#include "game/hud/ParticleBijo.h"

#include <new>

#include "engine/base/Macros.h"
#include "engine/core/Director.h"

namespace {

constexpr float DURATION_SECONDS = 0.1f;
constexpr float SPEED = 120.0f;
constexpr float SPEED_VARIANCE = 40.0f;
constexpr float ANGLE = 90.0f;
constexpr float ANGLE_VARIANCE = 360.0f;
constexpr float LIFE_SECONDS = 0.8f;
constexpr float LIFE_VARIANCE = 0.5f;
constexpr float START_SIZE = 20.0f;
constexpr float START_SIZE_VARIANCE = 10.0f;
constexpr engine::Color4F START_COLOR{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color4F START_COLOR_VARIANCE{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color4F END_COLOR{0.1f, 0.1f, 0.1f, 0.2f};
constexpr engine::Color4F END_COLOR_VARIANCE{0.1f, 0.1f, 0.1f, 0.2f};

} // namespace

ParticleBijo* ParticleBijo::create() {
    auto* burst = new (std::nothrow) ParticleBijo();
    return engine::autoreleaseIfInitialised(
        burst, burst != nullptr && burst->initWithTotalParticles(TOTAL_PARTICLES));
}

bool ParticleBijo::initWithTotalParticles(int numberOfParticles) {
    if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) {
        return false;
    }
    setDuration(DURATION_SECONDS);
    setEmitterMode(Mode::GRAVITY);
    setGravity(engine::Vec2(0.0f, 0.0f));
    setSpeed(SPEED);
    setSpeedVar(SPEED_VARIANCE);
    setRadialAccel(0.0f);
    setRadialAccelVar(0.0f);
    setTangentialAccel(0.0f);
    setTangentialAccelVar(0.0f);
    setAngle(ANGLE);
    // 360 degrees to either side of the middle angle covers the full circle, so no direction is
    // left out.
    setAngleVar(ANGLE_VARIANCE);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setPosition(window.width / 2.0f, window.height / 2.0f);
    setPosVar(engine::Vec2(0.0f, 0.0f));
    setLife(LIFE_SECONDS);
    setLifeVar(LIFE_VARIANCE);
    setStartSize(START_SIZE);
    setStartSizeVar(START_SIZE_VARIANCE);
    setEndSize(END_SIZE_EQUAL_TO_START_SIZE);
    setStartColor(START_COLOR);
    setStartColorVar(START_COLOR_VARIANCE);
    setEndColor(END_COLOR);
    setEndColorVar(END_COLOR_VARIANCE);
    // The full count over the middle lifetime: 500 / 0.8 gives 625 stars a second. The rate hangs
    // on LIFE_SECONDS, not on the emission time.
    setEmissionRate(static_cast<float>(getTotalParticles()) / LIFE_SECONDS);
    setBlendAdditive(true);
    return true;
}
