/*
 * Checks the helpers that build menu buttons: one with picture frames and a caption looked up by
 * key, and one made of text alone. Look and behaviour are tested apart: two tests read back fonts,
 * colours, outlines and positions, and one puts both kinds into a menu and taps them. Captions
 * come from a small language table written during set-up, so the expected text does not depend on
 * the game's own tables.
 */
#include "game/ui/GameLogic.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/ui/ZkColors.h"
#include "support/ShowsFrame.h"

namespace {

using engine::Color4B;
using engine::Label;
using testsupport::showsFrame;
using uitest::UiTestFixture;

class GameLogicTest : public UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        writeTable(ENGLISH_TABLE, {{"menuscene_gamestart", "Start"}});
        useLanguage("en");
    }

    // Returns the button's label just when exactly one direct child is a label. None or several
    // give null, so a doubled caption fails the test as surely as a missing one.
    static Label* captionOf(engine::Node* button) {
        std::vector<Label*> labels;
        for (engine::Node* child : button->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child)) {
                labels.push_back(label);
            }
        }
        return labels.size() == 1 ? labels.front() : nullptr;
    }
};

TEST_F(GameLogicTest, NormalButtonHasTheFramesAndTheStandardCaption) {
    engine::MenuItemSprite* button = GameLogic::createNormalBtn("menuscene_gamestart");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(showsFrame(button->getNormalImage(), "btn_nor.png"));
    EXPECT_TRUE(showsFrame(button->getSelectedImage(), "btn_dow.png"));
    const engine::Size size = button->getNormalImage()->getContentSize();
    // The button must take the size of its normal picture, and the caption position below is
    // measured against that size.
    EXPECT_EQ(button->getContentSize(), size);

    Label* caption = captionOf(button);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Start");
    EXPECT_FLOAT_EQ(caption->getSystemFontSize(), 36.0f);
    EXPECT_EQ(caption->getTextColor(), Color4B(107, 245, 156, 255));
    EXPECT_EQ(caption->getOutlineSize(), 2);
    EXPECT_EQ(caption->getOutlineColor(), Color4B(146, 105, 62, 255));
    EXPECT_EQ(caption->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(caption->getPositionX(), size.width * 0.5f);
    // The caption sits slightly above the middle: on a picture 100 high its centre would be at 54.
    EXPECT_FLOAT_EQ(caption->getPositionY(), size.height * 0.54f);
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

TEST_F(GameLogicTest, ButtonsFireTheCallbackTheCallerSets) {
    engine::MenuItemSprite* framed = GameLogic::createNormalBtn("menuscene_gamestart");
    engine::MenuItemLabel* textOnly =
        GameLogic::createLabelBtn("Skip", 28.0f, ZkColors::CYAN, 1, ZkColors::DARK_RED);
    ASSERT_NE(framed, nullptr);
    ASSERT_NE(textOnly, nullptr);
    framed->setPosition(300.0f, 320.0f);
    textOnly->setPosition(800.0f, 320.0f);
    std::vector<engine::Ref*> pressed;
    // The casts give both pointers the same base type, which the braced list needs for its element
    // type to be deduced.
    for (engine::MenuItem* item :
         {static_cast<engine::MenuItem*>(framed), static_cast<engine::MenuItem*>(textOnly)}) {
        // The callbacks hold a reference to the local vector, so the taps must happen while this
        // test is still running.
        item->setCallback([&pressed](engine::Ref* sender) { pressed.push_back(sender); });
    }
    // The null pointer ends the variable argument list and has to stay last.
    engine::Menu* menu = engine::Menu::create(framed, textOnly, nullptr);
    // With the menu at the origin, the item positions match the screen points tapped below.
    menu->setPosition(0.0f, 0.0f);
    scene->addChild(menu);
    engine.stepFrames(1);

    engine.tap(300.0f, 320.0f);
    engine.tap(800.0f, 320.0f);
    // Comparing whole vectors checks that each button fired once, in tap order, and passed itself
    // as the sender.
    EXPECT_EQ(pressed, (std::vector<engine::Ref*>{framed, textOnly}));
}

TEST_F(GameLogicTest, LabelButtonCarriesTheGivenLook) {
    engine::MenuItemLabel* plain =
        GameLogic::createLabelBtn("Back", 24.0f, ZkColors::WHITE, 0, ZkColors::BROWN);
    ASSERT_NE(plain, nullptr);
    auto* label = dynamic_cast<Label*>(plain->getLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Back");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 24.0f);
    EXPECT_EQ(label->getTextColor(), ZkColors::WHITE);
    EXPECT_EQ(label->getOutlineSize(), 0);

    // The same text and colours with an outline of 3 instead of 0 show that the width comes from
    // the argument; the outline colour is checked here, where an outline exists.
    engine::MenuItemLabel* outlined =
        GameLogic::createLabelBtn("Back", 24.0f, ZkColors::WHITE, 3, ZkColors::BROWN);
    auto* outlinedLabel = dynamic_cast<Label*>(outlined->getLabel());
    ASSERT_NE(outlinedLabel, nullptr);
    EXPECT_EQ(outlinedLabel->getOutlineSize(), 3);
    EXPECT_EQ(outlinedLabel->getOutlineColor(), ZkColors::BROWN);
}

} // namespace
