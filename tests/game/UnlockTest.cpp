/*
 * Catching a map's four gems on a running level opens the next map and pauses the run behind a
 * panel, which a touch closes. The fixture helper sets up the map progress, starts the level,
 * writes the gem flags straight into the shared game data and announces the change, then hands
 * back the panel that answers it. The last test builds panels with no level running and measures
 * the drawn extent of their texts in six languages.
 */
#include "game/maps/Unlock.h"

#include <gtest/gtest.h>

#include <vector>

#include "HudFixture.h"
#include "support/LabelInk.h"

#include "engine/platform/DeviceLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/Player.h"
#include "game/ui/ZkTextManager.h"

namespace {

// The four gem kinds hidden on each map.
constexpr int GEMS_OF_MAP[4][4] = {
    {151, 154, 155, 157}, {152, 153, 156, 158}, {151, 152, 156, 157}, {153, 154, 155, 158}};

using hudtest::HudFixture;

class UnlockTest : public HudFixture {
protected:
    // Every label on the panel, searched through the panel's children.
    static bool showsText(const engine::Node* node, const std::string& text) {
        // The node itself is tested before its children, so the search goes down through every
        // depth and ends at the first exact match.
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

    // Looks at direct children alone, unlike showsText, so a label it returns has its box in the
    // parent's own coordinates. Null means that no child label carries exactly this text.
    static const engine::Label* labelShowing(const engine::Node* parent, const std::string& text) {
        for (engine::Node* child : parent->getChildren()) {
            const auto* label = dynamic_cast<const engine::Label*>(child);
            if (label != nullptr && label->getString() == text) {
                return label;
            }
        }
        return nullptr;
    }

    // Collects the map's four gems on a running level, which opens the next map.
    Unlock* collectAllGems(unsigned int map) {
        // Progress 0 marks a map as open. For map 2 this opens maps 1 and 2; for map 0 the loop
        // does nothing.
        for (unsigned int open = 1; open <= map; ++open) {
            data()->mapProgress[open] = 0;
        }
        // The level has to be running before the flags go in, since gems already flagged at entry
        // would bring the panel up as the level opens.
        enterRunningScene(map);
        for (int kind : GEMS_OF_MAP[map]) {
            // Kinds start at 151 and flags at 0, so kind 155 sets flag 4.
            data()->mapBijous[map][static_cast<std::size_t>(kind - 151)] = ZkEncryptData(1u);
        }
        // The flags were written directly, so the change has to be announced before the panel is
        // looked up.
        data()->dataChanged();
        return panelOf<Unlock>();
    }
};

TEST_F(UnlockTest, ThePanelNamesTheMapJustOpened) {
    for (unsigned int map : {0u, 2u}) {
        SCOPED_TRACE(testing::Message() << "from map " << map);
        // Starts each pass from fresh data; otherwise the gems and open maps of the first pass
        // would carry over into the second.
        GameData::releaseInstance();
        data()->showTeach = false;
        Unlock* panel = collectAllGems(map);
        ASSERT_NE(panel, nullptr);
        // The panel names the map after the one played: leaving map 2 expects str_map_name_3.
        const std::string name = "str_map_name_" + std::to_string(map + 1);
        EXPECT_TRUE(showsText(panel, ZkTextManager::getInstance()->getStringByName(name)));
        EXPECT_TRUE(showsText(panel, ZkTextManager::getInstance()->getStringByName("unlock_map")));
        if (map == 0) {
            engine.step(0.5f);
            engine.screenshotNamed("Unlock.png");
        }
        // Takes the finished level down and runs an empty scene before the next pass replaces the
        // game data.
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
    // One frame gives a leaked touch the chance to fire the hook, and lets the clock move below
    // the value noted during the pause.
    engine.stepFrames(1);
    EXPECT_EQ(scene->getMainLayer()->getPlayers().at(0)->getHooks().at(0)->getHookState(),
              HOOK_SWING);
    EXPECT_LT(top()->getRemainingSeconds(), left);
}

// Drawn as the game draws them, with the device's own font: the title, the map's name and the
// message stacked inside the panel's rim, none touching the next.
TEST_F(UnlockTest, ItsTextsFitThePanelInEveryLanguage) {
    loadLevelSheets();
    for (const char* language : {"en", "zh", "fr", "ru", "ko", "ja"}) {
        ASSERT_TRUE(engine::DeviceLanguage::setOverride(language));
        // The text manager is rebuilt after the override, because the language is picked up when a
        // new instance is made.
        ZkTextManager::releaseInstance();
        ZkTextManager* texts = ZkTextManager::getInstance();
        for (int map = 1; map < 4; ++map) {
            SCOPED_TRACE(testing::Message() << language << ", map " << map);
            // Makes the map under test the furthest open one: for map 2 the progress reads 0, 0,
            // -1, and the panel is expected to name map 2.
            for (int open = 1; open < 4; ++open) {
                data()->mapProgress[static_cast<std::size_t>(open)] = open <= map ? 0 : -1;
            }
            Unlock* panel = Unlock::create(nullptr);
            ASSERT_NE(panel, nullptr);
            // The board is the picture that carries the texts; the halo behind it has none.
            const engine::Node* board = nullptr;
            for (engine::Node* child : panel->getChildren()) {
                if (dynamic_cast<engine::Sprite*>(child) != nullptr &&
                    !child->getChildren().empty()) {
                    board = child;
                }
            }
            ASSERT_NE(board, nullptr);
            const float width = board->getContentSize().width;
            const engine::Label* column[] = {
                labelShowing(board, texts->getStringByName("str_congratulation")),
                labelShowing(board, texts->getStringByName("str_map_name_" + std::to_string(map))),
                labelShowing(board, texts->getStringByName("unlock_map"))};
            const float height = board->getContentSize().height;
            // The gilt rim takes 14 points of each side.
            constexpr float RIM = 14.0f;
            constexpr float GAP = 4.0f;
            std::vector<engine::Rect> inks;
            for (const engine::Label* label : column) {
                ASSERT_NE(label, nullptr);
                const engine::Rect box = label->getBoundingBox();
                const engine::Rect ink = testsupport::inkOf(label);
                // The ink is measured from the label's own corner, so the box's corner is added to
                // get board coordinates: ink starting 3 points into a box at x 40 lies at 43.
                inks.emplace_back(box.getMinX() + ink.getMinX(), box.getMinY() + ink.getMinY(),
                                  ink.size.width, ink.size.height);
                EXPECT_GE(inks.back().getMinX(), RIM) << label->getString();
                EXPECT_LE(inks.back().getMaxX(), width - RIM) << label->getString();
            }
            // Title, name and message from the top down, inside the rim, with room between.
            EXPECT_LE(inks[0].getMaxY(), height - RIM) << column[0]->getString();
            // Y grows upwards, so the upper text's lowest ink must clear the lower text's highest:
            // a name reaching 100 needs a title starting at 104 or more.
            EXPECT_GE(inks[0].getMinY(), inks[1].getMaxY() + GAP) << column[1]->getString();
            EXPECT_GE(inks[1].getMinY(), inks[2].getMaxY() + GAP) << column[2]->getString();
            EXPECT_GE(inks[2].getMinY(), RIM) << column[2]->getString();
        }
    }
    engine::DeviceLanguage::clearOverride();
    ZkTextManager::releaseInstance();
}

} // namespace
