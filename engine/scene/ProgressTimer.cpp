/*
 * Draws the part of a sprite's picture that matches a percentage, either as a bar or as a radial
 * sweep. The shape is worked out in a unit square, (0, 0) being the bottom left, and vertexAt()
 * maps it onto the sprite's own quad. The sprite is retained but not added as a child: it supplies
 * the quad, texture, colour and blend function, while this node supplies the transform. The shape
 * is derived again on each draw, so the setters only store clamped values.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <numbers>
#include <utility>

#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// The order of the corners in a sprite's quad and in the quad passed to drawQuad().
enum Corner { BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT };

constexpr float FULL_TURN = 2.0f * std::numbers::pi_v<float>;

Vec2 clampUnit(const Vec2& v) {
    return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)};
}

// Shifts the span [lo, hi] (no longer than 1) along its axis until it lies within 0..1.
void pushInsideUnit(float& lo, float& hi) {
    // For example -0.125..0.125 becomes 0..0.25. Because the span is no longer than 1, the second
    // shift cannot push lo below 0 again.
    if (lo < 0.0f) {
        hi -= lo;
        lo = 0.0f;
    }
    if (hi > 1.0f) {
        lo -= hi - 1.0f;
        hi = 1.0f;
    }
}

Vec2 lerp(const Vec2& a, const Vec2& b, float t) {
    return a + (b - a) * t;
}

uint8_t multiply(uint8_t a, uint8_t b) {
    constexpr unsigned MAX = 255;
    // Treats 255 as one: 255 leaves the other factor unchanged, and 128 times 128 gives 64.
    return static_cast<uint8_t>(static_cast<unsigned>(a) * b / MAX);
}

// Where the ray from `from` in `direction` leaves the unit square.
Vec2 rimHit(const Vec2& from, const Vec2& direction) {
    // Each axis the ray moves along gives the distance to the side it is heading for, and the
    // nearer side wins. An axis with no movement is skipped, which avoids dividing by zero. From
    // (0.5, 0.5) towards (1, 0), t is 0.5 and the hit is (1, 0.5).
    float t = std::numeric_limits<float>::max();
    if (direction.x > 0.0f) {
        t = std::min(t, (1.0f - from.x) / direction.x);
    } else if (direction.x < 0.0f) {
        t = std::min(t, -from.x / direction.x);
    }
    if (direction.y > 0.0f) {
        t = std::min(t, (1.0f - from.y) / direction.y);
    } else if (direction.y < 0.0f) {
        t = std::min(t, -from.y / direction.y);
    }
    return clampUnit(from + direction * t);
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new (std::nothrow) ProgressTimer();
    if (timer != nullptr && timer->initWithSprite(sprite)) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

ProgressTimer::~ProgressTimer() {
    if (_sprite != nullptr) {
        _sprite->release();
    }
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    // A timer cannot be created without a sprite; create() then returns nullptr.
    if (sprite == nullptr || !Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    // Ignoring null keeps the sprite set at creation, so a timer never loses its picture.
    if (sprite == nullptr || sprite == _sprite) {
        return;
    }
    assignRetained(_sprite, sprite);
    // The size is taken at this moment; passing the same sprite again returns above and does not
    // refresh it.
    setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = std::clamp(percentage, 0.0f, MAX_PERCENTAGE);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    _midpoint = clampUnit(midpoint);
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    _barChangeRate = clampUnit(rate);
}

// At 25 percent with rate (1, 0) and midpoint (0, 0.5), half is (0.125, 0.5). The x span
// -0.125..0.125 is pushed to 0..0.25 and y stays 0..1, so the bar grows from the left edge.
void ProgressTimer::getBarBounds(Vec2& min, Vec2& max) const {
    const float alpha = _percentage / MAX_PERCENTAGE;
    // On an axis with rate 0 the bar is full; with rate 1 it spans alpha, centred on the
    // midpoint and pushed back inside the picture where it would stick out.
    const Vec2 half = Vec2((1.0f - _barChangeRate.x) + alpha * _barChangeRate.x,
                           (1.0f - _barChangeRate.y) + alpha * _barChangeRate.y) *
                      0.5f;
    min = _midpoint - half;
    max = _midpoint + half;
    pushInsideUnit(min.x, max.x);
    pushInsideUnit(min.y, max.y);
}

// Returns the outline as a fan: the midpoint, the rim point straight above it, the corners swept
// past, and the point where the sweep ends. It is empty at 0 percent. At 50 percent about the
// centre it is (0.5, 0.5), (0.5, 1), (1, 1), (1, 0), (0.5, 0).
std::vector<Vec2> ProgressTimer::getRadialPolygon() const {
    std::vector<Vec2> polygon;
    const float alpha = _percentage / MAX_PERCENTAGE;
    if (alpha <= 0.0f) {
        return polygon;
    }
    const float side = _reverseDirection ? -1.0f : 1.0f;
    // Angles run clockwise from twelve o'clock (anticlockwise when reversed).
    auto angleOf = [&](const Vec2& p) {
        // Passing x before y measures the angle from the upward direction. atan2 gives negative
        // values for the second half of the turn, so a full turn is added: straight left becomes
        // three quarters of a turn.
        float a = std::atan2(side * (p.x - _midpoint.x), p.y - _midpoint.y);
        return a < 0.0f ? a + FULL_TURN : a;
    };
    const float sweep = FULL_TURN * alpha;
    polygon.push_back(_midpoint);
    polygon.push_back(Vec2(_midpoint.x, 1.0f));
    std::vector<std::pair<float, Vec2>> corners;
    for (const Vec2& c : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        // A corner lying on the midpoint has no direction from it and is already the fan's centre.
        if (c == _midpoint) {
            continue;
        }
        const float a = angleOf(c);
        if (a > 0.0f && a < sweep) {
            corners.emplace_back(a, c);
        }
    }
    // Corners must follow in sweep order, which is not the loop's order when reversed; otherwise
    // the triangles would overlap.
    std::sort(corners.begin(), corners.end(),
              [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& corner : corners) {
        polygon.push_back(corner.second);
    }
    polygon.push_back(rimHit(_midpoint, Vec2(side * std::sin(sweep), std::cos(sweep))));
    return polygon;
}

TexturedVertex ProgressTimer::vertexAt(const Vec2& n, const AffineTransform& t,
                                       const Color4B& tint) const {
    const TexturedVertex* q = _sprite->getQuad();
    // Position and texture coordinate are blended with the same n, so a partial shape cuts the
    // picture instead of squeezing it.
    const Vec2 position = lerp(lerp(q[BOTTOM_LEFT].position, q[BOTTOM_RIGHT].position, n.x),
                               lerp(q[TOP_LEFT].position, q[TOP_RIGHT].position, n.x), n.y);
    const Vec2 texCoord = lerp(lerp(q[BOTTOM_LEFT].texCoord, q[BOTTOM_RIGHT].texCoord, n.x),
                               lerp(q[TOP_LEFT].texCoord, q[TOP_RIGHT].texCoord, n.x), n.y);
    return {t.apply(position), tint, texCoord};
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    // The percentage test matters for bars too: with rate 0 on both axes, the bounds would cover
    // the whole picture even at 0 percent.
    if (renderer == nullptr || _sprite == nullptr || _sprite->getTexture() == nullptr ||
        _percentage <= 0.0f) {
        return;
    }
    const Color3B own = getDisplayedColor();
    const Color3B spriteColor = _sprite->getColor();
    const Color4B tint(multiply(own.r, spriteColor.r), multiply(own.g, spriteColor.g),
                       multiply(own.b, spriteColor.b),
                       multiply(getDisplayedOpacity(), _sprite->getOpacity()));
    if (_type == Type::BAR) {
        Vec2 min;
        Vec2 max;
        getBarBounds(min, max);
        const TexturedVertex quad[Renderer::QUAD_CORNERS] = {
            vertexAt(min, worldTransform, tint), vertexAt(Vec2(max.x, min.y), worldTransform, tint),
            vertexAt(Vec2(min.x, max.y), worldTransform, tint),
            vertexAt(max, worldTransform, tint)};
        renderer->drawQuad(_sprite->getTexture(), quad, _sprite->getBlendFunc());
        return;
    }
    const std::vector<Vec2> polygon = getRadialPolygon();
    std::vector<TexturedVertex> vertices;
    std::vector<int> indices;
    for (const Vec2& p : polygon) {
        vertices.push_back(vertexAt(p, worldTransform, tint));
    }
    // Each triangle joins the midpoint to two neighbouring outline points; five points give 0-1-2,
    // 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    renderer->drawTriangles(_sprite->getTexture(), vertices.data(),
                            static_cast<int>(vertices.size()), indices.data(),
                            static_cast<int>(indices.size()), _sprite->getBlendFunc());
}

} // namespace engine
