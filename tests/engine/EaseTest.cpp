/*
 * Checks the easing actions in two ways: as plain curves through ease() and curve(), and as
 * running actions stepped frame by frame on nodes in a live scene. The free functions above the
 * tests recompute the curves, so expected positions come from the same formulas that the curve
 * test compares with the engine. The running tests count frames at sixty to a second and check
 * both the path, which leaves the range between start and target, and the exact landing at the
 * end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/EaseBackIn.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/EaseElasticIn.h"
#include "engine/action/EaseElasticOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class EaseTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        scene = Scene::create();
        engine.runScene(scene);
    }

    Scene* scene = nullptr;
};

// The curves written out independently, in single precision.
float elasticOut(float t) {
    // The same 0.3 must be what EaseElasticOut::create uses when no period is passed, since the
    // tests compare the two.
    constexpr float p = 0.3f;
    // The ends are returned as they are because the formula misses 1 slightly: at t = 1 the sine
    // is 0.5, which would give 1 + 0.5 / 1024, about 1.0005.
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    return std::pow(2.0f, -10.0f * t) *
               std::sin((t - p / 4.0f) * 2.0f * std::numbers::pi_v<float> / p) +
           1.0f;
}
float backOut(float t) {
    constexpr float o = 1.70158f;
    // At t = 0.6 this is 0.16 * (2.70158 * -0.4 + 1.70158) + 1, about 1.099.
    return (t - 1.0f) * (t - 1.0f) * ((o + 1.0f) * (t - 1.0f) + o) + 1.0f;
}
float backIn(float t) {
    constexpr float o = 1.70158f;
    return t * t * ((o + 1.0f) * t - o);
}

TEST_F(EaseTest, CurvesMatchTheirFormulasAtChosenTimes) {
    struct Case {
        const char* label;
        // A factory, so each action is created only when the loop reaches its case. The MoveBy
        // inside is just something to wrap; no node runs it.
        std::function<ActionEase*()> make;
        std::function<float(float)> formula;
    };
    const Case cases[] = {
        {"elastic out", [] { return EaseElasticOut::create(MoveBy::create(1, Vec2(1, 0))); },
         elasticOut},
        {"back out", [] { return EaseBackOut::create(MoveBy::create(1, Vec2(1, 0))); }, backOut},
        {"back in", [] { return EaseBackIn::create(MoveBy::create(1, Vec2(1, 0))); }, backIn},
    };
    const float times[] = {0.0f, 0.05f, 0.1f, 0.25f, 0.3f, 0.5f, 0.75f, 0.9f, 1.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ActionEase* ease = c.make();
        for (float t : times) {
            // EXPECT_FLOAT_EQ allows only four units in the last place, which is why the formulas
            // are in single precision as well.
            EXPECT_FLOAT_EQ(ease->ease(t), c.formula(t)) << "t = " << t;
        }
    }
}

TEST_F(EaseTest, KnownShapes) {
    struct Case {
        const char* label;
        float value;
        float expected;
        // A tolerance of zero demands the exact value, as for both ends of the elastic curve.
        float tolerance;
    };
    const Case cases[] = {
        {"back out peaks near 1.10", EaseBackOut::create(MoveBy::create(1, Vec2(1, 0)))->ease(0.6f),
         1.0985f, 0.002f},
        {"back in dips near -0.10", EaseBackIn::create(MoveBy::create(1, Vec2(1, 0)))->ease(0.4f),
         -0.0985f, 0.002f},
        // With p = 0.3 the first overshoot comes at t = 0.15: 2^-1.5 + 1.
        {"elastic out first overshoot", EaseElasticOut::curve(0.15f, 0.3f), 1.35355f, 1e-4f},
        {"elastic out ends at 1", EaseElasticOut::curve(1.0f, 0.3f), 1.0f, 0.0f},
        {"elastic out starts at 0", EaseElasticOut::curve(0.0f, 0.3f), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_NEAR(c.value, c.expected, c.tolerance);
    }
}

TEST_F(EaseTest, EasedMoveOvershootsItsTarget) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(EaseElasticOut::create(MoveBy::create(1.0f, Vec2(100, 0))));
    engine.stepFrames(9); // t = 0.15
    // Nine frames are 0.15 s of a one-second move, the first overshoot of the curve, so x is about
    // 135.36.
    EXPECT_NEAR(node->getPositionX(), 100.0f * elasticOut(9.0f / 60.0f), 1e-3f);
    EXPECT_GT(node->getPositionX(), 100.0f);
    engine.stepFrames(51);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(EaseTest, BackInScaleToZeroGrowsFirstAndEndsAtZero) {
    Node* dialog = Node::create();
    scene->addChild(dialog);
    // Scale goes from 1 to 0, so it equals 1 minus the eased time: where back-in dips to about
    // -0.1, the dialog grows to about 1.1. Half a second is 30 frames.
    dialog->runAction(EaseBackIn::create(ScaleTo::create(0.5f, 0.0f)));
    float largest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        engine.stepFrames(1);
        largest = std::max(largest, dialog->getScale());
    }
    EXPECT_NEAR(largest, 1.0985f, 0.003f);
    // Compared exactly, so the last frame has to land on zero rather than close to it.
    EXPECT_EQ(dialog->getScale(), 0.0f);
}

TEST_F(EaseTest, ReversesSwapInAndOut) {
    EXPECT_NE(dynamic_cast<EaseBackIn*>(EaseBackOut::create(MoveBy::create(1, Vec2()))->reverse()),
              nullptr);
    EXPECT_NE(dynamic_cast<EaseBackOut*>(EaseBackIn::create(MoveBy::create(1, Vec2()))->reverse()),
              nullptr);
    // The period differs from the 0.3 used elsewhere, so a reverse that dropped it would show.
    auto* elastic = EaseElasticOut::create(MoveBy::create(1, Vec2()), 0.45f);
    auto* reversed = dynamic_cast<EaseElasticIn*>(elastic->reverse());
    ASSERT_NE(reversed, nullptr);
    EXPECT_EQ(reversed->getPeriod(), 0.45f);
    // The in curve is the out curve turned about its middle: in(0.3) = 1 - out(0.7).
    EXPECT_FLOAT_EQ(reversed->ease(0.3f), 1.0f - EaseElasticOut::curve(0.7f, 0.45f));
}

// Under an easing a Sequence or Spawn follows the eased time beyond its end and back; its
// parts end, and its last callback runs, only when the action itself ends.
TEST_F(EaseTest, EasedSpawnsAndSequencesOvershootAndCallBackAtTheEnd) {
    Node* spawned = Node::create();
    Node* sequenced = Node::create();
    scene->addChild(spawned);
    scene->addChild(sequenced);
    std::vector<int> halfway;
    std::vector<int> ended;
    // The callbacks capture this by reference and the loop below counts with it, so each records
    // the frame being stepped.
    int frame = 0;
    spawned->runAction(EaseBackOut::create(
        Spawn::create(MoveBy::create(1.0f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 10)),
                      CallFunc::create([&] { ended.push_back(frame); }), nullptr)));
    sequenced->runAction(EaseBackOut::create(Sequence::create(
        MoveBy::create(0.5f, Vec2(100, 0)), CallFunc::create([&] { halfway.push_back(frame); }),
        MoveBy::create(0.5f, Vec2(100, 0)), CallFunc::create([&] { ended.push_back(frame); }),
        nullptr)));
    float widestSpawn = 0.0f;
    float widestSequence = 0.0f;
    for (frame = 1; frame <= 60; ++frame) {
        engine.stepFrames(1);
        const float eased = backOut(static_cast<float>(frame) / 60.0f);
        // The last frame is left to the exact checks after the loop.
        if (frame < 60) {
            EXPECT_NEAR(spawned->getPositionX(), 100.0f * eased, 1e-3f) << frame;
            EXPECT_NEAR(sequenced->getPositionX(), 200.0f * eased, 2e-3f) << frame;
        }
        widestSpawn = std::max(widestSpawn, spawned->getPositionX());
        widestSequence = std::max(widestSequence, sequenced->getPositionX());
    }
    EXPECT_NEAR(widestSpawn, 110.0f, 0.5f);
    EXPECT_NEAR(widestSequence, 220.0f, 1.0f);
    EXPECT_FLOAT_EQ(spawned->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(spawned->getPositionY(), 10.0f);
    EXPECT_FLOAT_EQ(sequenced->getPositionX(), 200.0f);
    // The spawn's callback takes no time and runs at once; the sequence's last one at the end.
    EXPECT_EQ(ended, (std::vector<int>{1, 60}));
    // The middle callback runs when the eased time passes the middle: back-out is at 0.5
    // after 0.118 of its time, frame 8.
    EXPECT_EQ(halfway, std::vector<int>{8});
}

} // namespace
