/*
 * Tests the main menu's start and store buttons, the order of the menu's layers and what the back
 * key does. showMainLayer puts a menu scene on stage, steps past the slide and keeps the scene in
 * a field, where the tests look for dialogs by tag. Requests for the exit dialog go to the Java
 * side and are read as a call count. Scene changes happen on the next frame, so taps sent without
 * a step between them land in one frame and show that the first one wins.
 */
#include "game/app/MenuMainLayer.h"

#include "ScreenTestFixture.h"
#include "support/FirstChildOf.h"
#include "support/ShowsFrame.h"

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameModelScene.h"
#include "game/app/HelpLayer.h"
#include "game/app/MenuBottomLayer.h"
#include "game/app/MenuScene.h"
#include "game/app/MenuTopLayer.h"
#include "game/app/StoreScene.h"
#include "game/app/ZkExitableLayer.h"
#include "game/navigation/SceneNavigation.h"
#include "game/platform/FreeGoldLayer.h"
#include "game/ui/Flash.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Director;
using testsupport::showsFrame;

// The stage size; the button positions below are fractions of it.
constexpr float WIDTH = 1136.0f;
constexpr float HEIGHT = 640.0f;
// Shorter than the 2 seconds the bottom bar needs to rise, so tests that count on the risen bar
// step for longer.
constexpr float SLIDE_SECONDS = 1.0f;
constexpr float HELP_CLOSE_SECONDS = 0.5f;

class MenuMainLayerTest : public screentest::ScreenTestFixture {
protected:
    void SetUp() override {
        // The java member comes from the base fixture, so the base set-up runs before the counter
        // is registered. Counting starts afresh here, which lets exitDialogs be compared with
        // plain totals.
        ScreenTestFixture::SetUp();
        java.count("showExitView");
    }

    // A menu scene on stage with its buttons slid into place.
    MenuMainLayer* showMainLayer() {
        menu = showMenu(SLIDE_SECONDS);
        return testsupport::firstChildOf<MenuMainLayer>(menu);
    }

    int exitDialogs() { return java.calls("showExitView"); }

    // Not owned here: the scene belongs to the stage. Null until a test has shown a menu.
    MenuScene* menu = nullptr;
};

TEST_F(MenuMainLayerTest, TheButtonsSlideInFromTheRightAndSettleInPlace) {
    MenuMainLayer* layer = MenuMainLayer::create();
    ASSERT_NE(layer, nullptr);
    // Created but not yet on stage, the button menu waits 0.215 * 1136 = 244.24 to the right of
    // its place.
    EXPECT_FLOAT_EQ(layer->getButtonMenu()->getPositionX(), 0.215f * WIDTH);
    scene->addChild(layer);
    engine.step(0.1f);
    // The elastic ease overshoots the resting place before it settles.
    EXPECT_LT(layer->getButtonMenu()->getPositionX(), 0.0f);
    // Steps the rest of the second, after which no trace of the overshoot may be left.
    engine.step(SLIDE_SECONDS - 0.1f);
    EXPECT_EQ(layer->getButtonMenu()->getPosition(), engine::Vec2::ZERO);

    // The fractions put the start button at about (820.94, 333.33) and the store button at about
    // (887.5, 208.33).
    const struct {
        const char* name;
        engine::MenuItemSprite* button;
        engine::Vec2 at;
        // Each star's picture (type 0 shows star_0, type 2 star_1) and size.
        std::vector<std::pair<const char*, float>> twinkles;
    } buttons[] = {
        {"start",
         layer->getStartButton(),
         {0.72265625f * WIDTH, 0.5208333f * HEIGHT},
         {{"star_0.png", 1.5f}, {"star_1.png", 1.25f}}},
        {"store",
         layer->getStoreButton(),
         {0.78125f * WIDTH, 0.32552084f * HEIGHT},
         {{"star_0.png", 1.75f}, {"star_0.png", 1.0f}}},
    };
    for (const auto& b : buttons) {
        ASSERT_NE(b.button, nullptr) << b.name;
        // Screen positions match the table because the menu has come to rest at zero; during the
        // slide its offset would be added.
        EXPECT_NEAR(testsupport::onScreen(b.button).x, b.at.x, 0.01f) << b.name;
        EXPECT_NEAR(testsupport::onScreen(b.button).y, b.at.y, 0.01f) << b.name;
        EXPECT_FLOAT_EQ(b.button->getScale(), 0.85f) << b.name;
        std::vector<Flash*> stars;
        // Keeps the stars in child order, so stars[0] goes with the first twinkle of the table and
        // stars[1] with the second.
        for (engine::Node* child : b.button->getChildren()) {
            if (auto* star = dynamic_cast<Flash*>(child)) {
                stars.push_back(star);
            }
        }
        // Stops the test unless there are two stars, since both are indexed below.
        ASSERT_EQ(stars.size(), 2u) << b.name;
        const engine::Size size = b.button->getContentSize();
        // The stars' places are fractions of the button's own size and are the same on both
        // buttons; pictures and scales come from the table.
        EXPECT_EQ(stars[0]->getPosition(),
                  engine::Vec2(0.06462585f * size.width, 0.699187f * size.height));
        EXPECT_EQ(stars[1]->getPosition(),
                  engine::Vec2(0.9285714f * size.width, 0.6097561f * size.height));
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_TRUE(showsFrame(stars[k]->getStar(), b.twinkles[k].first)) << b.name << k;
            // The scale is read from the picture inside the star, not from the Flash node that
            // holds it.
            EXPECT_FLOAT_EQ(stars[k]->getStar()->getScale(), b.twinkles[k].second) << b.name;
        }
    }
    // No MenuScene is built in this test, so the menu music plays with the main layer alone on the
    // stage.
    EXPECT_EQ(engine.audio().lastMusic(), "sounds/menu_bg.mp3");
}

