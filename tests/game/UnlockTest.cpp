#include "game/maps/Unlock.h"

#include <gtest/gtest.h>

#include "HudFixture.h"

#include "engine/scene/Label.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/Player.h"
#include "game/ui/ZkTextManager.h"

namespace {

using hudtest::HudFixture;

class UnlockTest : public HudFixture {
protected:
    // Every label on the panel, searched through the panel's children.
    static bool showsText(const engine::Node* node, const std::string& text) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
            if (label->getString() == text) {
                return true;
            }
        }
        for (engine::Node* child : node->getChildren()) {
            if (showsText(child, text)) {
                return true;
            }
        }
        return false;
    }

    // Collects the map's four gems on a running level, which opens the next map.
    Unlock* collectAllGems(unsigned int map) {
        for (unsigned int open = 1; open <= map; ++open) {
            data()->mapProgress[open] = 0;
        }
        enterRunningScene(map);
        for (int kind : GameTopLayer::MAP_BIJOUS[map]) {
            data()->mapBijous[map][static_cast<std::size_t>(kind - 151)] = ZkEncryptData(1u);
        }
        data()->dataChanged();
        return panelOf<Unlock>();
    }
};

TEST_F(UnlockTest, ThePanelNamesTheMapJustOpened) {
    for (unsigned int map : {0u, 2u}) {
        SCOPED_TRACE(testing::Message() << "from map " << map);
        GameData::releaseInstance();
        data()->showTeach = false;
        Unlock* panel = collectAllGems(map);
        ASSERT_NE(panel, nullptr);
        const std::string name = Unlock::MAP_NAMES[map + 1];
        EXPECT_TRUE(showsText(panel, ZkTextManager::getInstance()->getStringByName(name)));
        EXPECT_TRUE(showsText(panel, ZkTextManager::getInstance()->getStringByName("unlock_map")));
        if (map == 0) {
            engine.step(0.5f);
            screenshot("Unlock.png");
        }
        GameScene::releaseInstance();
        engine.runScene(engine::Scene::create());
    }
}

TEST_F(UnlockTest, ATouchClosesThePanelAndTheRunGoesOnWithoutFiringTheHook) {
    Unlock* panel = collectAllGems(0);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(scene->getGameState(), GAME_PAUSED);
    const float left = top()->getRemainingSeconds();
    engine.step(2.0f);
    EXPECT_FLOAT_EQ(top()->getRemainingSeconds(), left);
    engine.tap(568.0f, 300.0f);
    EXPECT_EQ(panelOf<Unlock>(), nullptr);
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
    engine.stepFrames(1);
    EXPECT_EQ(scene->getMainLayer()->getPlayers().at(0)->getHooks().at(0)->getHookState(),
              HOOK_SWING);
    EXPECT_LT(top()->getRemainingSeconds(), left);
}

} // namespace
