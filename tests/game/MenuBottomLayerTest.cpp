/*
 * Tests the menu's bottom button bar in a menu scene that runs on stepped time. What the Java side
 * answers about the optional buttons, and the stored music flag, are set before a bar is built,
 * because the bar takes its shape from them. showBar then builds the scene and steps until the
 * rise is over, after which fixed screen positions can be tapped. Results are read from the bar's
 * nodes, the audio log, the Java call counts and the game state.
 */
#include "game/app/MenuBottomLayer.h"

#include "ScreenTestFixture.h"
#include "support/FirstChildOf.h"
#include "support/ShowsFrame.h"

#include "engine/platform/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "game/app/HelpLayer.h"
#include "game/app/MenuScene.h"
#include "game/app/ZkExitableLayer.h"
#include "game/data/ZkDataChangeListener.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using testsupport::firstChildOf;
using testsupport::showsFrame;

// The help button's picture is 120 x 110: spacing 144, the music toggle at (96, 71.5).
constexpr float SPACING = 144.0f;
// Slot n to the right of the toggle lies at FIRST_X + n * SPACING, so the four possible buttons
// stand at x 240, 384, 528 and 672.
constexpr float FIRST_X = 96.0f;
constexpr float ROW_Y = 71.5f;
// Stepping this long brings the bar to rest at y 0; taps at ROW_Y count on that.
constexpr float RISE_SECONDS = 2.0f;

// Counts the game state's change notices.
class NoticeCounter : public engine::Ref, public ZkDataChangeListener {
public:
    void datachangeHandler() override { ++notices; }
    int notices = 0;
};

class MenuBottomLayerTest : public screentest::ScreenTestFixture {
protected:
    // A menu scene on stage with the bar risen into place.
    MenuBottomLayer* showBar() { return firstChildOf<MenuBottomLayer>(showMenu(RISE_SECONDS)); }

    // The frame each bar button shows, from left to right, with its x.
    static std::vector<std::pair<std::string, float>> buttonsAfterToggle(MenuBottomLayer* bar) {
        // An item that shows none of these pictures adds no entry, though its row position is
        // still checked.
        static const char* const frames[] = {"btn_help_nor.png", "btn_rate_nor.png",
                                             "btn_more_nor.png", "btn_team_info_nor.png"};
        // The entries keep the order of the menu's children and carry their x, so one comparison
        // covers which buttons are shown, their order and their places.
        std::vector<std::pair<std::string, float>> shown;
        for (engine::Node* child : bar->getBarMenu()->getChildren()) {
            auto* item = dynamic_cast<engine::MenuItemSprite*>(child);
            if (item == nullptr) {
                continue;
            }
            EXPECT_FLOAT_EQ(item->getPositionY(), ROW_Y);
            for (const char* frame : frames) {
                if (showsFrame(item->getNormalImage(), frame)) {
                    shown.emplace_back(frame, item->getPositionX());
                }
            }
        }
        return shown;
    }
};

