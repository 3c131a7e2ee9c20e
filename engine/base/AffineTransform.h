// AffineTransform: a 2D affine map x' = a*x + c*y + tx, y' = b*x + d*y + ty.
// Composition reads like matrices: (outer * inner) applies inner first, so a node's world
// transform is parentWorld * nodeToParent.
#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

struct AffineTransform {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static const AffineTransform IDENTITY;

    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise rotation in degrees, y axis pointing up.
    static AffineTransform rotation(float clockwiseDegrees);

    // this * inner: applies inner first, then this.
    AffineTransform multiply(const AffineTransform& inner) const;
    AffineTransform operator*(const AffineTransform& inner) const { return multiply(inner); }
    // The inverse map; a singular transform yields the identity.
    AffineTransform invert() const;
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const;

    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

inline constexpr AffineTransform AffineTransform::IDENTITY{1, 0, 0, 1, 0, 0};

} // namespace engine
