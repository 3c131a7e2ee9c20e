/*
 * Checks that only one scene change can be pending at a time and that it takes effect with the
 * next frame. A request made in between is refused before its scene is built or its preparing
 * callback runs. Counting live scenes proves this, as a surplus one would show at once.
 */
#include "game/navigation/SceneNavigation.h"

#include "support/EngineTest.h"

#include "engine/base/Macros.h"

#include <gtest/gtest.h>

namespace {

using engine::Director;

// A scene that counts how many of its kind exist, to see twins being built.
class CountedScene : public engine::Scene {
public:
    CREATE_FUNC(CountedScene)
    ~CountedScene() override { --alive; }
    static inline int alive = 0;

protected:
    CountedScene() { ++alive; }
};

class SceneNavigationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The counter is static and outlives each test, so it starts again from 0 here.
        CountedScene::alive = 0;
        engine.runScene(engine::Scene::create());
    }
};

TEST_F(SceneNavigationTest, ASecondRequestInTheSameFrameIsIgnoredAndBuildsNothing) {
    CountedScene* first = SceneNavigation::replaceWith<CountedScene>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(SceneNavigation::isChangePending());
    EXPECT_EQ(SceneNavigation::replaceWith<CountedScene>(), nullptr);
    bool prepared = false;
    EXPECT_EQ(SceneNavigation::pushWith<CountedScene>([&](CountedScene*) { prepared = true; }),
              nullptr);
    EXPECT_FALSE(prepared);
    EXPECT_FALSE(SceneNavigation::pop());
    EXPECT_FALSE(SceneNavigation::replace(engine::Scene::create()));
    // Only the first request built a scene; the refused ones returned null or false without
    // constructing another.
    EXPECT_EQ(CountedScene::alive, 1);

    engine.stepFrames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), first);
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 1u);
    EXPECT_FALSE(SceneNavigation::isChangePending());
}

TEST_F(SceneNavigationTest, PushAndPopWorkAgainOnceTheChangeHasTakenEffect) {
    engine::Scene* below = Director::getInstance()->getRunningScene();
    bool prepared = false;
    CountedScene* pushed =
        SceneNavigation::pushWith<CountedScene>([&](CountedScene*) { prepared = true; });
    ASSERT_NE(pushed, nullptr);
    EXPECT_TRUE(prepared);
    engine.stepFrames(1);
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 2u);

    // Two back presses in one frame pop once; the stack never empties.
    EXPECT_TRUE(SceneNavigation::pop());
    EXPECT_FALSE(SceneNavigation::pop());
    engine.stepFrames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), below);
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 1u);
    EXPECT_FALSE(Director::getInstance()->isEndRequested());
    // The popped scene has been destroyed, not merely taken off the stack.
    EXPECT_EQ(CountedScene::alive, 0);

    // A null scene is refused without leaving a change pending, otherwise the valid replace below
    // would be refused too.
    EXPECT_FALSE(SceneNavigation::replace(nullptr));
    EXPECT_FALSE(SceneNavigation::isChangePending());
    EXPECT_TRUE(SceneNavigation::replace(engine::Scene::create()));
}

} // namespace
