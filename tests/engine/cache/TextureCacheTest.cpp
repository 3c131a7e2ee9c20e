/*
 * Checks that the texture cache keeps one texture per resolved image, that removing an entry
 * leaves a texture alive while a sprite holds it, and that unreadable images give null and are
 * counted as missing. Each test starts from a fixture that writes a good 12 x 7 image and a text
 * file under a PNG name, then works on the shared cache instance. Sprites load through the same
 * cache, so their requests show in its entries and in the missing counts.
 */
#include <gtest/gtest.h>

#include "engine/backend/Texture2D.h"
#include "engine/cache/MissingResources.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"
#include "support/TestFiles.h"

using engine::Color4B;
using engine::TextureCache;
using testsupport::TestFiles;

namespace {

class TextureCacheTest : public testsupport::EngineTest {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs without its two files.
    void SetUp() override {
        ASSERT_TRUE(files.writeSolidImage("imgs/box.png", 12, 7, Color4B(9, 8, 7, 255)));
        ASSERT_TRUE(files.writeText("imgs/broken.png", "not a picture"));
    }

    TextureCache* cache() { return TextureCache::getInstance(); }

    TestFiles files;
};

} // namespace

TEST_F(TextureCacheTest, LoadsOnceByResolvedName) {
    engine::Texture2D* byName = cache()->addImage("imgs/box.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->getPixelsWide(), 12);
    EXPECT_EQ(byName->getPixelsHigh(), 7);
    // The relative name and the full path resolve to one entry, hence the same pointer and a count
    // that stays at 1.
    EXPECT_EQ(cache()->addImage(files.path("imgs/box.png")), byName);
    EXPECT_EQ(cache()->getTextureForKey("imgs/box.png"), byName);
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    EXPECT_EQ(byName->getPath(), files.path("imgs/box.png"));
}

TEST_F(TextureCacheTest, RemovingByNameDropsTheCachesReferenceOnly) {
    engine::Sprite* sprite = engine::Sprite::create("imgs/box.png");
    // Keeps the sprite alive when stepFrames drains the autorelease pool; the release at the end
    // balances it.
    sprite->retain();
    engine::Texture2D* texture = sprite->getTexture();
    cache()->removeTextureForKey("imgs/box.png");
    EXPECT_EQ(cache()->getTextureForKey("imgs/box.png"), nullptr);
    engine.stepFrames(1);
    // The cache gave up its reference on removal, so the one left is the sprite's.
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    EXPECT_EQ(texture->getPixelsWide(), 12);
    // Loading again gives a new texture.
    EXPECT_NE(cache()->addImage("imgs/box.png"), nullptr);
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    sprite->release();
}

TEST_F(TextureCacheTest, MissingAndBrokenImagesAreCountedAndGiveEmptySprites) {
    EXPECT_EQ(cache()->addImage("imgs/none.png"), nullptr);
    EXPECT_EQ(cache()->addImage("imgs/broken.png"), nullptr);
    engine::Sprite* sprite = engine::Sprite::create("imgs/none.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size::ZERO);
    // none.png counts twice, through addImage and through Sprite::create, and broken.png once: 3
    // requests over 2 distinct names.
    EXPECT_EQ(engine::MissingResources::count(engine::ResourceKind::IMAGE), 3);
    EXPECT_EQ(engine.missingResources().size(), 2u);
}

TEST_F(TextureCacheTest, PicturesDecodedInTheBackgroundArriveWholeBeforeAnyoneSeesTheCache) {
    ASSERT_TRUE(files.writeImage("imgs/wide.png", 300, 200, [](int x, int y) {
        return Color4B(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255);
    }));
    cache()->preloadImagesInBackground(
        {"imgs/wide.png", "imgs/box.png", "imgs/broken.png", "imgs/missing.png", "imgs/wide.png"});
    // The autorelease pool drains while the pictures are still being read.
    engine.stepFrames(1);
    // wide.png is listed twice but makes one entry; box.png is the second.
    EXPECT_EQ(cache()->getTextureCount(), 2u);
    engine::Texture2D* wide = cache()->getTextureForKey("imgs/wide.png");
    ASSERT_NE(wide, nullptr);
    // In uint8_t, x = 299 wraps to 43 (0x2B), while y = 199 is 0xC7, which gives 0xFF2BC707.
    // Reading the far corner shows that the last row arrived too.
    EXPECT_EQ(wide->getPixelARGB(299, 199), 0xFF2BC707u);
    EXPECT_EQ(cache()->addImage("imgs/wide.png"), wide);
    // Unreadable files are left out quietly, as a preload leaves them.
    EXPECT_EQ(engine::MissingResources::count(engine::ResourceKind::IMAGE), 0);

    cache()->preloadImagesInBackground({"imgs/box.png"});
    // No frame is stepped between the preload and the removal, and the entry must still be gone at
    // once.
    cache()->removeTextureForKey("imgs/box.png");
    EXPECT_EQ(cache()->getTextureForKey("imgs/box.png"), nullptr);
}
