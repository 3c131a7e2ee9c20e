#pragma once

#include <random>
#include <vector>

#include "engine/backend/BlendFunc.h"
#include "engine/base/Color4F.h"
#include "engine/scene/Node.h"

// A particle emitter in gravity mode that draws each particle as a textured quad. While active
// it emits at its rate (up to its total); after its duration (DURATION_INFINITY: never) it
// stops emitting and the particles already out live their lives. Each particle gets its start
// values from "value ± variance": life, speed and angle, radial and tangential acceleration,
// size (END_SIZE_EQUAL_TO_START_SIZE keeps the start size), spin and colours; gravity pulls
// them all. An emitter set to remove itself leaves its parent once it has stopped and its last
// particle has died. Randomness comes from the emitter's own generator (seeded by
// setRandomSeed), never from rand(), so effects do not change the game's random sequence.
namespace engine {

class Texture2D;

class ParticleSystemQuad : public Node {
public:
    enum class PositionType { FREE, RELATIVE, GROUPED };
    // Gravity mode is the one kind of emitter there is; the setter exists for callers that
    // state it.
    enum class Mode { GRAVITY };

    static constexpr float DURATION_INFINITY = -1.0f;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.0f;
    static constexpr float END_SIZE_EQUAL_TO_START_SIZE = -1.0f;

    struct Particle {
        Vec2 position;
        Vec2 startPosition;
        Vec2 direction;
        Color4F color;
        Color4F deltaColor;
        float size = 0.0f;
        float deltaSize = 0.0f;
        float rotation = 0.0f;
        float deltaRotation = 0.0f;
        float timeToLive = 0.0f;
        float radialAccel = 0.0f;
        float tangentialAccel = 0.0f;
    };

    static ParticleSystemQuad* create();
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);
    ~ParticleSystemQuad() override;

    bool init() override;
    virtual bool initWithTotalParticles(int numberOfParticles);

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return _blendFunc == BlendFunc::ADDITIVE; }

    void setEmitterMode(Mode mode) { _mode = mode; }
    Mode getEmitterMode() const { return _mode; }
    void setDuration(float seconds) { _duration = seconds; }
    float getDuration() const { return _duration; }
    void setEmissionRate(float perSecond) { _emissionRate = perSecond; }
    float getEmissionRate() const { return _emissionRate; }
    void setTotalParticles(int total);
    int getTotalParticles() const { return _totalParticles; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    void setSourcePosition(const Vec2& position) { _sourcePosition = position; }
    const Vec2& getSourcePosition() const { return _sourcePosition; }
    void setPosVar(const Vec2& variance) { _posVar = variance; }
    const Vec2& getPosVar() const { return _posVar; }

    void setGravity(const Vec2& gravity) { _gravity = gravity; }
    const Vec2& getGravity() const { return _gravity; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }
    void setSpeedVar(float variance) { _speedVar = variance; }
    float getSpeedVar() const { return _speedVar; }
    void setTangentialAccel(float accel) { _tangentialAccel = accel; }
    float getTangentialAccel() const { return _tangentialAccel; }
    void setTangentialAccelVar(float variance) { _tangentialAccelVar = variance; }
    float getTangentialAccelVar() const { return _tangentialAccelVar; }
    void setRadialAccel(float accel) { _radialAccel = accel; }
    float getRadialAccel() const { return _radialAccel; }
    void setRadialAccelVar(float variance) { _radialAccelVar = variance; }
    float getRadialAccelVar() const { return _radialAccelVar; }
    // Degrees anticlockwise from the x axis.
    void setAngle(float degrees) { _angle = degrees; }
    float getAngle() const { return _angle; }
    void setAngleVar(float variance) { _angleVar = variance; }
    float getAngleVar() const { return _angleVar; }
    void setLife(float seconds) { _life = seconds; }
    float getLife() const { return _life; }
    void setLifeVar(float variance) { _lifeVar = variance; }
    float getLifeVar() const { return _lifeVar; }
    void setStartSize(float size) { _startSize = size; }
    float getStartSize() const { return _startSize; }
    void setStartSizeVar(float variance) { _startSizeVar = variance; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setEndSize(float size) { _endSize = size; }
    float getEndSize() const { return _endSize; }
    void setEndSizeVar(float variance) { _endSizeVar = variance; }
    float getEndSizeVar() const { return _endSizeVar; }
    // Degrees clockwise.
    void setStartSpin(float degrees) { _startSpin = degrees; }
    float getStartSpin() const { return _startSpin; }
    void setStartSpinVar(float variance) { _startSpinVar = variance; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setEndSpin(float degrees) { _endSpin = degrees; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpinVar(float variance) { _endSpinVar = variance; }
    float getEndSpinVar() const { return _endSpinVar; }
    void setStartColor(const Color4F& color) { _startColor = color; }
    const Color4F& getStartColor() const { return _startColor; }
    void setStartColorVar(const Color4F& variance) { _startColorVar = variance; }
    const Color4F& getStartColorVar() const { return _startColorVar; }
    void setEndColor(const Color4F& color) { _endColor = color; }
    const Color4F& getEndColor() const { return _endColor; }
    void setEndColorVar(const Color4F& variance) { _endColorVar = variance; }
    const Color4F& getEndColorVar() const { return _endColorVar; }

    void setRandomSeed(unsigned int seed) { _random.seed(seed); }

    // Starts emitting again from an empty system; stopSystem stops emitting.
    void resetSystem();
    void stopSystem();
    bool isActive() const { return _active; }
    bool isFull() const { return static_cast<int>(_particles.size()) >= _totalParticles; }
    int getParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& getParticles() const { return _particles; }

    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;

protected:
    ParticleSystemQuad() = default;

private:
    // A uniform value in -1..1.
    float randomMinus1To1();
    void addParticle();
    Vec2 currentEmitterPosition() const;

    std::vector<Particle> _particles;
    std::minstd_rand _random;
    Texture2D* _texture = nullptr;
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
    bool _removed = false;
    float _elapsed = 0.0f;
    float _emitCounter = 0.0f;

    Mode _mode = Mode::GRAVITY;
    float _duration = DURATION_INFINITY;
    float _emissionRate = 0.0f;
    int _totalParticles = 0;
    PositionType _positionType = PositionType::FREE;
    Vec2 _sourcePosition;
    Vec2 _posVar;
    Vec2 _gravity;
    float _speed = 0.0f;
    float _speedVar = 0.0f;
    float _tangentialAccel = 0.0f;
    float _tangentialAccelVar = 0.0f;
    float _radialAccel = 0.0f;
    float _radialAccelVar = 0.0f;
    float _angle = 0.0f;
    float _angleVar = 0.0f;
    float _life = 0.0f;
    float _lifeVar = 0.0f;
    float _startSize = 0.0f;
    float _startSizeVar = 0.0f;
    float _endSize = END_SIZE_EQUAL_TO_START_SIZE;
    float _endSizeVar = 0.0f;
    float _startSpin = 0.0f;
    float _startSpinVar = 0.0f;
    float _endSpin = 0.0f;
    float _endSpinVar = 0.0f;
    Color4F _startColor;
    Color4F _startColorVar{0.0f, 0.0f, 0.0f, 0.0f};
    Color4F _endColor;
    Color4F _endColorVar{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace engine
