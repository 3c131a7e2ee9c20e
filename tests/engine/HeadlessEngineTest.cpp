/*
 * Checks the headless engine fixture that other engine tests can stand on. Each test builds its
 * own engine on the stack, drives it through frames, audio requests or taps, and reads the outcome
 * from the engine's singletons or from the fixture. The fixture's lifetime matters: its settings
 * directory exists only as long as the object does.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/platform/Audio.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::Director;

TEST(HeadlessEngineTest, BootsAtTheDesignSizeWithAPrivateSettingsStore) {
    // Declared outside the block so that the path can still be checked once the engine is gone.
    std::string directory;
    {
        testsupport::HeadlessEngine engine;
        directory = engine.tempDirectory();
        EXPECT_EQ(Director::getInstance()->getWinSize(), engine::Size(1136, 640));
        EXPECT_EQ(engine::UserDefault::getFilePath(), engine.settingsPath());
        engine::UserDefault::getInstance()->setBoolForKey("k", true);
        EXPECT_TRUE(engine::UserDefault::getInstance()->flush());
        EXPECT_TRUE(std::filesystem::exists(engine.settingsPath()));
    }
    EXPECT_FALSE(std::filesystem::exists(directory));
    testsupport::HeadlessEngine fresh;
    // A second engine must not see the value the first one flushed to disk.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("k", false));
}

TEST(HeadlessEngineTest, StepCoversWholeFrames) {
    testsupport::HeadlessEngine engine;
    // Frames last a sixtieth of a second and a partial one is rounded up: 0.001 s still runs one
    // frame, while zero runs none.
    const struct {
        float seconds;
        unsigned int frames;
    } cases[] = {{1.0f, 60}, {0.5f, 30}, {0.001f, 1}, {0.0f, 0}, {3.5f, 210}};
    for (const auto& c : cases) {
        // The frame count carries on from case to case, so only the difference is compared.
        const unsigned int before = Director::getInstance()->getTotalFrames();
        engine.step(c.seconds);
        EXPECT_EQ(Director::getInstance()->getTotalFrames() - before, c.frames) << c.seconds;
    }
}

TEST(HeadlessEngineTest, RecordsAudioRequests) {
    testsupport::HeadlessEngine engine;
    engine::Audio::getInstance()->playBackgroundMusic("sounds/menu.mp3");
    engine::Audio::getInstance()->playEffect("sounds/button.wav");
    EXPECT_EQ(engine.audio().lastMusic(), "sounds/menu.mp3");
    EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{"sounds/button.wav"});
}

TEST(HeadlessEngineTest, TapsArriveInDesignPoints) {
    testsupport::HeadlessEngine engine;
    engine.runScene(engine::Scene::create());
    std::vector<engine::Vec2> seen;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
        seen.push_back(t->getLocation());
        return true;
    };
    listener->onTouchEnded = [&](engine::Touch* t, engine::Event*) {
        seen.push_back(t->getLocation());
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    engine.tap(1135, 639);
    // One tap yields a begin and an end at the same point, here just inside the top right corner
    // of the 1136 by 640 design area.
    EXPECT_EQ(seen, (std::vector<engine::Vec2>{{1135, 639}, {1135, 639}}));
}

} // namespace
