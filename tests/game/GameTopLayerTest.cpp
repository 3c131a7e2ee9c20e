/*
 * Checks the strip above the field: its clock and time bar, the money and target labels, and the
 * gem box whose fourth gem opens the next map. Most tests run it inside a real level, others put
 * it alone on a bare stage with a recording host or none. Data reaches the strip in two steps: a
 * test writes to the game data, then calls dataChanged, and only then does the strip take up extra
 * time, money or gems. Loops let the old data or scene go, so that each pass starts afresh.
 */
#include "game/hud/GameTopLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "support/ShowsFrame.h"

#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/hud/ParticleBijo.h"
#include "game/maps/Unlock.h"

namespace {

using hudtest::HudFixture;

constexpr float kWidth = 1136.0f;

class GameTopLayerTest : public HudFixture {
protected:
    // How many of the map's gem slots show the coloured gem.
    int colouredGems() const {
        int shown = 0;
        // Looks through all children for each of the eight kinds, so the result does not depend on
        // the order of the slots. A gem the map has no slot for is not counted, even if the player
        // holds it.
        for (int kind = 151; kind <= 158; ++kind) {
            const std::string frame = "bijou_nor_" + std::to_string(kind) + ".png";
            for (engine::Node* child : top()->getBijouBox()->getChildren()) {
                shown += testsupport::showsFrame(child, frame.c_str()) ? 1 : 0;
            }
        }
        return shown;
    }

    static int unlockPanels() {
        int panels = 0;
        // The panel is hung on the running scene and not on the strip, so that is where it has to
        // be looked for.
        for (engine::Node* child : testsupport::runningScene()->getChildren()) {
            panels += dynamic_cast<Unlock*>(child) != nullptr ? 1 : 0;
        }
        return panels;
    }
};

TEST_F(GameTopLayerTest, EachMapsClockEndsTheRunAfterItsOwnSeconds) {
    const float seconds[] = {58.0f, 54.0f, 52.0f, 50.0f};
    for (unsigned int map = 0; map < 4; ++map) {
        SCOPED_TRACE(testing::Message() << "map " << map);
        // The data outlives a scene. Without this, progress and extra time from one map would
        // carry over to the next.
        GameData::releaseInstance();
        data()->showTeach = false;
        enterScene(map, 0);
        testsupport::playStartPanel(engine);
        ASSERT_TRUE(scene->checkIsGameStart());
        // The start panel's spare frames have run on the clock.
        const float left = top()->getRemainingSeconds();
        EXPECT_LE(left, seconds[map]);
        EXPECT_GT(left, seconds[map] - 0.2f);
        EXPECT_NEAR(top()->getTimeBar()->getPercentage(), 100.0f * left / seconds[map], 0.5f);
        // The clock is stepped to 0.1 s before its end and then to 0.1 s past it, which pins the
        // end down without asking for an exact frame.
        engine.step(left - 0.1f);
        EXPECT_FALSE(scene->isGameOver()) << "ended early";
        EXPECT_EQ(openPanel(), nullptr);
        engine.step(0.2f);
        EXPECT_TRUE(scene->isGameOver());
        EXPECT_NE(panelOf<GameoverLayer>(), nullptr);
        GameScene::releaseInstance();
        engine.runScene(engine::Scene::create());
    }
}

TEST_F(GameTopLayerTest, ExtraTimeIsAddedToWhatIsLeftOfTheClock) {
    struct ExtraCase {
        unsigned int map;
        float barPercent;
        unsigned int extra;
        float remaining;
        float startPercent;
        float shownPercent;
    };
    // Half of a 58 s map left with 10 s pending: 39 s from trunc(39 / 58 * 100) = 67 %. A full
    // 50 s clock with 5 s more starts at 110 %, which the bar shows as full.
    const ExtraCase cases[] = {{0, 50.0f, 10, 39.0f, 67.0f, 67.0f},
                               {3, 100.0f, 5, 55.0f, 110.0f, 100.0f}};
    for (const ExtraCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map);
        loadLevelSheets();
        // Counts the calls for the end of the run, so the strip can be tested on a bare stage
        // without a GameScene behind it.
        hudtest::RecordingHost host;
        data()->currentMap = ZkEncryptData(c.map);
        GameTopLayer* strip = GameTopLayer::create(&host);
        ASSERT_NE(strip, nullptr);
        engine::Scene* stage = engine::Scene::create();
        stage->addChild(strip);
        engine.runScene(stage);
        // The bar is where the time left is taken from: half of 58 s is 29 s, and the 10 s pending
        // make 39.
        strip->getTimeBar()->setPercentage(c.barPercent);
        data()->extraTime = ZkEncryptData(c.extra);
        data()->dataChanged();
        // Extra time is used up when it is taken in; otherwise the next dataChanged, for money or
        // a gem, would add it again.
        EXPECT_EQ(data()->extraTime.getValue(), 0u);
        EXPECT_NEAR(strip->getRemainingSeconds(), c.remaining, 0.001f);
        // Percent lost in a second. In the first case 67 / 39 is about 1.72, so the bar shows
        // about 65.3 after one second. In the second 110 / 55 is 2, and the 108 left is still
        // shown as 100.
        const float rate = c.startPercent / c.remaining;
        engine.step(1.0f);
        EXPECT_NEAR(strip->getTimeBar()->getPercentage(),
                    std::min(c.shownPercent, c.startPercent - rate), 0.1f);
        engine.step(c.remaining - 1.1f);
        EXPECT_EQ(host.gameOvers, 0);
        engine.step(0.2f);
        EXPECT_EQ(host.gameOvers, 1);
    }
}