TEST_F(MenuBottomLayerTest, ShownButtonsFollowTheMusicToggleWithoutGaps) {
    // A button's slot depends on how many shown buttons come before it, not on its kind: the
    // more-games button is at 96 + 2 * 144 = 384 without the rate button and at 528 with it.
    const struct {
        const char* name;
        bool rate;
        bool more;
        bool about;
        std::vector<std::pair<std::string, float>> expected;
    } cases[] = {
        {"nothing allowed", false, false, false, {{"btn_help_nor.png", FIRST_X + SPACING}}},
        {"only more games",
         false,
         true,
         false,
         {{"btn_help_nor.png", FIRST_X + SPACING}, {"btn_more_nor.png", FIRST_X + 2 * SPACING}}},
        {"rate and about",
         true,
         false,
         true,
         {{"btn_help_nor.png", FIRST_X + SPACING},
          {"btn_rate_nor.png", FIRST_X + 2 * SPACING},
          {"btn_team_info_nor.png", FIRST_X + 3 * SPACING}}},
        {"everything",
         true,
         true,
         true,
         {{"btn_help_nor.png", FIRST_X + SPACING},
          {"btn_rate_nor.png", FIRST_X + 2 * SPACING},
          {"btn_more_nor.png", FIRST_X + 3 * SPACING},
          {"btn_team_info_nor.png", FIRST_X + 4 * SPACING}}},
    };
    for (const auto& c : cases) {
        // Clears what the previous case registered. The three answers have to be set before
        // showBar, which builds the buttons from them.
        engine::JavaBridge::unregisterAllStaticMethods();
        java.answer("isShowRateGameBtn", c.rate);
        java.answer("isShowMoreGameBtn", c.more);
        java.answer("isShowAboutBtn", c.about);
        MenuBottomLayer* bar = showBar();
        ASSERT_NE(bar, nullptr) << c.name;
        EXPECT_EQ(bar->getBarMenu()->getPosition(), engine::Vec2::ZERO) << c.name;
        EXPECT_EQ(bar->getMusicToggle()->getPosition(), engine::Vec2(FIRST_X, ROW_Y)) << c.name;
        // Exact comparison of the floats works because 96 and the multiples of 144 are whole
        // numbers, which a float holds without rounding.
        EXPECT_EQ(buttonsAfterToggle(bar), c.expected) << c.name;
    }
    // Asked once after the loop, so it covers the pictures of the four bars built above.
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

TEST_F(MenuBottomLayerTest, TheBarRisesFromBelowAndItsButtonsCarryTheirCaptions) {
    MenuScene* menu = MenuScene::create();
    MenuBottomLayer* bar = firstChildOf<MenuBottomLayer>(menu);
    ASSERT_NE(bar, nullptr);
    // Before the scene runs, the bar waits two spacings down, at y -288, which puts its buttons
    // below the screen.
    EXPECT_EQ(bar->getBarMenu()->getPosition(), engine::Vec2(0.0f, -2 * SPACING));
    engine.runScene(menu);
    engine.step(RISE_SECONDS);
    EXPECT_EQ(bar->getBarMenu()->getPosition(), engine::Vec2::ZERO);

    // Child 1 of the bar's menu is the help button; the picture check below would fail on another
    // one.
    auto* help = dynamic_cast<engine::MenuItemSprite*>(bar->getBarMenu()->getChildren().at(1));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(showsFrame(help->getSelectedImage(), "btn_help_dow.png"));
    auto* soundOn = dynamic_cast<engine::MenuItemSprite*>(bar->getMusicToggle()->getSelectedItem());
    ASSERT_NE(soundOn, nullptr);
    EXPECT_TRUE(showsFrame(soundOn->getNormalImage(), "btn_music_on.png"));
    // Both captions hang directly on the item, so one loop can check a plain button and a state of
    // the toggle alike.
    for (const auto& [item, name] :
         {std::pair<engine::Node*, const char*>{help, "str_help"}, {soundOn, "str_sound_on"}}) {
        const std::string text = ZkTextManager::getInstance()->getStringByName(name);
        // An empty caption would equal an empty text, so the lookup itself has to be checked
        // first.
        EXPECT_FALSE(text.empty()) << name;
        auto* caption = firstChildOf<engine::Label>(item);
        ASSERT_NE(caption, nullptr) << text;
        EXPECT_EQ(caption->getString(), text);
        EXPECT_FLOAT_EQ(caption->getSystemFontSize(), 26.0f);
        EXPECT_EQ(caption->getTextColor(), engine::Color4B(246, 190, 74, 255));
        EXPECT_EQ(caption->getOutlineSize(), 2);
        EXPECT_EQ(caption->getOutlineColor(), engine::Color4B(48, 7, 4, 255));
        // The caption sits at the middle of the item's bottom edge: for the 120 wide help button
        // that is (60, 0).
        EXPECT_EQ(caption->getPosition(), engine::Vec2(item->getContentSize().width / 2, 0.0f));
    }

    // The help button opens the help dialog on the menu under the dialog tag, with its click.
    engine.audio().clear();
    engine.tap(FIRST_X + SPACING, ROW_Y);
    auto* dialog = dynamic_cast<HelpLayer*>(menu->getChildByTag(testsupport::DIALOG_TAG));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), 127);
    EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{"sounds/button2.wav"});
}

