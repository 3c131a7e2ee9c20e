/*
 * Loads each .plist sheet in the pack's res directory through the sprite frame cache, then reads
 * the same file as a plain value map to get the frame names to look up. The cache is not emptied
 * between sheets, so its frame count grows as the loop runs. The test is skipped when the pack
 * directory does not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/Texture2D.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrame.h"
#include "support/EngineTest.h"

namespace {
class PackSheetsTest : public testsupport::EngineTest {};
} // namespace

// Every sheet of the generated pack loads, and every frame lies inside its sheet's image.
TEST_F(PackSheetsTest, EverySheetOfThePackLoadsWithFramesInsideItsImage) {
    const std::filesystem::path sheets = std::filesystem::path(RAVELSTONE_PACK_DIR) / "res";
    if (!std::filesystem::is_directory(sheets)) {
        GTEST_SKIP() << "no generated pack at " << sheets;
    }
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sheets)) {
        if (entry.path().extension() != ".plist") {
            continue;
        }
        // The directory is listed by its full path, but the engine is given the path relative to
        // the pack, starting at res/.
        const std::string plist = "res/" + entry.path().filename().string();
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        const std::size_t before = cache->getSpriteFrameCount();
        cache->addSpriteFramesWithFile(plist);
        EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(plist)) << plist;
        // A sheet has to bring at least one name that no earlier sheet had, or the count would not
        // rise.
        EXPECT_GT(cache->getSpriteFrameCount(), before) << plist;
        const engine::ValueMap sheet = engine::FileUtils::getInstance()->getValueMapFromFile(plist);
        for (const auto& [name, description] : sheet.at("frames").asValueMap()) {
            const engine::SpriteFrame* frame = cache->getSpriteFrameByName(name);
            ASSERT_NE(frame, nullptr) << name;
            const engine::Size image = frame->getTexture()->getContentSize();
            const engine::Rect& r = frame->getRect();
            // A rotated frame keeps its unrotated size in the rectangle but lies on its side in
            // the image. One of 20 by 10 takes up 10 across and 20 down, so the sides are swapped
            // before the bounds check.
            const float w = frame->isRotated() ? r.size.height : r.size.width;
            const float h = frame->isRotated() ? r.size.width : r.size.height;
            EXPECT_TRUE(r.getMinX() >= 0 && r.getMinY() >= 0 && r.getMinX() + w <= image.width &&
                        r.getMinY() + h <= image.height)
                << plist << " " << name;
        }
        ++loaded;
    }
    // Guards against passing on a directory that exists but holds no sheets.
    EXPECT_GT(loaded, 0);
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}
