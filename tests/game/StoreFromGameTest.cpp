// The store between two levels of a run: what is bought and equipped there builds the next
// level's stations when the store is left.
#include <gtest/gtest.h>

#include "LevelRunFixture.h"
#include "StoreDriver.h"

#include "game/gameplay/Car.h"
#include "game/gameplay/Player.h"
#include "game/store/BuySuccess.h"

namespace {

using namespace storetest;

// Finishes level 3 of a run, opens the store from that game and goes through the item panel twice
// for the same machine, first to buy it and then to equip it. Leaving has to resume the very same
// game scene, now on level 4, with its one player, car and hook built for the new machine.
class StoreFromGameTest : public levelrun::LevelRunFixture {};

TEST_F(StoreFromGameTest, AMachineBoughtAndEquippedBetweenLevelsBuildsTheNextLevel) {
    data()->money = 800u;
    GameScene* game = testsupport::enterLevelRun(engine, {.map = 0, .level = 3});
    playStartPanel();
    game->gameOver();
    game->showStoreScene();
    engine.stepFrames(1);
    ASSERT_NE(storeLayer(), nullptr);
    EXPECT_EQ(storeLayer()->getWalletLabel()->getString(), "800");

    ItemInfoPanel* panel = openPanel(engine, STORE_ITEM_EQUIPMENT, 1);
    ASSERT_NE(panel, nullptr);
    engine.tapOn(panel->getActionItem());
    engine.step(PANEL_SECONDS);
    // The purchase leaves a celebration on top of the store, which has to be tapped away before
    // the tile can open the panel again.
    engine.tap(568.0f, 320.0f);
    ASSERT_EQ(firstChildOf<BuySuccess>(testsupport::runningScene()), nullptr);
    panel = openPanel(engine, STORE_ITEM_EQUIPMENT, 1);
    ASSERT_NE(panel, nullptr);
    engine.tapOn(panel->getActionItem());
    engine.step(PANEL_SECONDS);
    EXPECT_EQ(saved(SAVED_EQUIPPED), "1");
    // 800 - 500 = 300: the second pass through the panel equips and costs nothing.
    EXPECT_EQ(saved(SAVED_GOLD), "300");

    engine.pressBack();
    engine.stepFrames(1);
    ASSERT_EQ(testsupport::runningScene(), game);
    EXPECT_EQ(data()->currentLevel.getValue(), 4u);
    const engine::Vector<Player*>& players = game->getMainLayer()->getPlayers();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players.at(0)->getCarType(), CAR_TYPE_1);
    EXPECT_EQ(players.at(0)->getCar()->getCarType(), CAR_TYPE_1);
    EXPECT_EQ(players.at(0)->getHooks().size(), 1u);
    EXPECT_EQ(ItemInfoPanel::getExistingInstance(), nullptr);
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

} // namespace
