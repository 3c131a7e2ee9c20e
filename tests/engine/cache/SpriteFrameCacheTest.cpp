/*
 * Exercises the sprite frame cache with two small sheets written afresh for each test. The tests
 * cover reading frame data, adding a sheet twice, removing sheets whose names overlap, reporting
 * missing names, and how long frames live while a sprite uses them. The cache is a singleton
 * reached through getInstance, so the tests and the sprites created by frame name work on the same
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/backend/Texture2D.h"
#include "engine/cache/MissingResources.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "support/EngineTest.h"
#include "support/Picture.h"
#include "support/TestFiles.h"

using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Vec2;
using testsupport::TestFiles;

namespace {

const Color4B RED(255, 0, 0, 255);
const Color4B GREEN(0, 255, 0, 255);

class SpriteFrameCacheTest : public testsupport::EngineTest {
protected:
    // Both sheets define shared.png, but with different rectangles and colours, so a test can tell
    // which sheet's frame the cache holds. Only b.png gives an offset and an original size; the
    // other frames rely on the defaults. A failed assertion here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(
            files.writeSheet("res/first", 64, 32,
                             {{"a.png", Rect(0, 0, 16, 16), RED},
                              {"b.png", Rect(16, 0, 20, 10), GREEN, Vec2(1, -2), Size(24, 16)},
                              {"shared.png", Rect(40, 0, 8, 8), RED}}));
        ASSERT_TRUE(files.writeSheet(
            "res/second", 32, 32,
            {{"c.png", Rect(0, 0, 8, 8), GREEN}, {"shared.png", Rect(8, 0, 8, 8), GREEN}}));
    }

    SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }

    TestFiles files;
};

} // namespace

TEST_F(SpriteFrameCacheTest, ReadsFramesWithRectangleOffsetAndOriginalSize) {
    cache()->addSpriteFramesWithFile("res/first.plist");
    EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded("res/first.plist"));
    EXPECT_EQ(cache()->getSpriteFrameCount(), 3u);
    SpriteFrame* b = cache()->getSpriteFrameByName("b.png");
    ASSERT_NE(b, nullptr);
    // The rectangle is the 20 by 10 area in the sheet, while the original size of 24 by 16 is the
    // picture before trimming.
    EXPECT_EQ(b->getRect(), Rect(16, 0, 20, 10));
    EXPECT_EQ(b->getOffset(), Vec2(1, -2));
    EXPECT_EQ(b->getOriginalSize(), Size(24, 16));
    EXPECT_FALSE(b->isRotated());
    ASSERT_NE(b->getTexture(), nullptr);
    EXPECT_EQ(b->getTexture()->getPixelsWide(), 64);
    // Untrimmed frames default to their rectangle's size.
    EXPECT_EQ(cache()->getSpriteFrameByName("a.png")->getOriginalSize(), Size(16, 16));
    EXPECT_EQ(engine::MissingResources::count(), 0);
}

TEST_F(SpriteFrameCacheTest, AddingASheetTwiceChangesNothing) {
    cache()->addSpriteFramesWithFile("res/first.plist");
    SpriteFrame* before = cache()->getSpriteFrameByName("a.png");
    cache()->addSpriteFramesWithFile("res/first.plist");
    // Comparing pointers shows that the second call kept the existing frame objects and did not
    // build equal new ones.
    EXPECT_EQ(cache()->getSpriteFrameByName("a.png"), before);
    EXPECT_EQ(cache()->getSpriteFrameCount(), 3u);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetDropsEveryFrameItNamesWhoeverAddedIt) {
    cache()->addSpriteFramesWithFile("res/first.plist");
    cache()->addSpriteFramesWithFile("res/second.plist");
    // The later sheet's "shared.png" replaced the first one's.
    EXPECT_EQ(cache()->getSpriteFrameByName("shared.png")->getRect(), Rect(8, 0, 8, 8));
    // Removal goes by the names listed in the sheet, so shared.png disappears although the frame
    // held at this point came from the second sheet. Only c.png, which the first sheet does not
    // name, is left.
    cache()->removeSpriteFramesFromFile("res/first.plist");
    EXPECT_FALSE(cache()->hasSpriteFrame("a.png"));
    EXPECT_FALSE(cache()->hasSpriteFrame("b.png"));
    EXPECT_FALSE(cache()->hasSpriteFrame("shared.png"));
    EXPECT_TRUE(cache()->hasSpriteFrame("c.png"));
    EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded("res/first.plist"));
    // Removing a sheet that was never added still removes its names.
    cache()->addSpriteFramesWithFile("res/first.plist");
    // The second sheet is still loaded here, so this call is an ordinary removal, and the repeat
    // is the one that meets a sheet no longer loaded. Neither touches a.png, which only the first
    // sheet names.
    cache()->removeSpriteFramesFromFile("res/second.plist");
    cache()->removeSpriteFramesFromFile("res/second.plist");
    EXPECT_FALSE(cache()->hasSpriteFrame("c.png"));
    EXPECT_TRUE(cache()->hasSpriteFrame("a.png"));
}

TEST_F(SpriteFrameCacheTest, MissingNamesAndSheetsAreCountedAndLoggedOnce) {
    EXPECT_EQ(cache()->getSpriteFrameByName("nothing.png"), nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName("nothing.png"), nullptr);
    cache()->addSpriteFramesWithFile("res/absent.plist");
    // Both failed lookups are counted, yet the list below holds a single line for the name:
    // counting happens per request, listing per resource.
    EXPECT_EQ(engine::MissingResources::count(engine::ResourceKind::FRAME), 2);
    EXPECT_EQ(engine::MissingResources::count(engine::ResourceKind::SHEET), 1);
    const std::vector<std::string> expected = {"frame: nothing.png", "sheet: res/absent.plist"};
    EXPECT_EQ(engine.missingResources(), expected);
    EXPECT_FALSE(cache()->hasSpriteFrame("nothing.png"));
}

TEST_F(SpriteFrameCacheTest, FramesStayAliveWhileASpriteUsesThem) {
    cache()->addSpriteFramesWithFile("res/first.plist");
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("a.png");
    sprite->retain();
    SpriteFrame* frame = sprite->getSpriteFrame();
    // The frame and its texture are dropped from their separate caches, so from here on the sprite
    // is what keeps them alive.
    cache()->removeSpriteFramesFromFile("res/first.plist");
    engine::TextureCache::getInstance()->removeTextureForKey("res/first.png");
    engine.stepFrames(1);
    EXPECT_EQ(sprite->getSpriteFrame(), frame);
    // The one remaining reference is the sprite's, which shows that neither the cache nor the
    // creation of the frame still holds on to it.
    EXPECT_EQ(frame->getReferenceCount(), 1u);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 64);
    // Still drawable, by a renderer that never drew it before.
    auto* scene = engine::Scene::create();
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    engine.runScene(scene);
    // Red is the colour a.png was written with, so the texture's pixels must still be there after
    // both caches dropped their entries.
    EXPECT_EQ(testsupport::Picture(engine.render()).atPoint(100, 100), RED);
    sprite->release();
}

TEST_F(SpriteFrameCacheTest, RemovesOnlyUnusedFrames) {
    cache()->addSpriteFramesWithFile("res/first.plist");
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("b.png");
    // The sprite is in no scene, so this reference has to carry it, and with it the use of b.png,
    // through the frame step that follows.
    sprite->retain();
    engine.stepFrames(1);
    cache()->removeUnusedSpriteFrames();
    // Of the three frames loaded, a.png and shared.png have no user and go; b.png stays because
    // the sprite shows it.
    EXPECT_EQ(cache()->getSpriteFrameCount(), 1u);
    EXPECT_TRUE(cache()->hasSpriteFrame("b.png"));
    sprite->release();
}
