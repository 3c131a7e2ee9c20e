/*
 * The mode selection screen is run as a real scene, and its buttons, ornaments and captions are
 * checked along with where each way out leads. Most tests show the scene, find nodes by the sprite
 * frame they display, and then compare layout values or send taps and key presses. A choice writes
 * the mode to the shared GameData at once, while the scene change shows only after a frame has
 * been stepped. Captions take their text when the layer is created, so language tables must be in
 * place before that.
 */
#include "game/app/GameModelLayer.h"

#include "ScreenTestFixture.h"
#include "support/FirstChildOf.h"
#include "support/ShowsFrame.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "game/app/GameModelScene.h"
#include "game/app/MapScene.h"
#include "game/app/MenuScene.h"
#include "game/data/GameData.h"
#include "game/ui/Flash.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using testsupport::firstChildOf;
using testsupport::showsFrame;

constexpr float WIDTH = 1136.0f;
constexpr float HEIGHT = 640.0f;
// The fraction is 350/768, which puts the buttons at about 291.67 in a window 640 high.
constexpr float BUTTON_Y = 0.45572916f * HEIGHT;

// Layers returned by the helpers belong to the running scene and are replaced when another scene
// runs.
class GameModelLayerTest : public screentest::ScreenTestFixture {
protected:
    // The result is null when the scene has no such layer, so callers assert on it before use.
    GameModelLayer* showModes() {
        GameModelScene* modes = GameModelScene::create();
        engine.runScene(modes);
        return firstChildOf<GameModelLayer>(modes);
    }

    // The menu item showing `frame`.
    static engine::MenuItemSprite* button(GameModelLayer* layer, const char* frame) {
        // Only the normal image is compared, so a button is found by its unpressed look. No match
        // gives null.
        for (engine::Node* child : layer->getModeMenu()->getChildren()) {
            auto* item = dynamic_cast<engine::MenuItemSprite*>(child);
            if (item && showsFrame(item->getNormalImage(), frame)) {
                return item;
            }
        }
        return nullptr;
    }
};

TEST_F(GameModelLayerTest, EachModeButtonStoresItsModeAndLeadsToTheMapsOnce) {
    // The mode as the game state keeps it: 0 alone, 1 sharing a purse, 2 in contest.
    const struct {
        const char* frame;
        // The outer fractions are 202/1024 and 822/1024, equally far from the middle, which gives
        // about 224.1 and 911.9 here.
        float x;
        int mode;
    } modes[] = {
        {"btn_single_mode_nor.png", 0.197265625f * WIDTH, 0},
        {"btn_double_mode_nor.png", 0.5f * WIDTH, 1},
        {"btn_battle_mode_nor.png", 0.802734375f * WIDTH, 2},
    };
    for (const auto& m : modes) {
        // -1 is none of the three modes, so a value left by the previous pass cannot be taken for
        // a new choice.
        GameData::getInstance()->gameMode = -1;
        GameModelLayer* layer = showModes();
        ASSERT_NE(layer, nullptr);
        engine::MenuItemSprite* chosen = button(layer, m.frame);
        ASSERT_NE(chosen, nullptr) << m.frame;
        EXPECT_EQ(chosen->getPosition(), engine::Vec2(m.x, BUTTON_Y)) << m.frame;
        int stars = 0;
        for (engine::Node* child : chosen->getChildren()) {
            stars += dynamic_cast<Flash*>(child) != nullptr ? 1 : 0;
        }
        EXPECT_EQ(stars, 8) << m.frame;

        // A second finger on another mode, or the back key, in the same frame changes nothing.
        engine.audio().clear();
        // No frame is stepped between these inputs, so the screen is still up for all of them. The
        // first tap has to lock it, or a later one would overwrite the mode or play a second
        // sound.
        engine.tapOn(chosen);
        for (const auto& other : modes) {
            engine.tapOn(button(layer, other.frame));
        }
        engine.pressBack();
        EXPECT_EQ(GameData::getInstance()->gameMode, m.mode) << m.frame;
        EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{"sounds/button.wav"});
        // The scene change takes effect with the next frame.
        engine.stepFrames(1);
        EXPECT_NE(dynamic_cast<MapScene*>(testsupport::runningScene()), nullptr) << m.frame;
        // A stack of one shows that the screen was replaced, not left waiting beneath the map.
        EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
    }
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

