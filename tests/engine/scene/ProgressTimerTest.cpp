/*
 * Checks a progress display in two shapes, a bar and a radial sweep, first as geometry and then as
 * drawn pixels. The fixture makes a timer around a one-colour picture but leaves it out of any
 * scene, so tests that only ask for bounds or polygons need no rendering. Tests that look at
 * pixels call show first, then change settings and render again. Geometry is given in fractions of
 * the picture, from (0, 0) at the bottom left to (1, 1) at the top right.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/action/ProgressFromTo.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"
#include "support/Picture.h"
#include "support/TestFiles.h"

using engine::Color4B;
using engine::ProgressTimer;
using engine::Vec2;
using testsupport::TestFiles;

namespace {

const Color4B BAR(250, 200, 0, 255);
const Color4B BACKGROUND(0, 0, 0, 255);

class ProgressTimerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(files.writeSolidImage("imgs/bar.png", 200, 100, BAR));
        timer = ProgressTimer::create(engine::Sprite::create("imgs/bar.png"));
        ASSERT_NE(timer, nullptr);
        // Bottom-left corner at (100, 100).
        timer->setPosition(200, 150);
    }

    // Puts the timer above a plain black layer, so a point the timer leaves undrawn reads as
    // BACKGROUND. It gives the timer a parent, so it is called once in a test.
    void show() {
        auto* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(BACKGROUND));
        scene->addChild(timer);
        engine.runScene(scene);
    }

    // Renders afresh on each call, so it reflects settings changed since the last one. The colour
    // must match exactly.
    bool lit(float x, float y) {
        testsupport::Picture p(engine.render());
        return p.atPoint(x, y) == BAR;
    }

    ProgressTimer* timer = nullptr;
    TestFiles files;
};

} // namespace

// Values outside 0 to 100 are pulled to the nearer end, and the getter returns the clamped value.
TEST_F(ProgressTimerTest, PercentageIsClampedWhenSet) {
    struct Case {
        float set;
        float got;
    };
    for (const Case& c :
         std::vector<Case>{{-5, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {250, 100}}) {
        timer->setPercentage(c.set);
        EXPECT_FLOAT_EQ(timer->getPercentage(), c.got) << c.set;
    }
}

// The midpoint is the spot that stays put as the bar grows, and the rate picks the axes along
// which it grows. An axis with rate 0 stays at full extent.
TEST_F(ProgressTimerTest, BarBoundsFollowMidpointAndChangeRate) {
    struct Case {
        const char* name;
        Vec2 midpoint;
        Vec2 rate;
        float percentage;
        Vec2 min;
        Vec2 max;
    };
    const std::vector<Case> cases = {
        // Grows from the left edge to the right; shrinks back to the left.
        {"left to right", Vec2(0, 0), Vec2(1, 0), 30, Vec2(0, 0), Vec2(0.3f, 1)},
        // Hangs from the top edge and grows downwards.
        {"top down", Vec2(0, 1), Vec2(0, 1), 25, Vec2(0, 0.75f), Vec2(1, 1)},
        {"from the centre", Vec2(0.5f, 0.5f), Vec2(1, 0), 50, Vec2(0.25f, 0), Vec2(0.75f, 1)},
        {"right to left", Vec2(1, 0), Vec2(1, 0), 40, Vec2(0.6f, 0), Vec2(1, 1)},
        {"clamped above", Vec2(0, 0), Vec2(1, 0), 180, Vec2(0, 0), Vec2(1, 1)},
    };
    timer->setType(ProgressTimer::Type::BAR);
    for (const Case& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        Vec2 min;
        Vec2 max;
        // Fills both corners. Around the centre at 50 % they are 0.25 and 0.75 across; anchored at
        // the right at 40 % the bar starts at 1 - 0.4 = 0.6.
        timer->getBarBounds(min, max);
        EXPECT_NEAR(min.x, c.min.x, 1e-6) << c.name;
        EXPECT_NEAR(min.y, c.min.y, 1e-6) << c.name;
        EXPECT_NEAR(max.x, c.max.x, 1e-6) << c.name;
        EXPECT_NEAR(max.y, c.max.y, 1e-6) << c.name;
    }
}

TEST_F(ProgressTimerTest, BarDrawsOnlyItsShareOfThePicture) {
    // Each quarter of the picture has its own colour, so a bar showing the wrong part shows.
    const Color4B topLeft(250, 200, 0, 255);
    const Color4B topRight(100, 200, 0, 255);
    const Color4B bottomLeft(250, 50, 0, 255);
    // Image rows count from the top, so y below 50 is the upper half, which lies above 150 in the
    // world.
    ASSERT_TRUE(files.writeImage("imgs/quarters.png", 200, 100, [](int x, int y) {
        return Color4B(x < 100 ? 250 : 100, y < 50 ? 200 : 50, 0, 255);
    }));
    // Has the same size as the picture it replaces, so the timer still covers the same area.
    timer->setSprite(engine::Sprite::create("imgs/quarters.png"));
    timer->setType(ProgressTimer::Type::BAR);
    show();
    struct Probe {
        Vec2 at;
        Color4B expected;
    };
    struct Case {
        const char* name;
        Vec2 midpoint;
        Vec2 rate;
        float percentage;
        std::vector<Probe> probes;
    };
    // The picture spans (100, 100)-(300, 200).
    const std::vector<Case> cases = {
        // 30 % from the left edge reaches x = 160.
        {"shrinks to the left",
         Vec2(0, 0),
         Vec2(1, 0),
         30,
         {{Vec2(110, 180), topLeft},
          {Vec2(158, 120), bottomLeft},
          {Vec2(162, 120), BACKGROUND},
          {Vec2(290, 180), BACKGROUND}}},
        // 25 % hanging from the top edge reaches down to y = 175.
        {"grows downwards",
         Vec2(0, 1),
         Vec2(0, 1),
         25,
         {{Vec2(110, 195), topLeft},
          {Vec2(290, 177), topRight},
          {Vec2(290, 173), BACKGROUND},
          {Vec2(110, 110), BACKGROUND}}},
    };
    // Each edge is probed 2 points to either side: 158 and 162 around x = 160, 177 and 173 around
    // y = 175. Colours further in show that the picture is cut off and not squeezed into the bar.
    for (const Case& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        testsupport::Picture p(engine.render());
        for (const Probe& probe : c.probes) {
            EXPECT_EQ(p.atPoint(probe.at.x, probe.at.y), probe.expected)
                << c.name << " at " << probe.at.x << ", " << probe.at.y;
        }
    }
}

// The timer keeps its default type, which is radial. The polygon begins at the centre and the top
// middle, then takes in each corner the sweep passes and ends on the picture's edge.
TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelve) {
    struct Case {
        float percentage;
        std::size_t vertices;
        Vec2 last;
    };
    // At 12.5 % the sweep ends exactly on the top right corner, which appears once, giving 3
    // points. At 100 % the centre, the top middle, four corners and the top middle again make 7.
    // At 0 there is no polygon.
    const std::vector<Case> cases = {
        {0, 0, Vec2()},         {12.5f, 3, Vec2(1, 1)},  {25, 4, Vec2(1, 0.5f)},
        {50, 5, Vec2(0.5f, 0)}, {100, 7, Vec2(0.5f, 1)},
    };
    for (const Case& c : cases) {
        timer->setPercentage(c.percentage);
        const std::vector<Vec2> polygon = timer->getRadialPolygon();
        ASSERT_EQ(polygon.size(), c.vertices) << c.percentage;
        if (!polygon.empty()) {
            EXPECT_EQ(polygon.front(), Vec2(0.5f, 0.5f));
            EXPECT_EQ(polygon[1], Vec2(0.5f, 1));
            EXPECT_NEAR(polygon.back().x, c.last.x, 1e-5) << c.percentage;
            EXPECT_NEAR(polygon.back().y, c.last.y, 1e-5) << c.percentage;
        }
    }
    timer->setPercentage(25);
    show();
    // Right upper quarter of the picture (centre (200, 150)).
    EXPECT_TRUE(lit(250, 180));
    EXPECT_FALSE(lit(150, 180));
    EXPECT_FALSE(lit(250, 120));
    // The same 25 % now runs the other way from twelve, so the upper left quarter lights up
    // instead.
    timer->setReverseDirection(true);
    EXPECT_TRUE(lit(150, 180));
    EXPECT_FALSE(lit(250, 180));
}

// The action works with its raw end values and only the result is clamped. A quarter of the way
// from 150 to 50 is 125, shown as 100.
TEST_F(ProgressTimerTest, ProgressFromToDrivesThePercentageBeyondTheRangeClamped) {
    show();
    timer->runAction(engine::ProgressFromTo::create(1.0f, 150, 50));
    engine.step(0.25f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    engine.step(0.5f);
    // Three quarters of the way is 75. Starting from a clamped 100 would have given 62.5.
    EXPECT_NEAR(timer->getPercentage(), 75, 0.01);
    // With no duration, the action must arrive at its end value within one frame, even though the
    // first action still has about 0.25 s to run.
    timer->runAction(engine::ProgressFromTo::create(0.0f, 0, 20));
    engine.stepFrames(1);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 20);
}