TEST_F(MenuMainLayerTest, TheMenuStacksItsLayersBackgroundFirstAndFreeGoldOnTop) {
    MenuScene* built = MenuScene::create();
    ASSERT_NE(built, nullptr);
    const auto& layers = built->getChildren();
    // An ASSERT, because at(0) to at(3) below need four entries.
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_NE(dynamic_cast<MenuMainLayer*>(layers.at(0)), nullptr);
    EXPECT_NE(dynamic_cast<MenuBottomLayer*>(layers.at(1)), nullptr);
    auto* top = dynamic_cast<MenuTopLayer*>(layers.at(2));
    ASSERT_NE(top, nullptr);
    EXPECT_NE(dynamic_cast<FreeGoldLayer*>(layers.at(3)), nullptr);
    ASSERT_EQ(top->getChildrenCount(), 1u);
    EXPECT_EQ(top->getTopMenu()->getChildrenCount(), 0u);
    EXPECT_EQ(top->getTopMenu()->getPosition(), engine::Vec2::ZERO);
}

// The exit count goes 1, 1, 1, 2: a press with no dialog asks for the exit dialog, a press with
// help open starts closing it, a press during the closing zoom adds nothing, and once help is gone
// a press asks again.
TEST_F(MenuMainLayerTest, TheBackKeyClosesTheOpenDialogOrElseAsksForTheExitDialog) {
    ASSERT_NE(showMainLayer(), nullptr);
    engine.pressBack();
    EXPECT_EQ(exitDialogs(), 1);

    HelpLayer* help = openHelp();
    engine.pressBack();
    EXPECT_EQ(exitDialogs(), 1);
    // A second press during the closing zoom closes the same dialog, nothing more.
    engine.pressBack();
    EXPECT_EQ(exitDialogs(), 1);
    // The dialog is still a child of the menu at this point; it leaves when the zoom is over.
    EXPECT_EQ(help->getParent(), menu);
    engine.step(HELP_CLOSE_SECONDS);
    EXPECT_EQ(menu->getChildByTag(testsupport::DIALOG_TAG), nullptr);
    engine.pressBack();
    EXPECT_EQ(exitDialogs(), 2);
}

TEST_F(MenuMainLayerTest, SomethingElseUnderTheDialogTagIsLeftAloneByTheBackKey) {
    ASSERT_NE(showMainLayer(), nullptr);
    engine::Node* notADialog = engine::Node::create();
    // Same z-order and tag as a real dialog, but a plain node. Its presence under the tag is
    // enough to hold back the exit dialog, though the back key does not close it.
    menu->addChild(notADialog, ZkExitableLayer::EXITABLE_DIALOG_Z_ORDER, testsupport::DIALOG_TAG);
    engine.pressBack();
    engine.step(HELP_CLOSE_SECONDS);
    EXPECT_EQ(notADialog->getParent(), menu);
    EXPECT_EQ(exitDialogs(), 0);
}