TEST_F(GameTopLayerTest, TheClockPropAddsToTheRunningClock) {
    enterRunningScene(0);
    // Lets a good part of the clock go first, so that the five seconds have to be added to what is
    // left and not to a full clock.
    engine.step(12.0f);
    const float before = top()->getRemainingSeconds();
    data()->extraTime = ZkEncryptData(5u);
    data()->dataChanged();
    EXPECT_NEAR(top()->getRemainingSeconds(), before + 5.0f, 0.001f);
}

TEST_F(GameTopLayerTest, ASecondExtraTimeOnAFullBarIsNotLost) {
    enterRunningScene(0);
    const float before = top()->getRemainingSeconds();
    // Both uses come before any frame. If the time left were read from a bar that stops at 100 %,
    // the second use would start from a full clock again and only five of the ten seconds would
    // remain.
    for (int use = 0; use < 2; ++use) {
        data()->extraTime = ZkEncryptData(5u);
        data()->dataChanged();
    }
    EXPECT_NEAR(top()->getRemainingSeconds(), before + 10.0f, 0.001f);
    engine.stepFrames(1);
    EXPECT_FLOAT_EQ(top()->getTimeBar()->getPercentage(), 100.0f);
}

TEST_F(GameTopLayerTest, TheClockEndsTheRunInTheResultsPanelAndStopsWithThePause) {
    enterRunningScene(1);
    engine.step(20.0f);
    scene->gamePause();
    const float left = top()->getRemainingSeconds();
    // The clock has to stand still however long the pause lasts, and after the resume it goes on
    // from the very same value.
    engine.step(30.0f);
    EXPECT_FLOAT_EQ(top()->getRemainingSeconds(), left);
    scene->gameResume();
    engine.step(left - 0.1f);
    EXPECT_FALSE(scene->isGameOver());
    EXPECT_EQ(openPanel(), nullptr);
    engine.step(0.2f);
    EXPECT_TRUE(scene->isGameOver());
    EXPECT_NE(dynamic_cast<GameoverLayer*>(openPanel()), nullptr);
}

TEST_F(GameTopLayerTest, ResetLeavesTheBarFullAndIdle) {
    enterRunningScene();
    engine.step(10.0f);
    top()->resetLayer();
    // Longer than the 58 s of this map's whole clock, so one that was still running after the
    // reset would have ended the run.
    engine.step(70.0f);
    EXPECT_FALSE(scene->isGameOver());
    EXPECT_FLOAT_EQ(top()->getTimeBar()->getPercentage(), 100.0f);
}

TEST_F(GameTopLayerTest, LabelsAreFilledWhenTheStripEntersTheStage) {
    loadLevelSheets();
    data()->levelTarget = ZkEncryptData(650u);
    data()->runMoney[0] = ZkEncryptData(120u);
    GameTopLayer* strip = GameTopLayer::create(nullptr);
    ASSERT_NE(strip, nullptr);
    // The values are in the data already, but the labels stay empty until the strip enters the
    // stage. From then on dataChanged keeps them up to date.
    EXPECT_EQ(strip->getTargetLabel()->getString(), "");
    EXPECT_EQ(strip->getMoneyLabel()->getString(), "");
    engine::Scene* stage = engine::Scene::create();
    stage->addChild(strip);
    engine.runScene(stage);
    EXPECT_EQ(strip->getTargetLabel()->getString(), "650");
    EXPECT_EQ(strip->getMoneyLabel()->getString(), "120");
    data()->runMoney[0] = ZkEncryptData(300u);
    data()->dataChanged();
    EXPECT_EQ(strip->getMoneyLabel()->getString(), "300");
}

