/*
 * Checks the fog clouds laid over a run: how many there are and where they sit, which level change
 * brings them, how they follow pause and restart, and which machines blow them away. Fog depends
 * on rand(), so a test seeds the generator right before the call that draws. Levels count from
 * zero, so level 6 is the seventh. Where a running scene is needed, the fixture enters an earlier
 * level and nextLevel() then brings the fog.
 */
#include "game/hud/GameFogLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "HudFixture.h"

#include "engine/scene/Sprite.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/Player.h"

namespace {

using hudtest::HudFixture;

// Divides a draw of at most 2^31 - 1 into a share below 1, so the roll lies between 0 and 99: a
// draw of 1073741824 gives 50.
constexpr double kRandSpan = 2147483648.0;

class GameFogLayerTest : public HudFixture {
protected:
    // A seed whose first draw rolls fog for the level reached on the map (from level 6).
    static unsigned int fogSeed(unsigned int map, unsigned int level) {
        // The search has no upper bound, so it must be asked only about a map and level that can
        // roll fog.
        for (unsigned int seed = 1;; ++seed) {
            std::srand(seed);
            const auto roll = static_cast<int>(std::rand() / kRandSpan * 100.0);
            if (GameScene::isFogRolled(map, level, roll)) {
                return seed;
            }
        }
    }

    // Enters a level and moves on to the next one with fog rolled.
    GameFogLayer* enterFoggedLevel(unsigned int car) {
        // Ownership and choice of the machine are set before the scene is entered, so the run
        // starts with it.
        data()->carOwned[car] = ZkEncryptData(1u);
        data()->equippedCar = ZkEncryptData(car);
        enterRunningScene(0, 5);
        // The search has used up the seed's first draw, so the generator is seeded again for
        // nextLevel() to get that same draw.
        std::srand(fogSeed(0, 6));
        scene->nextLevel();
        playStartPanel();
        return scene->getFogLayer();
    }

    // The clouds' slots: scale and place as shares of the window.
    static bool inSlot(const engine::Sprite* cloud, std::size_t slot) {
        const struct {
            float scale;
            float x;
            float y;
        } slots[] = {{1.5f, 0.1953125f, 0.5859375f}, {2.5f, 0.4609375f, 0.390625f},
                     {1.0f, 0.8056641f, 0.5859375f}, {1.75f, 0.7177734f, 0.1302083f},
                     {1.5f, 0.1220703f, 0.3125f},    {1.25f, 0.4150391f, 0.0911458f},
                     {2.5f, 0.2441406f, 0.1328125f}};
        // The comparison is exact, so it holds only until an action moves the cloud. Slot 0 is
        // scale 1.5 at x 221.875 and y 375 in the 1136 by 640 window.
        return slot < std::size(slots) && cloud->getScaleX() == slots[slot].scale &&
               cloud->getPosition().x == 1136.0f * slots[slot].x &&
               cloud->getPosition().y == 640.0f * slots[slot].y;
    }
};

TEST_F(GameFogLayerTest, FiveToSevenCloudsTakeTheFirstSlots) {
    loadLevelSheets();
    std::set<int> counts;
    for (unsigned int seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        GameFogLayer* fog = GameFogLayer::create();
        ASSERT_NE(fog, nullptr);
        counts.insert(fog->getFogCount());
        ASSERT_EQ(static_cast<int>(fog->getClouds().size()), fog->getFogCount());
        for (std::size_t slot = 0; slot < fog->getClouds().size(); ++slot) {
            EXPECT_TRUE(inSlot(fog->getClouds().at(slot), slot)) << "slot " << slot;
            EXPECT_EQ(fog->getClouds().at(slot)->getNumberOfRunningActions(), 1u);
        }
    }
    // Equal sets mean that no other count came up and that 40 seeds were enough to meet all three.
    EXPECT_EQ(counts, (std::set<int>{5, 6, 7}));
    GameFogLayer* fog = GameFogLayer::create();
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_NE(fog->setAction(kind), nullptr);
    }
    // Kinds 0 to 3 have an action; the first number past them gives null.
    EXPECT_EQ(fog->setAction(4), nullptr);
}

TEST_F(GameFogLayerTest, FogComesOnlyWithTheNextLevelAndGoesWithIt) {
    enterRunningScene(0, 4);
    EXPECT_EQ(scene->getFogLayer(), nullptr) << "a level chosen in the grid has none";
    // A roll that would cover the seventh level.
    std::srand(fogSeed(0, 6));
    // This moves from level 4 to 5, so the level alone must keep the fog out, whatever the roll.
    scene->nextLevel();
    EXPECT_EQ(scene->getFogLayer(), nullptr) << "never before the seventh level";

    // Seeded again because the generator's state after the first level change is not known here.
    std::srand(fogSeed(0, 6));
    scene->nextLevel();
    GameFogLayer* fog = scene->getFogLayer();
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->getParent(), scene);
    EXPECT_EQ(fog->getLocalZOrder(), 1);
    EXPECT_TRUE(data()->fogOn);
    playStartPanel();

    // Paused and resumed with the run.
    scene->gamePause();
    EXPECT_TRUE(fog->getIsPaused());
    scene->gameResume();
    EXPECT_FALSE(fog->getIsPaused());

    // A restart keeps the layer and its count, back in the slots.
    const int clouds = fog->getFogCount();
    // Moved out of its slot first, so that the slot check after the restart can only pass if the
    // cloud was put back.
    fog->getClouds().at(0)->setPosition(0.0f, 0.0f);
    scene->restartGame();
    EXPECT_EQ(scene->getFogLayer(), fog);
    EXPECT_EQ(fog->getFogCount(), clouds);
    EXPECT_EQ(static_cast<int>(fog->getClouds().size()), clouds);
    EXPECT_TRUE(inSlot(fog->getClouds().at(0), 0));
    EXPECT_TRUE(data()->fogOn);

    std::srand(1);
    scene->nextLevel();
    // Passes whether seed 1 brings new fog or none; only keeping the old layer fails.
    EXPECT_NE(scene->getFogLayer(), fog);
}

TEST_F(GameFogLayerTest, SomeMachinesBlowTheFogAwayAndTheTouchStillFiresTheHook) {
    struct MachineCase {
        unsigned int car;
        bool blows;
    };
    const MachineCase cases[] = {{0, false}, {1, false}, {2, true},
                                 {3, false}, {4, true},  {5, true}};
    for (const MachineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "machine " << c.car);
        GameFogLayer* fog = enterFoggedLevel(c.car);
        ASSERT_NE(fog, nullptr);
        if (c.car == 0) {
            engine.screenshotNamed("Fog.png");
        }
        const engine::Vec2 before = fog->getClouds().at(0)->getPosition();
        Hook* hook = scene->getMainLayer()->getPlayers().at(0)->getHooks().at(0);
        engine.tap(568.0f, 300.0f);
        EXPECT_NE(hook->getHookState(), HOOK_SWING) << "the play field got the touch";
        engine.step(1.0f);
        const engine::Vec2 after = fog->getClouds().at(0)->getPosition();
        // One second must carry the first cloud more than 50 units left for a blowing machine, say
        // from 220 to below 170. For the others, its usual movement must stay within that limit.
        EXPECT_EQ(after.x < before.x - 50.0f, c.blows);
        GameScene::releaseInstance();
        // An empty scene takes over, so the next machine enters a run of its own.
        engine.runScene(engine::Scene::create());
    }
}

} // namespace
