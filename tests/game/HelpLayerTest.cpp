/*
 * Checks the help dialog: what its panel holds and where, how it closes, what the reset item does,
 * and that its texts stay apart in six languages. Tests that compare wording write their own text
 * table or ask ZkTextManager, choosing the language before the dialog is opened, since the labels
 * take their text then. Labels are found by the text they show and buttons by their class. Closing
 * takes ZOOM_SECONDS, during which the dialog is still in the scene but its back button is spent.
 */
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
    // The label under parent (its children searched too) that shows text.
    static engine::Label* labelShowing(engine::Node* parent, const std::string& text) {
        // Searches depth first: a child is compared before its own children, and the whole text
        // must match. Gives null when nothing matches, so a changed wording shows up as a missing
        // label.
        for (engine::Node* child : parent->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label != nullptr && label->getString() == text) {
                return label;
            }
            if (engine::Label* found = labelShowing(child, text)) {
                return found;
            }
        }
        return nullptr;
    }

    // Finds a button by class alone, which works because the back button is a MenuItemSprite and
    // the reset item a MenuItemLabel. A second item of either class could make this return the
    // wrong one.
    template <class Item> static Item* item(HelpLayer* help) {
        return testsupport::firstChildOf<Item>(help->getPanelMenu());
    }
};

TEST_F(HelpLayerTest, ThePanelHoldsTheTextTheBackButtonAndTheResetItem) {
    hidePackTables();
    // The backslash in the table entry stands for a line break: the label is looked up below with
    // a newline in its place.
    writeTable(ENGLISH_TABLE,
               {{"help_str", "Catch gold.\\Avoid stones."}, {"str_reset_help", "Tutorial again"}});
    useLanguage("en");
    HelpLayer* help = openHelp();
    engine::Sprite* panel = help->getPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(568.0f, 320.0f));
    const engine::Size size = panel->getContentSize();

    engine::Label* text = labelShowing(panel, "Catch gold.\nAvoid stones.");
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->getSystemFontSize(), 32.0f);
    EXPECT_FLOAT_EQ(text->getDrawnFontSize(), 32.0f);
    EXPECT_EQ(text->getTextColor(), engine::Color4B(108, 249, 253, 255));
    EXPECT_EQ(text->getOutlineSize(), 0);
    EXPECT_EQ(text->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
    EXPECT_FLOAT_EQ(text->getDimensions().width, 0.8f * size.width);
    EXPECT_FLOAT_EQ(text->getPositionX(), 0.5f * size.width);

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
    // Keeps the dialog alive past its removal from the scene, so that its parent can still be read
    // at the end; release() below balances it.
    help->retain();
    auto* back = item<engine::MenuItemSprite>(help);
    ASSERT_NE(back, nullptr);
    engine.audio().clear();
    engine.tapOn(back);
    engine.stepFrames(2);
    engine.tapOn(back);
    // The second tap falls two frames into the closing, when the dialog is still in the scene. The
    // button must already be spent, or a second click would be heard.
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
    // True because a dialog was open to close. This way of closing makes no click itself, so any
    // sound recorded below would come from the tap on the closing dialog.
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
    // Switched off first, so that finding it on after the tap proves that the reset item set it.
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
    // 1.1 seconds have passed. The scene is searched instead of the saved pointer, so the check
    // does not depend on the hint still being alive.
    EXPECT_EQ(testsupport::firstChildOf<Hint>(scene), nullptr);
    EXPECT_TRUE(help->isBackEnabled());
}

// The line of keys sits on the panel itself, inside its gilt frame (whose inner line runs at
// 0.965 of the panel), above the help text, which in turn stays above the reset item and the
// back button: nothing covers anything, and the line zooms in with the panel.
TEST_F(HelpLayerTest, TheKeysLineSitsInsideThePanelClearOfTheOtherTexts) {
    for (const std::string language : {"en", "fr", "ja", "ko", "ru", "zh"}) {
        useLanguage(language);
        // A new menu for each language, so that the dialog and its labels are built from the table
        // just chosen.
        showMenu(0.1f);
        HelpLayer* help = openHelp();
        engine::Sprite* panel = help->getPanel();
        ASSERT_NE(panel, nullptr);
        const engine::Size size = panel->getContentSize();
        const std::string keysText =
            ZkTextManager::getInstance()->getStringByName(HelpLayer::KEYS_TEXT);
        engine::Label* keys = labelShowing(panel, keysText);
        engine::Label* text =
            labelShowing(panel, ZkTextManager::getInstance()->getStringByName("help_str"));
        auto* reset = item<engine::MenuItemLabel>(help);
        auto* back = item<engine::MenuItemSprite>(help);
        ASSERT_TRUE(keys != nullptr && text != nullptr && reset != nullptr && back != nullptr)
            << language;
        const engine::Rect keysBox = keys->getBoundingBox();
        // The margins mirror each other, 0.035 on the left and 1 - 0.965 on the right. Heights
        // grow upwards, so a text lies below the keys line when its top is at or under the line's
        // bottom.
        EXPECT_GE(keysBox.getMinX(), 0.035f * size.width) << language;
        EXPECT_LE(keysBox.getMaxX(), 0.965f * size.width) << language;
        EXPECT_LE(keysBox.getMaxY(), 0.965f * size.height) << language;
        EXPECT_LE(text->getBoundingBox().getMaxY(), keysBox.getMinY()) << language;
        EXPECT_GE(text->getBoundingBox().getMinY(), reset->getBoundingBox().getMaxY()) << language;
        EXPECT_GE(text->getBoundingBox().getMinY(), back->getBoundingBox().getMaxY()) << language;
        EXPECT_LE(reset->getBoundingBox().getMaxX(), 0.965f * size.width) << language;
        // Still legible.
        EXPECT_GE(keys->getDrawnFontSize(), 12.0f) << language;
        // A text shrunk far enough would pass the box checks above, so the drawn size has a lower
        // limit too: 26 for the help text, which asks for 32, and 12 for the keys line.
        EXPECT_GE(text->getDrawnFontSize(), 26.0f) << language;
        if (language == "en") {
            engine.screenshotNamed("desktop-help-keys.png");
        }
        engine.runScene(engine::Scene::create());
    }
}

// The panel, and the keys line with it, grows from nothing while it zooms in.
TEST_F(HelpLayerTest, TheKeysLineZoomsInWithThePanel) {
    useLanguage("en");
    showMenu(0.1f);
    HelpLayer* help = HelpLayer::create();
    ZkExitableLayer::openOnRunningScene(help);
    engine::Label* keys = labelShowing(
        help->getPanel(), ZkTextManager::getInstance()->getStringByName(HelpLayer::KEYS_TEXT));
    ASSERT_NE(keys, nullptr);
    // Measures the line between its two ends in world coordinates, so the scale of the panel above
    // it counts. The content size alone would stay the same throughout the zoom.
    auto shownWidth = [keys] {
        const engine::Size size = keys->getContentSize();
        return keys->convertToWorldSpace(engine::Vec2(size.width, 0.0f)).x -
               keys->convertToWorldSpace(engine::Vec2::ZERO).x;
    };
    engine.step(0.05f);
    const float early = shownWidth();
    engine.step(ZkExitableLayer::ZOOM_SECONDS);
    EXPECT_LT(early, 0.5f * shownWidth());
}

} // namespace