TEST_F(GameTopLayerTest, TheContestShowsTwoPursesAroundTheBarAndNoGems) {
    enterRunningScene(0, 0, GAME_MODE_DOUBLE_PK);
    data()->runMoney[0] = ZkEncryptData(40u);
    data()->runMoney[1] = ZkEncryptData(75u);
    // These are kinds 151, 154, 155 and 157, the four of map 0 that open map 1 in a single run. In
    // the contest they must do nothing: map 1 stays at -1 and the run goes on.
    data()->mapBijous[0] = {1u, 0u, 0u, 1u, 1u, 0u, 1u, 0u};
    data()->dataChanged();
    EXPECT_EQ(top()->getTargetLabel(), nullptr);
    EXPECT_EQ(top()->getBijouBox(), nullptr);
    EXPECT_EQ(top()->getMoneyLabel()->getString(), "40");
    EXPECT_EQ(top()->getMoneyLabel2()->getString(), "75");
    // The labels sit inside boxes, so it is the parents' positions that count: 142 and about
    // 1009.8, with the bar between them at 568.
    EXPECT_FLOAT_EQ(top()->getMoneyLabel()->getParent()->getPosition().x, kWidth / 8.0f);
    EXPECT_FLOAT_EQ(top()->getMoneyLabel2()->getParent()->getPosition().x, 8.0f * kWidth / 9.0f);
    EXPECT_FLOAT_EQ(top()->getTimeBar()->getParent()->getPosition().x, kWidth / 2.0f);
    EXPECT_EQ(data()->mapProgress[1], -1);
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
}

TEST_F(GameTopLayerTest, GemRanksFollowTheMapsRow) {
    // The column is the kind less 151, the value is the slot from 0 to 3, and -1 means that the
    // map has no such gem. On map 0, kind 154 is in column 3 and has slot 1.
    const int expected[4][8] = {
        {0, -1, -1, 1, 2, -1, 3, -1},
        {-1, 0, 1, -1, -1, 2, -1, 3},
        {0, 1, -1, -1, -1, 2, 3, -1},
        {-1, -1, 0, 1, 2, -1, -1, 3},
    };
    for (unsigned int map = 0; map < 4; ++map) {
        data()->currentMap = ZkEncryptData(map);
        for (int kind = 151; kind <= 158; ++kind) {
            EXPECT_EQ(GameTopLayer::getBijouRank(kind), expected[map][kind - 151])
                << "map " << map << " kind " << kind;
        }
    }
}

TEST_F(GameTopLayerTest, TheFourthGemOpensTheNextMapOnce) {
    struct GemCase {
        const char* name;
        unsigned int map;
        std::vector<int> kinds;
        bool nextOpen;
        int coloured;
        bool unlocks;
    };
    // The unlocking goes by the number of gems held. On map 1 kind 154 has no slot, so three are
    // coloured, yet it counts as the fourth and opens map 2. If the next map is open already, or
    // there is none, four gems change nothing but the slots.
    const GemCase cases[] = {
        {"map 0, its four", 0, {151, 154, 155, 157}, false, 4, true},
        {"map 0, three", 0, {151, 154, 155}, false, 3, false},
        {"map 0, next open", 0, {151, 154, 155, 157}, true, 4, false},
        {"map 1, three and a foreign one", 1, {152, 153, 156, 154}, false, 3, true},
        {"map 2, its four", 2, {151, 152, 156, 157}, false, 4, true},
        {"the last map", 3, {153, 154, 155, 158}, false, 4, false},
    };
    for (const GemCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::releaseInstance();
        data()->showTeach = false;
        // Opens every map up to the one played, so that the one after it is the only one in
        // question.
        for (unsigned int map = 1; map <= c.map; ++map) {
            data()->mapProgress[map] = 0;
        }
        if (c.nextOpen) {
            data()->mapProgress[c.map + 1] = 0;
        }
        enterRunningScene(c.map);
        // Drops the sounds of entering the level, so the count below sees only what the gems set
        // off.
        engine.audio().clear();
        for (int kind : c.kinds) {
            data()->mapBijous[c.map][static_cast<std::size_t>(kind - 151)] = ZkEncryptData(1u);
        }
        data()->dataChanged();
        EXPECT_EQ(colouredGems(), c.coloured);
        EXPECT_EQ(unlockPanels(), c.unlocks ? 1 : 0);
        EXPECT_EQ(scene->getGameState(), c.unlocks ? GAME_PAUSED : GAME_RUNNING);
        const auto effects = engine.audio().effects();
        EXPECT_EQ(std::count(effects.begin(), effects.end(), "sounds/bijio.wav"),
                  c.unlocks ? 1 : 0);
        if (c.map < 3) {
            EXPECT_EQ(data()->mapProgress[c.map + 1], c.unlocks || c.nextOpen ? 0 : -1);
        }
        if (c.unlocks) {
            Unlock* panel = testsupport::firstChildOf<Unlock>(testsupport::runningScene());
            EXPECT_EQ(panel->getLocalZOrder(), 128);
            int bursts = 0;
            for (engine::Node* child : top()->getBijouBox()->getChildren()) {
                bursts += dynamic_cast<ParticleBijo*>(child) != nullptr ? 1 : 0;
            }
            EXPECT_EQ(bursts, 4);
            // The four gems are still held, so a further change of data or a reset of the strip
            // could set off the unlocking again. There must still be one panel only.
            data()->dataChanged();
            top()->resetLayer();
            EXPECT_EQ(unlockPanels(), 1);
        }
        // The scene goes before the next pass replaces the game data, and the empty stage takes
        // the unlock panel away with it.
        GameScene::releaseInstance();
        engine.runScene(engine::Scene::create());
    }
}

} // namespace
