/*
 * Checks the rectangle, vector and affine transform types against small values worked out by hand,
 * with a tolerance where rotation brings in rounding.
 */
#include <gtest/gtest.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace {

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

TEST(GeometryTest, RectContainsAndIntersects) {
    const Rect r(-10, -5, 20, 10);
    const struct {
        Vec2 point;
        bool inside;
    } points[] = {{{0, 0}, true},
                  {{10, 5}, true},
                  {{-10, -5}, true},
                  {{10.1f, 0}, false},
                  {{0, -5.1f}, false}};
    for (const auto& p : points) {
        EXPECT_EQ(r.containsPoint(p.point), p.inside) << p.point.x << "," << p.point.y;
    }
    // The second rectangle starts exactly at this one's top right corner, (10, 5), so touching
    // counts as intersecting.
    EXPECT_TRUE(r.intersectsRect(Rect(10, 5, 3, 3)));
    EXPECT_FALSE(r.intersectsRect(Rect(10.5f, 0, 3, 3)));
    // The union spans -10..20 across and -5..20 up, hence 30 by 25.
    EXPECT_EQ(r.unionWithRect(Rect(0, 0, 20, 20)), Rect(-10, -5, 30, 25));
}

TEST(GeometryTest, VectorArithmetic) {
    const Vec2 a(3, 4);
    EXPECT_FLOAT_EQ(a.length(), 5.0f);
    EXPECT_FLOAT_EQ(a.distance(Vec2(0, 0)), 5.0f);
    EXPECT_EQ(a + Vec2(1, 1), Vec2(4, 5));
    EXPECT_EQ(a * 2.0f, Vec2(6, 8));
    EXPECT_EQ(-a, Vec2(-3, -4));
}

TEST(GeometryTest, TransformsComposeAndInvert) {
    const AffineTransform t = AffineTransform::translation(10, 20) * AffineTransform::rotation(90) *
                              AffineTransform::scaling(2, 3);
    // Scale first, then a clockwise quarter turn, then the move.
    const Vec2 p = t.apply(Vec2(1, 0));
    // Scaling takes (1, 0) to (2, 0), the turn to (0, -2) and the move to (10, 18).
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 18.0f, 1e-5f);
    const Vec2 back = t.invert().apply(p);
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.y, 0.0f, 1e-5f);
    // A zero scale has no inverse, and the identity is returned in its place.
    EXPECT_EQ(AffineTransform::scaling(0, 1).invert(), AffineTransform::IDENTITY);
    const Rect box = AffineTransform::rotation(90).apply(Rect(0, 0, 4, 2));
    // The turn maps (x, y) to (y, -x), so corner (4, 2) lands on (2, -4).
    EXPECT_NEAR(box.getMinY(), -4.0f, 1e-5f);
    EXPECT_NEAR(box.size.width, 2.0f, 1e-5f);
}

} // namespace