// Whether the tap clicks depends on the music flag as it stands before the switch. With the flag
// on, the tap clicks and then turns it off; with the flag off, the tap is silent and then turns it
// on.
TEST_F(MenuBottomLayerTest, TheMusicToggleClicksBeforeItSwitches) {
    const struct {
        const char* name;
        bool musicOnAtStart;
        unsigned int shownAtStart;
        bool clicks;
        bool musicOnAfter;
    } cases[] = {
        {"switching off still clicks", true, 0, true, false},
        {"switching on is silent", false, 1, false, true},
    };
    for (const auto& c : cases) {
        // Set before the scene is built, since the toggle's first state and the start of the music
        // both follow this flag.
        GameData::getInstance()->musicOn = c.musicOnAtStart;
        engine.audio().clear();
        MenuBottomLayer* bar = showBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getMusicToggle()->getSelectedIndex(), c.shownAtStart) << c.name;
        EXPECT_EQ(engine::Audio::getInstance()->isBackgroundMusicPlaying(), c.musicOnAtStart)
            << c.name;

        NoticeCounter counter;
        // The counter lives on the stack of this pass, so it has to be taken off the listeners
        // before the pass ends.
        GameData::getInstance()->addAListener(&counter);
        // Drops the sounds of the scene's start, so what is read below comes from the tap.
        engine.audio().clear();
        engine.tap(FIRST_X, ROW_Y);
        GameData::getInstance()->removeAListener(&counter);
        // One notice on registering, one for the switch.
        EXPECT_EQ(counter.notices, 2) << c.name;
        EXPECT_EQ(!engine.audio().effects().empty(), c.clicks) << c.name;
        if (c.clicks) {
            EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{"sounds/button2.wav"});
        }
        EXPECT_EQ(GameData::getInstance()->musicOn, c.musicOnAfter) << c.name;
        // State 0 of the toggle means music on, state 1 music off.
        EXPECT_EQ(bar->getMusicToggle()->getSelectedIndex(), c.musicOnAfter ? 0u : 1u) << c.name;
        EXPECT_EQ(engine::Audio::getInstance()->isBackgroundMusicPlaying(), c.musicOnAfter)
            << c.name;
        EXPECT_EQ(engine.audio().lastMusic(), c.musicOnAfter ? "sounds/menu_bg.mp3" : "") << c.name;
    }
}

TEST_F(MenuBottomLayerTest, TheOptionalButtonsCallTheJavaSide) {
    java.answer("isShowRateGameBtn", true);
    java.answer("isShowMoreGameBtn", true);
    java.answer("isShowAboutBtn", true);
    for (const char* method : {"rateGame", "showMoreGame", "showAbout"}) {
        java.count(method);
    }
    ASSERT_NE(showBar(), nullptr);
    // With the three buttons allowed, slots 2 to 4 hold rate, more games and about, at x 384, 528
    // and 672.
    engine.tap(FIRST_X + 2 * SPACING, ROW_Y);
    engine.tap(FIRST_X + 3 * SPACING, ROW_Y);
    engine.tap(FIRST_X + 4 * SPACING, ROW_Y);
    // One call for each name shows that no two slots share an action.
    EXPECT_EQ(java.allCalls(),
              (std::map<std::string, int>{{"rateGame", 1}, {"showMoreGame", 1}, {"showAbout", 1}}));
    EXPECT_EQ(engine.audio().effects(), std::vector<std::string>(3, "sounds/button2.wav"));
}

} // namespace