TEST_F(MenuMainLayerTest, StartLeadsToModeSelectionOnceEvenWhenTappedTwiceInAFrame) {
    MenuMainLayer* layer = showMainLayer();
    ASSERT_NE(layer, nullptr);
    engine.audio().clear();
    // No frame is stepped between these four inputs, so the later ones arrive while the first
    // tap's scene change is still pending.
    engine.tapOn(layer->getStartButton());
    engine.tapOn(layer->getStartButton());
    engine.tapOn(layer->getStoreButton());
    engine.pressBack();
    engine.stepFrames(1);
    EXPECT_NE(dynamic_cast<GameModelScene*>(testsupport::runningScene()), nullptr);
    // One scene on the stack: mode selection replaces the menu, unlike the store, which is pushed
    // on top of it.
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 1u);
    EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{"sounds/button.wav"});
    EXPECT_EQ(exitDialogs(), 0);
}

TEST_F(MenuMainLayerTest, HelpTappedAfterStartOrStoreInTheSameFrameOpensNothing) {
    // The help button's place on the risen bar.
    const engine::Vec2 help(240.0f, 71.5f);
    // The store has to come second: it is pushed, so the menu of that pass is still on the stack
    // for the checks after the loop.
    for (bool store : {false, true}) {
        // Two seconds rather than SLIDE_SECONDS, because the help button lies on the bar, which
        // needs that long to rise.
        menu = showMenu(2.0f);
        auto* layer = testsupport::firstChildOf<MenuMainLayer>(menu);
        ASSERT_NE(layer, nullptr);
        engine.audio().clear();
        engine.tapOn(store ? layer->getStoreButton() : layer->getStartButton());
        engine.tap(help.x, help.y);
        EXPECT_EQ(menu->getChildByTag(testsupport::DIALOG_TAG), nullptr) << store;
        EXPECT_EQ(engine.audio().effects(), std::vector<std::string>{"sounds/button.wav"});
        engine.stepFrames(1);
    }
    // The menu under the store shows no dialog when the store is left.
    SceneNavigation::pop();
    engine.stepFrames(1);
    EXPECT_EQ(testsupport::runningScene(), menu);
    EXPECT_EQ(menu->getChildByTag(testsupport::DIALOG_TAG), nullptr);
}

TEST_F(MenuMainLayerTest, TheStoreIsPushedOverTheMenuWhoseBackKeyRestsMeanwhile) {
    MenuMainLayer* layer = showMainLayer();
    ASSERT_NE(layer, nullptr);
    engine.tapOn(layer->getStoreButton());
    // Has no effect, as the store tap before it in the same frame has already been taken.
    engine.tapOn(layer->getStartButton());
    engine.stepFrames(1);
    auto* store = dynamic_cast<StoreScene*>(testsupport::runningScene());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getFromWhere(), FROM_MAIN_MENU);
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 2u);
    engine.pressBack();
    EXPECT_EQ(exitDialogs(), 0);

    // Leaves the store, whether or not its own back key already did.
    SceneNavigation::pop();
    engine.stepFrames(1);
    // The same scene object comes back, not a new one, and its back key answers again.
    EXPECT_EQ(testsupport::runningScene(), menu);
    engine.pressBack();
    EXPECT_EQ(exitDialogs(), 1);
}

} // namespace

namespace {

TEST_F(MenuMainLayerTest, TheMenuAndItsHelpDialogAreWrittenAsScreenshots) {
    // Set before the scene is built, so that the bar in the picture has its three optional
    // buttons.
    for (const char* method : {"isShowRateGameBtn", "isShowMoreGameBtn", "isShowAboutBtn"}) {
        java.answer(method, true);
    }
    ASSERT_NE(showMainLayer(), nullptr);
    // showMainLayer has stepped one second; the bottom bar needs two to finish its rise.
    engine.step(1.0f);
    engine.screenshotNamed("Menu_main.png");
    openHelp();
    engine.screenshotNamed("Menu_help.png");
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

} // namespace
