/*
 * Checks how numbered sprite frames are gathered into an animation and when the result is cached.
 * The tests write small sheets to the temporary directory and load them into the frame cache, then
 * ask for an animation by base name, frame count and delay. The frames that come back are compared
 * by pointer with those in the frame cache, and AnimationCache shows whether the animation was
 * kept.
 */
#include "game/ui/ZkAnimationManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestFixture.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/MissingResources.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrame.h"

namespace {

using engine::Rect;
using testsupport::TestFiles;
using uitest::UiTestFixture;

const engine::Color4B RED(255, 0, 0, 255);

class ZkAnimationManagerTest : public UiTestFixture {
protected:
    // Frames "wheel_0.png" .. "wheel_<count - 1>.png" side by side in one sheet.
    void loadWheelSheet(const std::string& base, int count) {
        std::vector<TestFiles::SheetFrame> frames;
        for (int i = 0; i < count; ++i) {
            // Frames are 8 wide in a sheet 64 wide, so frame 3 starts at x 24 and a count above 8
            // would run off the sheet.
            frames.push_back({"wheel_" + std::to_string(i) + ".png",
                              Rect(static_cast<float>(i * 8), 0, 8, 8), RED});
        }
        ASSERT_TRUE(files.writeSheet(base, 64, 8, frames));
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(base + ".plist");
    }

    static std::vector<engine::SpriteFrame*> framesOf(const engine::Animation* animation) {
        std::vector<engine::SpriteFrame*> frames;
        for (engine::AnimationFrame* frame : animation->getFrames()) {
            frames.push_back(frame->getSpriteFrame());
        }
        return frames;
    }

    static std::vector<engine::SpriteFrame*> wheelFrames(int count) {
        std::vector<engine::SpriteFrame*> frames;
        for (int i = 0; i < count; ++i) {
            // Asks the cache at the moment of comparison, so the result matches whichever sheets
            // are loaded by then.
            frames.push_back(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                "wheel_" + std::to_string(i) + ".png"));
        }
        return frames;
    }

    ZkAnimationManager* manager = ZkAnimationManager::getInstance();
};

TEST_F(ZkAnimationManagerTest, BuildsNumberedFramesInOrderAndCachesByBaseName) {
    // The sheet has four frames though the first request takes three. The later request for four
    // could therefore be met, and getting three back proves that the cached animation was used.
    loadWheelSheet("res/wheel", 4);
    engine::Animation* first = manager->getAnimationByName("wheel", 3, 0.1f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(framesOf(first), wheelFrames(3));
    EXPECT_FLOAT_EQ(first->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(first->getLoops(), 1u);
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("wheel"), first);

    // Later count and delay are ignored: the cached animation comes back unchanged.
    engine::Animation* again = manager->getAnimationByName("wheel", 4, 0.5f);
    EXPECT_EQ(again, first);
    EXPECT_EQ(framesOf(again).size(), 3u);
    EXPECT_FLOAT_EQ(again->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

TEST_F(ZkAnimationManagerTest, AnimationMissingFramesIsCountedAndNotCached) {
    // Only wheel_0 and wheel_1 exist, so a request for three yields a two-frame animation and one
    // counted missing frame.
    loadWheelSheet("res/wheel_short", 2);
    engine::Animation* partial = manager->getAnimationByName("wheel", 3, 0.1f);
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(framesOf(partial), wheelFrames(2));
    EXPECT_EQ(engine::MissingResources::count(engine::ResourceKind::FRAME), 1);
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("wheel"), nullptr);

    // Supplies wheel_2 as well. The same request now gives three frames, which works only because
    // the short animation was not cached: a cached one is returned whatever count is asked for.
    loadWheelSheet("res/wheel_full", 3);
    engine::Animation* complete = manager->getAnimationByName("wheel", 3, 0.1f);
    EXPECT_EQ(framesOf(complete), wheelFrames(3));
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("wheel"), complete);
}

} // namespace
