/*
 * Stores window placements in the settings and recalls them, then opens real windows to see what
 * size and full-screen state they report. The store test compares the whole settings file, so a
 * change to one of the game's own keys shows up as a difference. The window tests skip themselves
 * when no window can be opened.
 */
#include "WindowMemory.h"

#include "engine/platform/UserDefault.h"
#include "game/data/GameData.h"
#include "support/EngineTest.h"
#include "support/SavedState.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using desktop::WindowMemory;
using Placement = host::Window::Placement;

class WindowMemoryTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        GameData::releaseInstance();
        EngineTest::TearDown();
    }
    // Every key and value of the settings file as written, but the digest the store keeps of
    // them all.
    std::map<std::string, std::string> savedEntries() const {
        return testsupport::saved::fileEntries(engine.settingsPath());
    }
};

Placement placed(std::optional<int> x, std::optional<int> y, int width, int height,
                 bool fullscreen) {
    Placement p;
    p.x = x;
    p.y = y;
    p.width = width;
    p.height = height;
    p.fullscreen = fullscreen;
    return p;
}

TEST_F(WindowMemoryTest, AStoreWithoutThePlacementGivesTheCentredDesignWindow) {
    // Equality covers all five fields: no position, 1136 x 640 and not full screen.
    EXPECT_EQ(WindowMemory::recall(*engine::UserDefault::getInstance()), Placement());
}

TEST_F(WindowMemoryTest, ThePlacementRoundTripsWithoutTouchingTheGamesKeys) {
    GameData::getInstance()->saveData();
    const std::map<std::string, std::string> game = savedEntries();
    // Guards the comparison below, which would prove little if the game had written next to
    // nothing.
    ASSERT_GT(game.size(), 100u);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The passes share one file. The last placement has no position and follows one at -300, 20,
    // so remember() must not leave the old position in force.
    for (const Placement& placement :
         {placed(40, 60, 1500, 900, false), placed(-300, 20, 800, 450, true),
          placed(std::nullopt, std::nullopt, 1136, 640, true)}) {
        WindowMemory::remember(placement, *store);
        ASSERT_TRUE(store->flush());
        // Dropping the instance makes recall() work from what was flushed to the file, not from
        // values still in memory. The old pointer is dead after this, so store is fetched again.
        engine::UserDefault::destroyInstance();
        store = engine::UserDefault::getInstance();
        EXPECT_EQ(WindowMemory::recall(*store), placement);

        std::map<std::string, std::string> saved = savedEntries();
        for (const char* key : {WindowMemory::KEY_X, WindowMemory::KEY_Y, WindowMemory::KEY_WIDTH,
                                WindowMemory::KEY_HEIGHT, WindowMemory::KEY_FULLSCREEN}) {
            // The baseline was taken before any placement was stored, so finding a key in it would
            // mean the game uses the same name.
            EXPECT_EQ(game.count(key), 0u) << key;
            saved.erase(key);
        }
        // With the placement's keys taken out, the rest must match the baseline exactly. Erasing a
        // key that was not written does no harm.
        EXPECT_EQ(saved, game);
    }
}

// Runs wherever SDL has a video driver; CI uses the dummy one, which needs no display.
TEST_F(WindowMemoryTest, AWindowReturnsToItsWindowedSizeFromFullScreen) {
    auto window = host::Window::open("test", placed(std::nullopt, std::nullopt, 700, 400, false));
    if (!window) {
        GTEST_SKIP() << "no video driver";
    }
    EXPECT_EQ(window->getPlacement().width, 700);
    EXPECT_EQ(window->getPlacement().height, 400);
    EXPECT_FALSE(window->getPlacement().fullscreen);
    window->toggleFullscreen();
    const Placement full = window->getPlacement();
    EXPECT_TRUE(full.fullscreen);
    EXPECT_EQ(full.width, 700);
    EXPECT_EQ(full.height, 400);
    window->toggleFullscreen();
    EXPECT_EQ(window->getPlacement().width, 700);
    EXPECT_FALSE(window->getPlacement().fullscreen);

    auto opensFull = host::Window::open("test", placed(10, 10, 640, 360, true));
    // The first window has already shown that a video driver works, so a failure here is an error
    // and not a reason to skip.
    ASSERT_NE(opensFull, nullptr);
    EXPECT_TRUE(opensFull->getPlacement().fullscreen);
    EXPECT_EQ(opensFull->getPlacement().width, 640);
}

// A remembered window is restored from 284 x 160 points up (a quarter of the design size);
// anything smaller opens at the design size of 1136 x 640.
TEST_F(WindowMemoryTest, ARememberedWindowTooSmallToUseOpensAtTheDesignSize) {
    // Both sides must reach the minimum, and the default replaces the size as a whole: 2000 x 159
    // opens at 1136 x 640, not 2000 x 640.
    const struct {
        int width;
        int height;
        int openWidth;
        int openHeight;
    } cases[] = {
        {284, 160, 284, 160}, {283, 160, 1136, 640}, {284, 159, 1136, 640},
        {20, 10, 1136, 640},  {300, 170, 300, 170},  {2000, 159, 1136, 640},
    };
    for (const auto& c : cases) {
        // Each window is destroyed at the end of its pass, so only one is open at a time.
        auto window = host::Window::open(
            "test", placed(std::nullopt, std::nullopt, c.width, c.height, false));
        if (!window) {
            GTEST_SKIP() << "no video driver";
        }
        EXPECT_EQ(window->getPlacement().width, c.openWidth) << c.width << " x " << c.height;
        EXPECT_EQ(window->getPlacement().height, c.openHeight) << c.width << " x " << c.height;
    }
}

} // namespace
