// A sheet frame that points outside its picture or is absurdly large, and a picture name that
// finds a FIFO or a directory, are refused with a log line saying which and why, and counted
// as missing, so a vanished icon never goes unmentioned.
#include <gtest/gtest.h>

#include "engine/cache/MissingResources.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/LogCapture.h"
#include "support/EngineTest.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <sys/stat.h>

using engine::Color4B;
using engine::MissingResources;
using engine::Rect;
using engine::ResourceKind;
using engine::Size;
using engine::SpriteFrameCache;
using engine::Vec2;

namespace {

const Color4B RED(255, 0, 0, 255);

class UnusableResourcesTest : public testsupport::EngineTest {
protected:
    // Holds the files each test writes, which the caches then find by relative names such as
    // res/icons.plist.
    testsupport::TestFiles files;
};

TEST_F(UnusableResourcesTest, FramesOutsideTheirPictureOrAbsurdlyLargeAreBadFramesOfTheSheet) {
    // The picture is 64 x 32. inside.png ends exactly at its edges (48 + 16 = 64, 16 + 16 = 32)
    // and is accepted, while past_the_right.png ends at 56 + 16 = 72 and below.png at 30 + 8 = 38.
    // The last two have rectangles that fit, but an untrimmed size of 100000 and an offset of
    // -90000.
    ASSERT_TRUE(
        files.writeSheet("res/icons", 64, 32,
                         {{"inside.png", Rect(48, 16, 16, 16), RED},
                          {"past_the_right.png", Rect(56, 0, 16, 16), RED},
                          {"below.png", Rect(0, 30, 8, 8), RED},
                          {"far_away.png", Rect(5000, 5000, 8, 8), RED},
                          {"huge_untrimmed.png", Rect(0, 0, 8, 8), RED, Vec2(), Size(100000, 8)},
                          {"far_offset.png", Rect(8, 0, 8, 8), RED, Vec2(-90000, 0)}}));
    // Must exist before the sheet is loaded, since the refusals are logged during the load.
    platform_test::LogCapture logs;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/icons.plist");
    EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName("inside.png"), nullptr);
    for (const char* bad : {"past_the_right.png", "below.png", "far_away.png", "huge_untrimmed.png",
                            "far_offset.png"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName(bad), nullptr);
        // Counted after the lookup above, so this also shows that asking for a refused frame does
        // not log its quoted name a second time.
        ASSERT_EQ(logs.countContaining(std::string("\"") + bad + "\""), 1u);
        for (const std::string& line : logs.lines()) {
            if (line.find(bad) != std::string::npos) {
                EXPECT_NE(line.find("res/icons.plist"), std::string::npos) << line;
            }
        }
    }
    // The right, below and far away frames; the other two fail on the size limit instead, so each
    // bad frame gets one reason.
    EXPECT_EQ(logs.countContaining("lies outside its 64 x 32 picture"), 3u);
    EXPECT_EQ(logs.countContaining("beyond 4096 pixels"), 2u);
    EXPECT_EQ(MissingResources::count(ResourceKind::FRAME), 10)
        << "five refused at load, five asked for afterwards";
}

TEST_F(UnusableResourcesTest, APictureThatIsAFifoOrADirectorySaysWhyItWasRefused) {
    std::filesystem::create_directories(files.path("imgs/folder.png"));
    // mkfifo creates no parent directories; the call above makes imgs along with the folder.
    ASSERT_EQ(::mkfifo(files.path("imgs/pipe.png").c_str(), 0600), 0);
    platform_test::LogCapture logs;
    // A plain blocking open of a FIFO for reading waits for a writer, and none ever comes here, so
    // a loader that did that would hang the test.
    EXPECT_EQ(engine::TextureCache::getInstance()->addImage("imgs/pipe.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->addImage("imgs/folder.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->addImage("imgs/nothing.png"), nullptr);
    EXPECT_EQ(logs.countContaining("\"imgs/pipe.png\": refused: it is a FIFO"), 1u);
    EXPECT_EQ(logs.countContaining("\"imgs/folder.png\": refused: it is a directory"), 1u);
    EXPECT_EQ(logs.countContaining("missing image: \"imgs/nothing.png\""), 1u);
    // Refused paths and the absent one count alike, one for each request.
    EXPECT_EQ(MissingResources::count(ResourceKind::IMAGE), 3);
}

} // namespace
