/*
 * Walks the help tour that opens over a paused first run and checks its texts, its pointing hand
 * and what it shows beside the hand. A tap moves the tour one step on, and the tap on the last
 * step closes it and lets the run continue. The showTeach flag decides whether a tour is due;
 * opening one clears it, so tests that open several set it again before each run. The step table
 * holds the expected picture, while the texts come from the text manager for the language in use.
 */
#include "game/hud/GameHelpLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"

#include "engine/platform/DeviceLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/gameplay/Animal.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/Player.h"
#include "game/ui/ZkTextManager.h"
#include "support/ShowsFrame.h"

namespace {

using hudtest::HudFixture;

constexpr int TOUR_STEPS = 16;
// The tag under which the tests find the item or animal among the layer's children; a step that
// shows neither has no child with it.
constexpr int GOODS_TAG = 65347;

// The tour's steps: where the hand's corner points (shares of the window) and what stands
// beside it: nothing, an item's frame, or the first, second or third animal of the map.
enum Shown { NOTHING, ITEM, ANIMAL };
// The frame is set only for an item. The animal is a place from 0 to 2 within the map's own three
// and is read only for an animal step.
struct TourStep {
    float x;
    float y;
    Shown shown;
    const char* frame;
    int animal;
};
// The position in the table is the step number, which also picks the text. Step 9 puts the hand at
// x 568 and y 192 in the 1136 by 640 window.
const TourStep TOUR[TOUR_STEPS] = {
    {0.0390625f, 0.6119792f, NOTHING, nullptr, 0},
    {0.0390625f, 0.4557292f, NOTHING, nullptr, 0},
    {0.9472656f, 0.6119792f, NOTHING, nullptr, 0},
    {0.9472656f, 0.4557292f, NOTHING, nullptr, 0},
    {0.9472656f, 0.2994792f, NOTHING, nullptr, 0},
    {0.1123047f, 0.9466146f, NOTHING, nullptr, 0},
    {0.3125f, 0.9466146f, NOTHING, nullptr, 0},
    {0.6738281f, 0.9505208f, NOTHING, nullptr, 0},
    {0.8886719f, 0.9505208f, NOTHING, nullptr, 0},
    {0.5f, 0.3f, ITEM, "goods_1.png", 0},
    {0.5f, 0.3f, ITEM, "goods_8.png", 0},
    {0.5f, 0.3f, ITEM, "goods_2.png", 0},
    {0.5f, 0.3f, ANIMAL, nullptr, 0},
    {0.5f, 0.3f, ANIMAL, nullptr, 1},
    {0.5f, 0.3f, ANIMAL, nullptr, 2},
    {0.5f, 0.3f, NOTHING, nullptr, 0},
};

// Asks the manager on each call, so the text follows a change of language once the old instance is
// released. Step 3 reads "game_help_item_3".
std::string stepText(int step) {
    return ZkTextManager::getInstance()->getStringByName("game_help_item_" + std::to_string(step));
}

class GameHelpLayerTest : public HudFixture {
protected:
    // The tour is due on this run.
    void SetUp() override {
        HudFixture::SetUp();
        // Must be set before a test enters a scene, as the tour opens on the way into the run.
        data()->showTeach = true;
    }

    // Gives null when no tour is open, which is how the tests see that it has closed.
    GameHelpLayer* tour() const { return panelOf<GameHelpLayer>(); }
};

TEST_F(GameHelpLayerTest, TheFirstRunOpensTheTourOverThePausedRun) {
    enterRunningScene();
    GameHelpLayer* help = tour();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getLocalZOrder(), 4);
    EXPECT_FALSE(data()->showTeach);
    EXPECT_TRUE(scene->checkIsGameStart());
    EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
    EXPECT_EQ(help->getStep(), 0);
    EXPECT_EQ(help->getTextLabel()->getString(),
              ZkTextManager::getInstance()->getStringByName("game_help_item_0"));
    // The hand blinks: the picture is taken while it shows.
    for (int frame = 0; frame < 30 && !help->getHand()->isVisible(); ++frame) {
        engine.stepFrames(1);
    }
    engine.screenshotNamed("Tutorial_step0.png");

    // The clock does not run while the tour shows; sixteen touches end it and the run goes on.
    const float left = top()->getRemainingSeconds();
    // Step 0 is already showing, so touches 1 to 15 lead to steps 1 to 15 and the sixteenth, after
    // the loop, closes the tour.
    for (int touch = 1; touch < TOUR_STEPS; ++touch) {
        // Over the loop this adds up to 30 seconds, which would show clearly if the clock were
        // running.
        engine.step(2.0f);
        engine.tap(568.0f, 320.0f);
        ASSERT_EQ(tour(), help) << "closed after " << touch << " touches";
        EXPECT_EQ(help->getStep(), touch);
        EXPECT_EQ(help->getTextLabel()->getString(), stepText(touch));
    }
    EXPECT_FLOAT_EQ(top()->getRemainingSeconds(), left);
    // A touch that reached the play field would have fired the hook, so a hook still swinging
    // shows that none got through.
    EXPECT_EQ(scene->getMainLayer()->getPlayers().at(0)->getHooks().at(0)->getHookState(),
              HOOK_SWING)
        << "the tour takes the touches";
    engine.tap(568.0f, 320.0f);
    EXPECT_EQ(tour(), nullptr);
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
    engine.step(1.0f);
    // The second just stepped must come off the same value read during the tour, give or take 0.05
    // for frame rounding.
    EXPECT_NEAR(top()->getRemainingSeconds(), left - 1.0f, 0.05f);

