// The Java side's callbacks reach the game through the main-thread queue, which the frame loop
// empties once a frame while it runs.
#include "engine/core/Director.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Scene.h"

#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>
#include <vector>

using engine::Director;
using engine::JavaBridge;

namespace {

// Two callbacks are posted before a single step, and both must run within it.
TEST(MainThreadQueueFrameTest, EachFrameRunsWhatWasPostedBeforeIt) {
    testsupport::HeadlessEngine engine;
    engine.runScene(engine::Scene::create());
    std::vector<unsigned> ranInFrame;
    const auto post = [&] {
        // The callback reads the frame count when it runs, not when it is posted, so the vector
        // records the frame that ran each one.
        JavaBridge::postToMainThread(
            [&] { ranInFrame.push_back(Director::getInstance()->getTotalFrames()); });
    };
    post();
    post();
    const unsigned before = Director::getInstance()->getTotalFrames();
    engine.stepFrames(1);
    // Both entries equal the count read before the step, so the queue must be emptied before that
    // step raises the counter.
    EXPECT_EQ(ranInFrame, (std::vector<unsigned>{before, before}));

    Director::getInstance()->stopAnimation();
    post();
    // The steps taken while stopped leave the size at 2. The callback stays queued rather than
    // being dropped, and the first step after the restart brings the size to 3.
    engine.stepFrames(3);
    EXPECT_EQ(ranInFrame.size(), 2u) << "a stopped loop (in the background) runs nothing";
    Director::getInstance()->startAnimation();
    engine.stepFrames(1);
    EXPECT_EQ(ranInFrame.size(), 3u);
}

TEST(MainThreadQueueFrameTest, ASceneChangeRequestedByACallbackTakesEffectThatFrame) {
    testsupport::HeadlessEngine engine;
    engine::Scene* first = engine::Scene::create();
    engine.runScene(first);
    engine::Scene* second = engine::Scene::create();
    // The lambda holds only a raw pointer, so this reference keeps the scene valid until the queue
    // runs; the release at the end balances it.
    second->retain();
    JavaBridge::postToMainThread([second] { Director::getInstance()->replaceScene(second); });
    EXPECT_EQ(Director::getInstance()->getRunningScene(), first);
    engine.stepFrames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), second)
        << "queued work is handled like input that arrived before the frame";
    second->release();
}

TEST(MainThreadQueueFrameTest, ResettingTheDirectorDropsQueuedWork) {
    // Declared outside the inner block, so a callback that outlived the first engine would still
    // write to a live variable.
    bool ran = false;
    {
        testsupport::HeadlessEngine engine;
        JavaBridge::postToMainThread([&] { ran = true; });
    }
    testsupport::HeadlessEngine engine;
    engine.runScene(engine::Scene::create());
    EXPECT_FALSE(ran) << "work queued by one test never runs in the next";
}

} // namespace
