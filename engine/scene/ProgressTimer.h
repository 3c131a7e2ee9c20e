#pragma once

#include <vector>

#include "engine/action/Progressable.h"
#include "engine/backend/Renderer.h"
#include "engine/scene/Node.h"

// A node that shows part of a sprite's picture by a percentage: as a bar that grows from a
// midpoint along the axes its change rate selects, or as a radial sweep clockwise from twelve
// o'clock around the midpoint. The percentage is clamped to 0..100 when set, and the getter
// returns the clamped value. The timer holds the sprite (not as a child) and draws it with its
// own transform, colour and opacity. The anchor defaults to the centre.
namespace engine {

class Sprite;

class ProgressTimer : public Node, public Progressable {
public:
    enum class Type { RADIAL, BAR };

    static constexpr float MAX_PERCENTAGE = 100.0f;

    // nullptr for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    bool initWithSprite(Sprite* sprite);

    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    void setPercentage(float percentage) override;
    float getPercentage() const override { return _percentage; }
    // Normalised point of the picture: where a bar grows from, or the centre of the sweep.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    // Per axis, 1 lets the bar grow along it and 0 keeps it full on that axis.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    // Radial sweeps run anticlockwise when reversed.
    void setReverseDirection(bool reverse) { _reverseDirection = reverse; }
    bool isReverseDirection() const { return _reverseDirection; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite; }

    // The visible part of the picture: the normalised rectangle of a bar (min and max
    // corners), or the polygon of a sweep (the midpoint first, then the rim clockwise).
    void getBarBounds(Vec2& min, Vec2& max) const;
    std::vector<Vec2> getRadialPolygon() const;

    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;

protected:
    ProgressTimer() = default;

private:
    // A normalised point of the picture as a vertex: node-space position and texture place.
    TexturedVertex vertexAt(const Vec2& normalised, const AffineTransform& t,
                            const Color4B& tint) const;

    Sprite* _sprite = nullptr;
    Type _type = Type::RADIAL;
    float _percentage = 0.0f;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.0f, 1.0f};
    bool _reverseDirection = false;
};

} // namespace engine
