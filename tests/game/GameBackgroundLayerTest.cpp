/*
 * Checks that the background layer picks its picture from GameData's current map and centres it on
 * the window. The map is set before the layer is created, because create is what reads it here.
 */
#include "game/gameplay/GameBackgroundLayer.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

#include "engine/cache/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"

namespace {

// Pairs a map index with the picture expected for it.
struct BackgroundCase {
    unsigned int map;
    const char* file;
};

const BackgroundCase kBackgroundCases[] = {
    {0, "imgs/map_bg_0.png"},
    {1, "imgs/map_bg_1.png"},
    {2, "imgs/map_bg_2.png"},
    {3, "imgs/map_bg_3.png"},
};

class GameBackgroundLayerTest : public testsupport::EngineTest {
protected:
    // GameData outlives a single test, so it is released before and after each one to keep a map
    // set here from reaching another test.
    void SetUp() override { GameData::releaseInstance(); }
    void TearDown() override {
        EngineTest::TearDown();
        GameData::releaseInstance();
    }
};

TEST_F(GameBackgroundLayerTest, ShowsTheCurrentMapsPictureCentredOnTheWindow) {
    for (const BackgroundCase& c : kBackgroundCases) {
        SCOPED_TRACE(c.file);
        GameData::getInstance()->currentMap = ZkEncryptData(c.map);
        GameBackgroundLayer* layer = GameBackgroundLayer::create();
        ASSERT_NE(layer, nullptr);
        engine::Sprite* sprite = layer->getSprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getParent(), layer);
        // addImage hands back the cached texture for a file already loaded, so equal pointers mean
        // the same picture.
        EXPECT_EQ(sprite->getTexture(), engine::TextureCache::getInstance()->addImage(c.file));
        // The window is 1136 by 640, so its centre is 568, 320.
        EXPECT_FLOAT_EQ(sprite->getPositionX(), 568.0f);
        EXPECT_FLOAT_EQ(sprite->getPositionY(), 320.0f);
        EXPECT_FLOAT_EQ(sprite->getContentSize().width, 1136.0f);
        EXPECT_FLOAT_EQ(sprite->getContentSize().height, 640.0f);
    }
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

// Map 4 is the first index past the four pictures. The layer and its sprite must still exist, just
// without a texture.
TEST_F(GameBackgroundLayerTest, AMapWithoutAPictureGivesAnEmptySprite) {
    EXPECT_EQ(GameBackgroundLayer::backgroundFileForMap(4), nullptr);
    GameData::getInstance()->currentMap = ZkEncryptData(4);
    GameBackgroundLayer* layer = GameBackgroundLayer::create();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getSprite(), nullptr);
    EXPECT_EQ(layer->getSprite()->getTexture(), nullptr);
}

} // namespace