TEST_F(GameModelLayerTest, BackAndTheBackKeyLeadToTheMainMenuKeepingTheMode) {
    // The exit view is counted from the start, so the zero below shows that the back key did not
    // ask to leave the game from here.
    java.count("showExitView");
    const struct {
        const char* name;
        bool byKey;
    } ways[] = {{"back button", false}, {"back key", true}};
    for (const auto& way : ways) {
        GameData::getInstance()->gameMode = GAME_MODE_DOUBLE_PK;
        GameModelLayer* layer = showModes();
        ASSERT_NE(layer, nullptr);
        engine::MenuItemSprite* back = button(layer, "btn_back_normal.png");
        ASSERT_NE(back, nullptr);
        const engine::Size size = back->getContentSize();
        // The place follows from the button's own size: three quarters of its width from the left
        // and three quarters of its height below the top.
        EXPECT_EQ(back->getPosition(),
                  engine::Vec2(0.75f * size.width, HEIGHT - 0.75f * size.height));
        engine.audio().clear();
        if (way.byKey) {
            // Leaving is tried twice within one frame, and the single sound expected below shows
            // that the second try is ignored.
            engine.pressBack();
            engine.pressBack();
        } else {
            engine.tapOn(back);
            engine.tapOn(back);
        }
        engine.stepFrames(1);
        EXPECT_NE(dynamic_cast<MenuScene*>(testsupport::runningScene()), nullptr) << way.name;
        EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u) << way.name;
        EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{"sounds/button.wav"})
            << way.name;
        EXPECT_EQ(GameData::getInstance()->gameMode, GAME_MODE_DOUBLE_PK) << way.name;
        EXPECT_EQ(java.calls("showExitView"), 0) << way.name;
        // The menu's sheet is loaded again and stays so after the mode screen is gone.
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(
            "res/menu_scene.plist"));
    }
}

TEST_F(GameModelLayerTest, AnOrnamentHangsOnEachCornerOverTheBackground) {
    GameModelLayer* layer = showModes();
    ASSERT_NE(layer, nullptr);
    const struct {
        const char* frame;
        // One pair serves as both anchor and window fraction: {1, 0} means anchored at its lower
        // right and placed at (1136, 0), so the piece fits into that corner.
        engine::Vec2 corner;
        std::size_t stars;
    } corners[] = {
        {"border_left_up.png", {0.0f, 1.0f}, 1},
        {"border_left_down.png", {0.0f, 0.0f}, 2},
        {"border_right_down.png", {1.0f, 0.0f}, 2},
        {"border_right_up.png", {1.0f, 1.0f}, 2},
    };
    for (const auto& c : corners) {
        engine::Sprite* piece = nullptr;
        for (engine::Node* child : layer->getChildren()) {
            // The last child showing the frame is kept, and earlier finds survive children that do
            // not match.
            piece = showsFrame(child, c.frame) ? dynamic_cast<engine::Sprite*>(child) : piece;
        }
        ASSERT_NE(piece, nullptr) << c.frame;
        EXPECT_EQ(piece->getAnchorPoint(), c.corner) << c.frame;
        EXPECT_EQ(piece->getPosition(), engine::Vec2(c.corner.x * WIDTH, c.corner.y * HEIGHT))
            << c.frame;
        EXPECT_EQ(piece->getLocalZOrder(), 1) << c.frame;
        std::size_t stars = 0;
        for (engine::Node* child : piece->getChildren()) {
            stars += dynamic_cast<Flash*>(child) != nullptr ? 1 : 0;
        }
        EXPECT_EQ(stars, c.stars) << c.frame;
    }
}

