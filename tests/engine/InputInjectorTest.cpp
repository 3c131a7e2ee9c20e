// Touches are used again from finger to finger: a new finger must look brand new, and a touch
// a listener still holds must never be handed to another finger.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// Records what a listener sees at the moment a touch begins, and can keep one ended touch alive
// beyond its dispatch.
class InputInjectorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        Scene* scene = Scene::create();
        engine.runScene(scene);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* t, Event*) {
            // The location and delta are copied here because the same Touch changes with later
            // events.
            began.push_back(t);
            startAtBegin = t->getStartLocation();
            deltaAtBegin = t->getDelta();
            // Claims the touch, so that its end reaches onTouchEnded.
            return true;
        };
        listener->onTouchEnded = [this](Touch* t, Event*) {
            // Works once per request: clearing the flag keeps later taps from replacing the kept
            // touch, whose retain would then have no matching release.
            if (keepNext) {
                t->retain();
                kept = t;
                keepNext = false;
            }
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, scene);
    }
    void TearDown() override {
        // Balances the retain in onTouchEnded; kept stays null in a test that does not ask for a
        // touch.
        if (kept != nullptr) {
            kept->release();
        }
        testsupport::EngineTest::TearDown();
    }

    // Plain pointers without a retain, so two entries may be the same reused object.
    std::vector<Touch*> began;
    Vec2 startAtBegin;
    Vec2 deltaAtBegin;
    bool keepNext = false;
    Touch* kept = nullptr;
};

TEST_F(InputInjectorTest, ALaterFingerStartsAfreshWhereItIsPut) {
    engine.touchDown(3, 10, 20);
    engine.touchMove(3, 50, 60);
    engine.touchUp(3, 50, 60);
    engine.stepFrames(2);
    // State left from finger 3 would show here as a start at (10, 20) or a delta of (250, 340).
    engine.touchDown(7, 300, 400);
    ASSERT_EQ(began.size(), 2u);
    EXPECT_EQ(began[1]->getID(), 7);
    EXPECT_EQ(startAtBegin, Vec2(300, 400));
    EXPECT_EQ(deltaAtBegin, Vec2::ZERO);
    EXPECT_EQ(began[1]->getPreviousLocation(), Vec2(300, 400));
    engine.touchUp(7, 300, 400);
}

TEST_F(InputInjectorTest, ATouchAListenerKeepsIsNeverGivenToAnotherFinger) {
    keepNext = true;
    engine.tap(10, 20);
    engine.stepFrames(2);
    // Repeated taps give the injector many chances to reuse a touch while the first is still held.
    for (int i = 0; i < 12; ++i) {
        engine.tap(100.0f + static_cast<float>(i), 200);
        engine.stepFrames(1);
    }
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getLocation(), Vec2(10, 20));
    EXPECT_EQ(kept->getID(), 0);
    // Starts at 1 because entry 0 is the kept touch itself.
    for (std::size_t i = 1; i < began.size(); ++i) {
        EXPECT_NE(began[i], kept) << "tap " << i;
    }
}

} // namespace
