/*
 * Simulates particles on the CPU and draws each one as a rotated, tinted quad. Initialising the
 * emitter also schedules its per-frame update(), which emits new particles, ages and moves the
 * living ones, and finally takes a finished emitter out of its parent if asked to. draw() only
 * reads what update() left in _particles. The order of that list carries no meaning, because a
 * dead particle is replaced by the last one.
 */
#include "engine/scene/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

#include "engine/backend/Renderer.h"
#include "engine/backend/Texture2D.h"

namespace engine {

namespace {

constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180.0f;
constexpr float CHANNEL_MAX = 255.0f;

float clampUnit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Clamps before scaling, so scale itself must lie in 0..1. The result is truncated: 0.5 becomes
// 127, not 128.
uint8_t channel(float v, float scale = 1.0f) {
    return static_cast<uint8_t>(clampUnit(v) * scale * CHANNEL_MAX);
}

} // namespace

ParticleSystemQuad* ParticleSystemQuad::create() {
    return createWithTotalParticles(0);
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    auto* system = new (std::nothrow) ParticleSystemQuad();
    if (system != nullptr && system->initWithTotalParticles(numberOfParticles)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

ParticleSystemQuad::~ParticleSystemQuad() {
    if (_texture != nullptr) {
        _texture->release();
    }
}

bool ParticleSystemQuad::init() {
    return initWithTotalParticles(0);
}

bool ParticleSystemQuad::initWithTotalParticles(int numberOfParticles) {
    if (!Node::init()) {
        return false;
    }
    // With a total of 0 isFull() is already true, so nothing is emitted until setTotalParticles()
    // raises it.
    setTotalParticles(numberOfParticles);
    scheduleUpdate();
    return true;
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    assignRetained(_texture, texture);
}

void ParticleSystemQuad::setBlendAdditive(bool additive) {
    _blendFunc = additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

// Reserving here lets emission fill the system without reallocating. Lowering the total drops the
// surplus particles from the tail at once; a negative total counts as 0.
void ParticleSystemQuad::setTotalParticles(int total) {
    _totalParticles = std::max(total, 0);
    _particles.reserve(static_cast<std::size_t>(_totalParticles));
    if (static_cast<int>(_particles.size()) > _totalParticles) {
        _particles.resize(static_cast<std::size_t>(_totalParticles));
    }
}

void ParticleSystemQuad::resetSystem() {
    _active = true;
    _elapsed = 0.0f;
    _emitCounter = 0.0f;
    _particles.clear();
}

// Living particles are left alone: update() goes on moving and ageing them until they expire.
void ParticleSystemQuad::stopSystem() {
    _active = false;
    _elapsed = _duration;
    _emitCounter = 0.0f;
}

float ParticleSystemQuad::randomMinus1To1() {
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    return spread(_random);
}

// The reference point stored with a particle at birth and compared again in draw(). FREE measures
// it in the world, RELATIVE in the parent's space, so there particles still follow the parent;
// GROUPED needs none.
Vec2 ParticleSystemQuad::currentEmitterPosition() const {
    switch (_positionType) {
    case PositionType::FREE:
        return convertToWorldSpace(Vec2::ZERO);
    case PositionType::RELATIVE:
        return getPosition();
    case PositionType::GROUPED:
        break;
    }
    return Vec2::ZERO;
}

void ParticleSystemQuad::addParticle() {
    Particle p;
    p.timeToLive = std::max(0.0f, _life + _lifeVar * randomMinus1To1());
    p.position =
        _sourcePosition + Vec2(_posVar.x * randomMinus1To1(), _posVar.y * randomMinus1To1());
    const Color4F start(clampUnit(_startColor.r + _startColorVar.r * randomMinus1To1()),
                        clampUnit(_startColor.g + _startColorVar.g * randomMinus1To1()),
                        clampUnit(_startColor.b + _startColorVar.b * randomMinus1To1()),
                        clampUnit(_startColor.a + _startColorVar.a * randomMinus1To1()));
    const Color4F end(clampUnit(_endColor.r + _endColorVar.r * randomMinus1To1()),
                      clampUnit(_endColor.g + _endColorVar.g * randomMinus1To1()),
                      clampUnit(_endColor.b + _endColorVar.b * randomMinus1To1()),
                      clampUnit(_endColor.a + _endColorVar.a * randomMinus1To1()));
    p.color = start;
    // A particle born with no life dies in the same update(); the 1 only keeps the divisions below
    // from dividing by zero.
    const float life = p.timeToLive > 0.0f ? p.timeToLive : 1.0f;
    // Change per second that reaches the end colour just as life runs out: red from 1.0 to 0.2
    // over 4 s gives -0.2.
    p.deltaColor = Color4F((end.r - start.r) / life, (end.g - start.g) / life,
                           (end.b - start.b) / life, (end.a - start.a) / life);
    p.size = std::max(0.0f, _startSize + _startSizeVar * randomMinus1To1());
    // When the end size equals the marker, deltaSize keeps its initial 0 and the size stays
    // constant.
    if (_endSize != END_SIZE_EQUAL_TO_START_SIZE) {
        const float endSize = std::max(0.0f, _endSize + _endSizeVar * randomMinus1To1());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = _startSpin + _startSpinVar * randomMinus1To1();
    const float endSpin = _endSpin + _endSpinVar * randomMinus1To1();
    p.deltaRotation = (endSpin - p.rotation) / life;
    p.startPosition = currentEmitterPosition();
    const float angle = (_angle + _angleVar * randomMinus1To1()) * RADIANS_PER_DEGREE;
    const float speed = _speed + _speedVar * randomMinus1To1();
    // Despite its name this is a velocity: 90 degrees at speed 50 gives about (0, 50).
    p.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.radialAccel = _radialAccel + _radialAccelVar * randomMinus1To1();
    p.tangentialAccel = _tangentialAccel + _tangentialAccelVar * randomMinus1To1();
    _particles.push_back(p);
}

void ParticleSystemQuad::update(float dt) {
    if (_removed) {
        return;
    }
    if (_active && _emissionRate > 0.0f) {
        const float interval = 1.0f / _emissionRate;
        // A full system saves up no emissions: freed places refill at the rate, not at once.
        if (!isFull()) {
            _emitCounter += dt;
        }
        // Time that is left over carries into the next frame. At 20 per second the interval is
        // 0.05 s, so a dt of 0.12 emits two particles and keeps 0.02.
        while (!isFull() && _emitCounter > interval) {
            addParticle();
            _emitCounter -= interval;
        }
        // Checked after emitting, so the frame in which the duration runs out still emits.
        _elapsed += dt;
        if (_duration != DURATION_INFINITY && _duration < _elapsed) {
            stopSystem();
        }
    } else if (_active && _duration != DURATION_INFINITY) {
        // The duration also runs without an emission rate, so such an emitter can still stop and
        // remove itself.
        _elapsed += dt;
        if (_duration < _elapsed) {
            stopSystem();
        }
    }

    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.0f) {
            // The last particle takes the dead one's place and i stays put, so the moved particle
            // is examined in this same pass.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        // The pull is measured from the node's origin, not from _sourcePosition. A particle
        // exactly on the origin has no direction and gets no radial or tangential acceleration.
        const Vec2 radial = p.position.isZero() ? Vec2::ZERO : p.position.getNormalized();
        const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
        const Vec2 acceleration = radial * p.radialAccel + tangential + _gravity;
        // Velocity changes before position: from rest, gravity of -100 with a dt of 0.1 gives a
        // velocity of -10 and a move of -1.
        p.direction += acceleration * dt;
        p.position += p.direction * dt;
        // Rounding or a long last step may carry a channel outside 0..1; channel() clamps it when
        // drawing.
        p.color = Color4F(p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                          p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // An emitter of infinite duration gets here only after stopSystem() has been called.
    if (_autoRemoveOnFinish && !_active && _particles.empty() && getParent() != nullptr) {
        // The scheduler is still running this callback: keep the emitter alive to the end of
        // the frame.
        _removed = true;
        retain();
        autorelease();
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystemQuad::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    if (renderer == nullptr || _texture == nullptr || _particles.empty()) {
        return;
    }
    const Vec2 current = currentEmitterPosition();
    const float opacity = static_cast<float>(getDisplayedOpacity()) / CHANNEL_MAX;
    // Both corner tables run bottom left, bottom right, top left, top right; texture v is 1 at the
    // bottom.
    const Vec2 texCorners[Renderer::QUAD_CORNERS] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    const Vec2 unitCorners[Renderer::QUAD_CORNERS] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    TexturedVertex quad[Renderer::QUAD_CORNERS];
    for (const Particle& p : _particles) {
        // Free particles stay where they were emitted when the emitter moves on.
        const Vec2 centre = _positionType == PositionType::GROUPED
                                ? p.position
                                : p.position - (current - p.startPosition);
        const float half = p.size / 2.0f;
        // Spin is clockwise, while the rotation below turns anticlockwise for positive angles,
        // hence the minus sign.
        const float turn = -p.rotation * RADIANS_PER_DEGREE;
        const float c = std::cos(turn);
        const float s = std::sin(turn);
        const Color4B tint(channel(p.color.r), channel(p.color.g), channel(p.color.b),
                           channel(p.color.a, opacity));
        for (int k = 0; k < Renderer::QUAD_CORNERS; ++k) {
            const Vec2 offset = unitCorners[k] * half;
            // Turns the corner about the particle's centre. With a spin of 90 degrees the top
            // right corner moves to the bottom right.
            const Vec2 local(centre.x + offset.x * c - offset.y * s,
                             centre.y + offset.x * s + offset.y * c);
            quad[k] = {worldTransform.apply(local), tint, texCorners[k]};
        }
        renderer->drawQuad(_texture, quad, _blendFunc);
    }
}

} // namespace engine