TEST_F(GameModelLayerTest, CaptionPlatesSitAboveTheirButtons) {
    GameModelLayer* layer = showModes();
    ASSERT_NE(layer, nullptr);
    // Buttons 364 x 501, plate 240 x 110: the plate's bottom edge at y + 167 + 55.
    std::vector<engine::Sprite*> plates;
    for (engine::Node* child : layer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && showsFrame(sprite, "mode_bg.png")) {
            plates.push_back(sprite);
        }
    }
    // The count is checked first because the lines below read plate 0, the one for the single
    // mode.
    ASSERT_EQ(plates.size(), 3u);
    EXPECT_EQ(plates[0]->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    // In numbers this is 291.67 + 167 + 55, about 513.67; the tolerance absorbs float rounding.
    EXPECT_NEAR(plates[0]->getPositionY(), BUTTON_Y + 501.0f / 3 + 55.0f, 0.001f);
    EXPECT_FLOAT_EQ(plates[0]->getPositionX(), 0.197265625f * WIDTH);
    auto* caption = firstChildOf<engine::Label>(plates[0]);
    ASSERT_NE(caption, nullptr);
    // The text is compared with the text manager's, so the test does not depend on the language;
    // the check for an empty string rules out two missing texts agreeing.
    EXPECT_EQ(caption->getString(),
              ZkTextManager::getInstance()->getStringByName("str_single_mode"));
    EXPECT_FALSE(caption->getString().empty());
    EXPECT_EQ(caption->getPosition(), engine::Vec2(0.52f * 240.0f, 0.52f * 110.0f));
    EXPECT_FLOAT_EQ(caption->getSystemFontSize(), 34.0f);
    EXPECT_EQ(caption->getTextColor(), engine::Color4B(83, 46, 22, 255));
    EXPECT_EQ(caption->getOutlineSize(), 4);
    EXPECT_EQ(caption->getOutlineColor(), engine::Color4B(241, 175, 93, 255));
}

TEST_F(GameModelLayerTest, ACaptionLongerThanThePlatesFaceShrinksToIt) {
    ASSERT_NE(showModes(), nullptr);
    // The tables are replaced and the language chosen before the new layer is created, because a
    // layer already built keeps its captions.
    hidePackTables();
    writeTable(ENGLISH_TABLE, {{"str_single_mode", "Solo"},
                               {"str_double_mode", "Coopération"},
                               {"str_battle_mode", "Two players in a contest"}});
    useLanguage("en");
    GameModelLayer* layer = GameModelLayer::create();
    ASSERT_NE(layer, nullptr);
    // The plate is 240 wide; its face, between the folds, 180.
    const bool shrinks[] = {false, true, true};
    std::size_t plate = 0;
    for (engine::Node* child : layer->getChildren()) {
        if (!showsFrame(child, "mode_bg.png")) {
            continue;
        }
        // This guards the shrinks array against a fourth plate.
        ASSERT_LT(plate, 3u);
        auto* caption = firstChildOf<engine::Label>(child);
        ASSERT_NE(caption, nullptr);
        // Content size ignores the label's scale, so the width as drawn is the product; 0.01
        // allows for rounding.
        EXPECT_LE(caption->getContentSize().width * caption->getScale(), 180.0f + 0.01f)
            << caption->getString();
        EXPECT_EQ(caption->getScale() < 1.0f, shrinks[plate]) << caption->getString();
        ++plate;
    }
    // Without this count, a layer showing no plates would pass, as the loop would check nothing.
    EXPECT_EQ(plate, 3u);
}

} // namespace

namespace {

TEST_F(GameModelLayerTest, TheScreenIsWrittenAsAScreenshot) {
    ASSERT_NE(showModes(), nullptr);
    // One second is played first, so the picture shows the screen after its opening moments.
    engine.step(1.0f);
    engine.screenshotNamed("Mode_selection.png");
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

} // namespace
