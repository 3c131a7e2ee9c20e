// The pack as the engine sees it: every sheet loads through the sprite-frame cache, every
// frame and standalone image comes out with its manifest size and shows something, and
// nothing is reported missing.
#include "resources/PackFiles.h"

#include "engine/backend/Texture2D.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using packfiles::Entry;

// True when some pixel of the rectangle is not fully transparent.
bool showsSomething(const engine::Texture2D* texture, int x, int y, int w, int h) {
    constexpr int kStride = 3; // sparse probing keeps the test quick on large pictures
    for (int j = y; j < y + h; j += kStride)
        for (int i = x; i < x + w; i += kStride)
            if ((texture->getPixelARGB(i, j) >> 24) != 0)
                return true;
    return false;
}

TEST(EngineLoad, EveryFrameAndImageLoadsWithItsSize) {
    testsupport::HeadlessEngine engine;
    auto* frames = engine::SpriteFrameCache::getInstance();
    std::set<std::string> sheets;
    for (const Entry& entry : packfiles::readManifest())
        if (entry.sheet != "-" && sheets.insert(entry.sheet).second)
            frames->addSpriteFramesWithFile(entry.sheet);
    for (const Entry& entry : packfiles::readManifest()) {
        if (entry.sheet == "-") {
            engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(entry.name);
            ASSERT_NE(texture, nullptr) << entry.name;
            EXPECT_EQ(texture->getPixelsWide(), entry.width) << entry.name;
            EXPECT_EQ(texture->getPixelsHigh(), entry.height) << entry.name;
            EXPECT_TRUE(showsSomething(texture, 0, 0, entry.width, entry.height)) << entry.name;
            continue;
        }
        engine::SpriteFrame* frame = frames->getSpriteFrameByName(entry.name);
        ASSERT_NE(frame, nullptr) << entry.name;
        EXPECT_EQ(frame->getOriginalSize().width, entry.width) << entry.name;
        EXPECT_EQ(frame->getOriginalSize().height, entry.height) << entry.name;
        const engine::Rect& rect = frame->getRect();
        EXPECT_TRUE(showsSomething(frame->getTexture(), static_cast<int>(rect.origin.x),
                                   static_cast<int>(rect.origin.y), entry.width, entry.height))
            << entry.name << " is blank";
    }
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

} // namespace
