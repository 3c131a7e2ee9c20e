#include "game/app/HelpLayer.h"

#include "ScreenTestFixture.h"
#include "support/FirstChildOf.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/app/MenuScene.h"
#include "game/data/GameData.h"
#include "game/ui/Flash.h"
#include "game/ui/Hint.h"
#include "game/ui/ZkTextManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class HelpLayerTest : public screentest::ScreenTestFixture {
protected:
    template <class Item> static Item* item(HelpLayer* help) {
        return testsupport::firstChildOf<Item>(help->getPanelMenu());
    }
};

TEST_F(HelpLayerTest, ThePanelHoldsTheTextTheBackButtonAndTheResetItem) {
    hidePackTables();
    writeTable(ENGLISH_TABLE,
               {{"help_str", "Catch gold.\\Avoid stones."}, {"str_reset_help", "Tutorial again"}});
    useLanguage("en");
    HelpLayer* help = openHelp();
    engine::Sprite* panel = help->getPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(568.0f, 320.0f));
    const engine::Size size = panel->getContentSize();

    auto* text = testsupport::firstChildOf<engine::Label>(panel);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Catch gold.\nAvoid stones.");
    EXPECT_FLOAT_EQ(text->getSystemFontSize(), 32.0f);
    EXPECT_EQ(text->getTextColor(), engine::Color4B(108, 249, 253, 255));
    EXPECT_EQ(text->getOutlineSize(), 0);
    EXPECT_FLOAT_EQ(text->getDimensions().width, 0.8f * size.width);
    EXPECT_EQ(text->getPosition(), engine::Vec2(0.5f * size.width, 0.625f * size.height));

    auto* back = item<engine::MenuItemSprite>(help);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPosition(),
              engine::Vec2(0.5f * size.width, 0.48f * back->getContentSize().height));
    int stars = 0;
    for (engine::Node* child : back->getChildren()) {
        if (auto* star = dynamic_cast<Flash*>(child)) {
            ++stars;
            EXPECT_FLOAT_EQ(star->getStar()->getScale(), 1.0f);
        }
    }
    EXPECT_EQ(stars, 2);

    auto* reset = item<engine::MenuItemLabel>(help);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->getPosition(), engine::Vec2(0.8f * size.width, 0.3f * size.height));
    auto* caption = dynamic_cast<engine::Label*>(reset->getLabel());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Tutorial again");
    EXPECT_FLOAT_EQ(caption->getSystemFontSize(), 38.0f);
    EXPECT_EQ(caption->getOutlineSize(), 4);
}

TEST_F(HelpLayerTest, TappingBackTwiceClosesThePanelOnceWithOneClick) {
    HelpLayer* help = openHelp();
    help->retain();
    auto* back = item<engine::MenuItemSprite>(help);
    ASSERT_NE(back, nullptr);
    engine.audio().clear();
    engine.tapOn(back);
    engine.stepFrames(2);
    engine.tapOn(back);
    EXPECT_FALSE(help->isBackEnabled());
    EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{"sounds/button.wav"});
    EXPECT_EQ(help->getParent(), scene);
    engine.step(ZkExitableLayer::ZOOM_SECONDS);
    EXPECT_EQ(help->getParent(), nullptr);
    EXPECT_EQ(scene->getChildByTag(testsupport::DIALOG_TAG), nullptr);
    help->release();
}

TEST_F(HelpLayerTest, ClosingByTheBackKeySpendsTheBackButtonToo) {
    HelpLayer* help = openHelp();
    auto* back = item<engine::MenuItemSprite>(help);
    ASSERT_NE(back, nullptr);
    engine.audio().clear();
    EXPECT_TRUE(ZkExitableLayer::quitOpenDialog());
    engine.stepFrames(2);
    engine.tapOn(back);
    EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{});
}

TEST_F(HelpLayerTest, TheResetItemAsksForTheTutorialAgainSilently) {
    hidePackTables();
    writeTable(ENGLISH_TABLE, {{"str_reset_help", "Tutorial again"},
                               {"teach_reseted", "The tutorial will show again"}});
    useLanguage("en");
    GameData::getInstance()->showTeach = false;
    HelpLayer* help = openHelp();
    auto* reset = item<engine::MenuItemLabel>(help);
    ASSERT_NE(reset, nullptr);
    engine.audio().clear();
    engine.tapOn(reset);
    EXPECT_TRUE(GameData::getInstance()->showTeach);
    EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{});
    Hint* hint = Hint::getInstance();
    EXPECT_EQ(hint->hintLabel->getString(), "The tutorial will show again");
    EXPECT_EQ(hint->getPosition(), engine::Vec2(568.0f, 320.0f));
    EXPECT_EQ(hint->getParent(), scene);
    // Shown for one second.
    engine.step(0.9f);
    EXPECT_EQ(hint->getParent(), scene);
    engine.step(0.2f);
    EXPECT_EQ(testsupport::firstChildOf<Hint>(scene), nullptr);
    EXPECT_TRUE(help->isBackEnabled());
}

TEST_F(HelpLayerTest, TheKeysLineSitsBelowThePanel) {
    useLanguage("en");
    showMenu(0.1f);
    HelpLayer* help = openHelp();
    engine::Sprite* panel = help->getPanel();
    ASSERT_NE(panel, nullptr);
    std::string keysText = ZkTextManager::getInstance()->getStringByName(HelpLayer::KEYS_TEXT);
    std::replace(keysText.begin(), keysText.end(), '\\', '\n');
    engine::Label* keys = testsupport::firstChildOf<engine::Label>(help);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->getString(), keysText);
    const engine::Rect keysBox = keys->getBoundingBox();
    EXPECT_LE(keysBox.getMaxY(), panel->getBoundingBox().getMinY());
    EXPECT_GE(keysBox.getMinY(), 0.0f);
    EXPECT_GE(keysBox.getMinX(), 0.0f);
    EXPECT_LE(keysBox.getMaxX(), 1136.0f);
    engine.screenshotNamed("desktop-help-keys.png");
}

} // namespace