    // Shown once: the next run has no tour.
    scene->gamePause();
    scene->restartGame();
    playStartPanel();
    EXPECT_EQ(tour(), nullptr);
}

// Every step says, under its text, that a tap or the Space key goes on, in the player's language.
TEST_F(GameHelpLayerTest, EveryStepSaysHowToGoOnInEachLanguage) {
    const struct {
        const char* language;
        const char* tap;
        const char* key;
    } cases[] = {
        {"en", "Tap", "Space"},   {"fr", "Touche", "Espace"},   {"ru", "Коснитесь", "Пробел"},
        {"ko", "탭", "스페이스"}, {"ja", "タップ", "スペース"}, {"zh", "点击", "空格"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(engine::DeviceLanguage::setOverride(c.language));
        // The manager is dropped after the override is set, so the next one is created with the
        // new language in force.
        ZkTextManager::releaseInstance();
        // The tour of the previous language cleared the flag.
        data()->showTeach = true;
        enterRunningScene();
        GameHelpLayer* help = tour();
        ASSERT_NE(help, nullptr);
        engine::Label* line = help->getContinueLabel();
        ASSERT_NE(line, nullptr);
        for (int s = 0; s < max_step; ++s) {
            ASSERT_EQ(tour(), help);
            EXPECT_TRUE(line->isVisible() && line->getParent() == help);
            const std::string text = line->getString();
            EXPECT_NE(text.find(c.tap), std::string::npos) << text;
            EXPECT_NE(text.find(c.key), std::string::npos) << text;
            // On screen and below the step's text.
            const engine::Rect box = line->getBoundingBox();
            EXPECT_GE(box.getMinX(), 0.0f);
            EXPECT_LE(box.getMaxX(), 1136.0f);
            // Heights grow upward, so the line lies below the text when its top edge is under the
            // text's bottom edge.
            EXPECT_LT(box.getMaxY(), help->getTextLabel()->getBoundingBox().getMinY());
            engine.tap(568.0f, 320.0f);
        }
        EXPECT_EQ(tour(), nullptr);
        GameScene::releaseInstance();
    }
    // The override and the manager outlive the test, so both are reset to keep the last language
    // out of later tests.
    engine::DeviceLanguage::clearOverride();
    ZkTextManager::releaseInstance();
}

TEST_F(GameHelpLayerTest, EachStepPointsAtItsControlAndShowsItsCatch) {
    // Two maps are enough to show that the animals depend on the map while the other steps stay
    // the same.
    for (unsigned int map : {0u, 2u}) {
        SCOPED_TRACE(testing::Message() << "map " << map);
        data()->showTeach = true;
        enterRunningScene(map);
        GameHelpLayer* help = tour();
        ASSERT_NE(help, nullptr);
        for (int s = 0; s < TOUR_STEPS; ++s) {
            SCOPED_TRACE(testing::Message() << "step " << s);
            ASSERT_EQ(tour(), help);
            const TourStep& step = TOUR[s];
            EXPECT_EQ(help->getTextLabel()->getString(), stepText(s));
            EXPECT_FLOAT_EQ(help->getHand()->getPosition().x, 1136.0f * step.x);
            EXPECT_FLOAT_EQ(help->getHand()->getPosition().y, 640.0f * step.y);
            engine::Node* goods = help->getChildByTag(GOODS_TAG);
            // The kinds are compared as numbers, so the order of Shown matters: 0 for nothing, 1
            // for an item, 2 for an animal.
            EXPECT_EQ(help->getGoodsKind(), static_cast<int>(step.shown));
            if (step.shown == NOTHING) {
                EXPECT_EQ(goods, nullptr);
            } else if (step.shown == ITEM) {
                EXPECT_TRUE(testsupport::showsFrame(goods, step.frame));
            } else {
                auto* animal = dynamic_cast<Animal*>(goods);
                ASSERT_NE(animal, nullptr);
                // Animals are numbered through the maps, three to each: map 2 with place 1 gives
                // 7.
                EXPECT_EQ(animal->index, 3 * static_cast<int>(map) + step.animal);
            }
            if (goods != nullptr) {
                // The same point as the hand's on these steps, half the width and three tenths of
                // the height.
                EXPECT_FLOAT_EQ(goods->getPosition().x, 568.0f);
                EXPECT_FLOAT_EQ(goods->getPosition().y, 192.0f);
            }
            // Tapped only after the checks, since the tap replaces what the step shows.
            engine.tap(568.0f, 320.0f);
        }
        EXPECT_EQ(tour(), nullptr);
        GameScene::releaseInstance();
        engine.runScene(engine::Scene::create());
    }
}

TEST_F(GameHelpLayerTest, TheContestNeverShowsTheTour) {
    enterRunningScene(0, 0, GAME_MODE_DOUBLE_PK);
    EXPECT_EQ(tour(), nullptr);
    // The flag stays set, so the contest does not use up the tour and a later run can still show
    // it.
    EXPECT_TRUE(data()->showTeach);
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
}

TEST_F(GameHelpLayerTest, TheResultsPanelShowsOverThePausedTourWithoutPausingTwice) {
    enterRunningScene();
    ASSERT_NE(tour(), nullptr);
    // The run is already paused by the tour here, and it must still be paused once the results are
    // up.
    scene->gameOver();
    EXPECT_NE(openPanel(), nullptr);
    EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
}

} // namespace
