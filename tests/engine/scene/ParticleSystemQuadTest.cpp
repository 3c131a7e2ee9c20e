/*
 * Steps particle emitters through fixed frames and checks how many particles live, how they change
 * and what is drawn. The helper in the fixture sets up an emitter with a total, duration, rate and
 * life; a test adjusts it, adds it to the running scene and advances time. Frames last a sixtieth
 * of a second, so the expected counts follow from rate times elapsed time, with some slack for
 * rounding. An emitter passes through two stages: it stops emitting after its duration, and its
 * particles then die off.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/cache/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/Picture.h"
#include "support/TestFiles.h"

using engine::Color4F;
using engine::ParticleSystemQuad;
using engine::Vec2;
using testsupport::TestFiles;

namespace {

constexpr float FRAME = testsupport::HeadlessEngine::FRAME_SECONDS;

class ParticleSystemQuadTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(files.writeSolidImage("imgs/star.png", 8, 8, engine::Color4B::WHITE));
        scene = engine::Scene::create();
        engine.runScene(scene);
    }

    // A burst like the game's: emits for `duration` at `rate`, every particle living `life`.
    ParticleSystemQuad* burst(int total, float duration, float rate, float life) {
        ParticleSystemQuad* p = ParticleSystemQuad::createWithTotalParticles(total);
        p->setDuration(duration);
        p->setEmissionRate(rate);
        p->setLife(life);
        p->setStartSize(20);
        // Keeps the size at 20 for a particle's whole life unless a test sets another end size.
        p->setEndSize(ParticleSystemQuad::END_SIZE_EQUAL_TO_START_SIZE);
        p->setTexture(engine::TextureCache::getInstance()->addImage("imgs/star.png"));
        p->setBlendAdditive(true);
        return p;
    }

    engine::Scene* scene = nullptr;
    TestFiles files;
};

} // namespace

// The emission stops after its duration, but particles already out live on to their full second.
TEST_F(ParticleSystemQuadTest, EmitsAtItsRateForItsDurationThenStops) {
    ParticleSystemQuad* p = burst(500, 0.1f, 625, 1.0f);
    scene->addChild(p);
    struct Step {
        // Frames to advance from the previous step, not from the start. The checks fall at frames
        // 1, 3, 7, 37 and 67; at 625 per second, three frames give about 31.2 particles and seven
        // about 72.9. Frame 67 is 60 frames after emission stops, one full life later.
        unsigned int frames;
        int minCount;
        int maxCount;
        bool active;
    };
    // 625 per second: about 10.4 a frame; the seventh frame passes 0.1 s and stops it.
    const std::vector<Step> steps = {
        {1, 10, 11, true},   {2, 31, 32, true}, {4, 72, 73, false},
        {30, 72, 73, false}, {30, 0, 0, false},
    };
    for (const Step& s : steps) {
        engine.stepFrames(s.frames);
        EXPECT_GE(p->getParticleCount(), s.minCount);
        EXPECT_LE(p->getParticleCount(), s.maxCount);
        EXPECT_EQ(p->isActive(), s.active);
    }
}

TEST_F(ParticleSystemQuadTest, NeverHoldsMoreThanItsTotal) {
    // At 1000 per second a frame would bring about 16 particles, so the total of 5 caps it at
    // once. A life of 10 s means none dies within the ten frames. Being full does not make the
    // emitter inactive.
    ParticleSystemQuad* p = burst(5, ParticleSystemQuad::DURATION_INFINITY, 1000, 10.0f);
    scene->addChild(p);
    engine.stepFrames(10);
    EXPECT_EQ(p->getParticleCount(), 5);
    EXPECT_TRUE(p->isFull());
    EXPECT_TRUE(p->isActive());
}

TEST_F(ParticleSystemQuadTest, FreedPlacesRefillAtTheRateNotAtOnce) {
    // One place, one particle every 0.1 s living 0.5 s: the first is out at about 0.1 s and
    // dies at about 0.6 s; the next follows 0.1 s after that.
    ParticleSystemQuad* p = burst(1, ParticleSystemQuad::DURATION_INFINITY, 10, 0.5f);
    scene->addChild(p);
    struct Step {
        unsigned int frames;
        int count;
    };
    // Checks at frames 8, 39 and 48, away from the changes expected near frames 6, 36 and 42. Had
    // emission time piled up while the place was taken, a new particle would already be out at
    // frame 39.
    const std::vector<Step> steps = {{8, 1}, {31, 0}, {9, 1}};
    unsigned int frame = 0;
    for (const Step& s : steps) {
        engine.stepFrames(s.frames);
        frame += s.frames;
        EXPECT_EQ(p->getParticleCount(), s.count) << "frame " << frame;
    }
}

// The last particles appear at about 0.1 s and die at about 0.6 s. At 0.5 s the emitter has
// stopped but isn't empty, so it must stay; at 0.7 s it goes only if asked to.
TEST_F(ParticleSystemQuadTest, RemovesItselfOnceStoppedAndEmptyWhenAsked) {
    for (bool autoRemove : {true, false}) {
        ParticleSystemQuad* p = burst(100, 0.1f, 100, 0.5f);
        p->setAutoRemoveOnFinish(autoRemove);
        scene->addChild(p);
        engine.step(0.5f);
        EXPECT_EQ(scene->getChildrenCount(), 1u) << autoRemove;
        EXPECT_GT(p->getParticleCount(), 0) << autoRemove;
        engine.step(0.2f);
        // Only the scene is read from here on, since an emitter that removed itself may no longer
        // exist.
        EXPECT_EQ(scene->getChildrenCount(), autoRemove ? 0u : 1u) << autoRemove;
        scene->removeAllChildren();
    }
}

TEST_F(ParticleSystemQuadTest, ParticlesMoveGrowAndFadeByTheirSettings) {
    ParticleSystemQuad* p = burst(1, ParticleSystemQuad::DURATION_INFINITY, 1000, 1.0f);
    p->setSpeed(120);
    p->setAngle(90);
    p->setGravity(Vec2(0, -100));
    p->setStartColor(Color4F(1, 1, 1, 1));
    p->setEndColor(Color4F(0, 0, 0, 0));
    scene->addChild(p);
    engine.stepFrames(1);
    ASSERT_EQ(p->getParticleCount(), 1);
    // Taken after the first frame as the base for the later comparison, so the test need not know
    // how much of that frame already counted against the particle's life.
    const float t0 = p->getParticles()[0].timeToLive;
    engine.stepFrames(29);
    const ParticleSystemQuad::Particle& q = p->getParticles()[0];
    const float t = 29 * FRAME;
    EXPECT_NEAR(q.timeToLive, t0 - t, 1e-4);
    // Straight up at 120 points per second, slowed by gravity.
    EXPECT_NEAR(q.position.x, 0.0f, 1e-3);
    // With t near 0.483 this expects about 60 - 11.7 = 48.3 points. The tolerance of 2 covers how
    // the first frame is counted and the error of stepping in frames.
    EXPECT_NEAR(q.position.y, 120 * (t + FRAME) - 0.5f * 100 * t * t, 2.0f);
    EXPECT_FLOAT_EQ(q.size, 20.0f);
    // Life is 1 s, so the share of life used equals t and alpha falls from 1 to about 0.52.
    EXPECT_NEAR(q.color.a, 1.0f - t, 0.02f);
}

TEST_F(ParticleSystemQuadTest, EndSizeShrinksTheParticlesOverTheirLife) {
    ParticleSystemQuad* p = burst(1, ParticleSystemQuad::DURATION_INFINITY, 1000, 1.0f);
    p->setEndSize(0);
    scene->addChild(p);
    // One frame to emit and 30 to age: half of the 1 s life, which takes the size from 20 to 10. A
    // single frame changes it by about 0.33, inside the tolerance.
    engine.stepFrames(31);
    ASSERT_EQ(p->getParticleCount(), 1);
    EXPECT_NEAR(p->getParticles()[0].size, 10.0f, 0.5f);
}

// Emits 200 particles in one frame and checks that each value stays within its base plus or minus
// its variance. It also checks that the emitter draws from its own generator.
TEST_F(ParticleSystemQuadTest, VariancesStayInRangeAndLeaveRandUntouched) {
    std::srand(7);
    const int expected = std::rand();
    // Seeding again rewinds the C generator, so the rand call after emission returns the expected
    // value only if nothing drew from it in between.
    std::srand(7);
    ParticleSystemQuad* p = burst(200, ParticleSystemQuad::DURATION_INFINITY, 20000, 0.8f);
    p->setLifeVar(0.5f);
    p->setStartSizeVar(10);
    p->setSpeed(120);
    p->setSpeedVar(40);
    p->setAngle(90);
    p->setAngleVar(360);
    p->setRandomSeed(3);
    scene->addChild(p);
    engine.stepFrames(1);
    EXPECT_EQ(std::rand(), expected);
    ASSERT_EQ(p->getParticleCount(), 200);
    float shortest = 10;
    float longest = 0;
    for (const ParticleSystemQuad::Particle& q : p->getParticles()) {
        EXPECT_GE(q.size, 10.0f);
        EXPECT_LE(q.size, 30.0f);
        // Speed is 120 plus or minus 40, so 80 to 160, with half a point of slack at both ends.
        EXPECT_LE(q.direction.length(), 160.5f);
        EXPECT_GE(q.direction.length(), 79.5f);
        shortest = std::min(shortest, q.timeToLive);
        longest = std::max(longest, q.timeToLive);
    }
    // Life is 0.8 plus or minus 0.5 s, so 0.3 to 1.3; the lower bound allows for one frame of
    // ageing already taken off.
    EXPECT_GE(shortest, 0.3f - FRAME);
    EXPECT_LE(longest, 1.3f);
    // Guards against a variance that is ignored: the values must spread over more than half of the
    // possible 1 s.
    EXPECT_GT(longest - shortest, 0.5f);
}

TEST_F(ParticleSystemQuadTest, DrawsAdditiveQuadsAtTheEmitter) {
    scene->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 100, 255)), -1);
    ParticleSystemQuad* p = burst(1, ParticleSystemQuad::DURATION_INFINITY, 1000, 5.0f);
    p->setStartColor(Color4F(1, 0, 0, 1));
    p->setEndColor(Color4F(1, 0, 0, 1));
    p->setPosition(300, 300);
    scene->addChild(p);
    engine.stepFrames(1);
    testsupport::Picture picture(engine.render());
    // Red is added to the blue behind it, giving (255, 0, 100), where ordinary blending would have
    // hidden the blue. The quad is 20 points wide, reaching 10 from the centre, so the probe 15
    // above sees only the background.
    EXPECT_EQ(picture.atPoint(300, 300), engine::Color4B(255, 0, 100, 255));
    EXPECT_EQ(picture.atPoint(300, 315), engine::Color4B(0, 0, 100, 255));
}
