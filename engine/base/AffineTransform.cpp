/*
 * Builds, combines and inverts affine maps and carries rectangles through them. Each operation
 * returns a new value and leaves its operands as they were.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegreesPerHalfTurn = 180.0f;
}

AffineTransform AffineTransform::rotation(float clockwiseDegrees) {
    const float radians = clockwiseDegrees * std::numbers::pi_v<float> / kDegreesPerHalfTurn;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // At 90 degrees this sends (1, 0) to (0, -1), which is clockwise with y up.
    return {cosine, -sine, sine, cosine, 0.0f, 0.0f};
}

AffineTransform AffineTransform::multiply(const AffineTransform& inner) const {
    // The inner translation passes through this map's linear part: scaling by 2 after moving by 3
    // gives tx = 6, while the other order gives 3.
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

AffineTransform AffineTransform::invert() const {
    const float determinant = a * d - b * c;
    // Only an exact zero counts as singular; a tiny determinant still gets inverted, into very
    // large factors.
    if (determinant == 0.0f) {
        return IDENTITY;
    }
    const float inv = 1.0f / determinant;
    // For scale 2 and tx = 6, inv is 1/4 and the new tx is -12/4 = -3.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

// All four corners are mapped because a rotation can make any of them the extreme one.
Rect AffineTransform::apply(const Rect& r) const {
    const Vec2 corners[] = {
        apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
        apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
