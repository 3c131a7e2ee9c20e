/*
 * Plays the five prop buttons through taps and simulated time, and checks each outcome twice: on
 * the button itself and in the shared game data. The fixture brings the scene to a given point, a
 * tap spends one prop, and the data then carries the effect until time, a restart or the next
 * frames end it. Props take effect only once the run has started, so the tests choose between
 * entering the bare scene and entering a running one. Unless a test sets the counts itself, it
 * relies on a starting stock of 4 of each prop.
 */
#include "game/hud/PropButton.h"

#include <gtest/gtest.h>

#include "HudFixture.h"

#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/ValuableThing.h"
#include "support/ShowsFrame.h"

namespace {

using hudtest::HudFixture;

class PropButtonTest : public HudFixture {
protected:
    PropButton* prop(int index) const { return bottom()->getPropButton(index); }
    // Reads the stock from the game data and not from the label, so that a test can compare the
    // two.
    unsigned int count(int index) const {
        return data()->propCounts[static_cast<std::size_t>(index)].getValue();
    }

    Hook* firstHook() const { return scene->getMainLayer()->getPlayers().at(0)->getHooks().at(0); }
};

TEST_F(PropButtonTest, TheButtonsShowTheirPropsCountsAndPlaces) {
    // Set before the scene is entered, so the buttons come up with these counts: 0 for the empty
    // look and 12 for a label of two digits.
    data()->propCounts[2] = ZkEncryptData(0u);
    data()->propCounts[3] = ZkEncryptData(12u);
    enterRunningScene();
    // Power, clock and luck down the right edge; jewel and bomb at the left.
    const struct {
        const char* normalFrame;
        const char* disabledFrame;
        int tag;
        // Fractions of the 1136 by 640 screen. The y values lie 100 units apart: 0.29947916 * 640
        // is about 191.7 and 0.45572916 * 640 about 291.7.
        float x;
        float y;
    } props[] = {
        {"btn_prop_power_nor.png", "btn_prop_power_dis.png", 65329, 1.0f, 0.29947916f},
        {"btn_prop_clock_nor.png", "btn_prop_clock_dis.png", 65330, 1.0f, 0.45572916f},
        {"btn_prop_luck_nor.png", "btn_prop_luck_dis.png", 65331, 1.0f, 0.61197919f},
        {"btn_prop_jewel_nor.png", "btn_prop_jewel_dis.png", 65332, 0.06875f, 0.45572916f},
        {"btn_prop_bomb_nor.png", "btn_prop_bomb_dis.png", 65333, 0.06875f, 0.61197919f},
    };
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(testing::Message() << "prop " << index);
        const auto& info = props[index];
        PropButton* button = prop(index);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), info.tag);
        const float half = button->getContentSize().width / 2.0f;
        EXPECT_FLOAT_EQ(button->getPosition().x, info.x * 1136.0f - half);
        EXPECT_FLOAT_EQ(button->getPosition().y, info.y * 640.0f);
        EXPECT_EQ(button->getCountLabel()->getString(), std::to_string(count(index)));
        // The bomb waits for a hook holding something; an empty prop is greyed.
        const bool enabled = index != 4 && count(index) != 0u;
        // Both reasons for the disabled look occur here: index 2 has a stock of 0, and index 4 is
        // greyed in spite of its stock of 4.
        EXPECT_EQ(button->getIsDisabled(), !enabled);
        EXPECT_TRUE(testsupport::showsFrame(button->getButtonSprite(),
                                            enabled ? info.normalFrame : info.disabledFrame));
        EXPECT_TRUE(testsupport::showsFrame(
            button->getCountBadge(), enabled ? "prop_count_bg_nor.png" : "prop_count_bg_dis.png"));
    }
}

TEST_F(PropButtonTest, TimedPropsLastTheirPeriodOfUnpausedTime) {
    struct TimedCase {
        int index;
        float seconds;
    };
    const TimedCase cases[] = {{PropButton::PROP_POWER, 10.0f},
                               {PropButton::PROP_LUCK, 10.0f},
                               {PropButton::PROP_JEWEL, 15.0f}};
    // The three cases share one running scene, so each effect has to be over before the next prop
    // is tapped.
    enterRunningScene();
    for (const TimedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "prop " << c.index);
        // Runs right after the tap, shortly before the end and shortly after it, so the hook's
        // rate is compared both while raised and once restored.
        const auto inEffect = [this, &c] {
            switch (c.index) {
            case PropButton::PROP_POWER:
                // The stations hand the rate on to their hooks, on the way in and back.
                EXPECT_FLOAT_EQ(firstHook()->getPowerRate(), data()->powerRate);
                return data()->powerRate == 2.0f;
            case PropButton::PROP_LUCK:
                return data()->luckyOn;
            default:
                return data()->moneyRate == 2.0f;
            }
        };
        const unsigned int before = count(c.index);
        engine.tapOn(prop(c.index));
        EXPECT_EQ(count(c.index), before - 1);
        EXPECT_TRUE(prop(c.index)->getIsActive());
        EXPECT_TRUE(prop(c.index)->getActiveBar()->isVisible());
        EXPECT_TRUE(inEffect());
        engine.tapOn(prop(c.index));
        EXPECT_EQ(count(c.index), before - 1) << "an active prop ignores touches";

        // For a period of 10 seconds, 5 pass, then 10 more while paused, which must not count.
        // Another 4.8 make 9.8, with the effect still on, and the final 0.3 make 10.1, when it is
        // over.
        engine.step(c.seconds / 2.0f);
        scene->gamePause();
        EXPECT_TRUE(prop(c.index)->getIsPaused());
        engine.step(c.seconds);
        EXPECT_TRUE(prop(c.index)->getIsActive());
        scene->gameResume();
        engine.step(c.seconds / 2.0f - 0.2f);
        EXPECT_TRUE(inEffect());
        engine.step(0.3f);
        EXPECT_FALSE(prop(c.index)->getIsActive());
        EXPECT_FALSE(prop(c.index)->getActiveBar()->isVisible());
        EXPECT_FALSE(inEffect());
        EXPECT_EQ(prop(c.index)->getCountLabel()->getString(), std::to_string(before - 1));
    }
    EXPECT_FLOAT_EQ(data()->powerRate, 1.0f);
    EXPECT_FLOAT_EQ(data()->moneyRate, 1.0f);
}

TEST_F(PropButtonTest, TheClockAddsFiveSecondsAndIsReadyAgainNextFrame) {
    enterRunningScene();
    engine.step(10.0f);
    const float left = top()->getRemainingSeconds();
    engine.tapOn(prop(PropButton::PROP_CLOCK));
    EXPECT_EQ(count(PropButton::PROP_CLOCK), 3u);
    EXPECT_EQ(prop(PropButton::PROP_CLOCK)->getCountLabel()->getString(), "3");
    EXPECT_NEAR(top()->getRemainingSeconds(), left + 5.0f, 0.001f);
    // The five seconds have already reached the remaining time, and nothing stays behind in
    // extraTime to be added again.
    EXPECT_EQ(data()->extraTime.getValue(), 0u);
    engine.stepFrames(2);
    EXPECT_FALSE(prop(PropButton::PROP_CLOCK)->getIsActive());
    // The second tap only spends a prop because the button has left its active state: the stock
    // goes from 4 to 3 to 2.
    engine.tapOn(prop(PropButton::PROP_CLOCK));
    EXPECT_EQ(count(PropButton::PROP_CLOCK), 2u);
}

TEST_F(PropButtonTest, PropsDoNothingBeforeTheRunHasStarted) {
    // Enters the scene without playing the start panel, so the run has not begun and all five taps
    // must leave the stock at 4.
    enterScene();
    engine.step(1.0f);
    for (int index = 0; index < 5; ++index) {
        engine.tapOn(prop(index));
        EXPECT_EQ(count(index), 4u) << "prop " << index;
        EXPECT_FALSE(prop(index)->getIsActive());
    }
    EXPECT_FLOAT_EQ(data()->powerRate, 1.0f);
    playStartPanel();
    const float left = top()->getRemainingSeconds();
    EXPECT_GT(left, 50.0f);
    engine.tapOn(prop(PropButton::PROP_CLOCK));
    EXPECT_NEAR(top()->getRemainingSeconds(), left + 5.0f, 0.001f);
}

TEST_F(PropButtonTest, TheBombBlowsUpWhatAHookHoldsAndIsKeptOtherwise) {
    enterRunningScene();
    PropButton* bomb = prop(PropButton::PROP_BOMB);
    engine.tapOn(bomb);
    EXPECT_EQ(count(PropButton::PROP_BOMB), 4u);

    ValuableThing* item = scene->getMainLayer()->getGoods().at(0);
    // Hands the item over directly, with no swing of the hook. The hold count and the button must
    // follow at once, since no frame is stepped before the checks.
    firstHook()->holdItem(item);
    EXPECT_EQ(data()->holdCount, 1);
    EXPECT_FALSE(bomb->getIsDisabled());
    engine.tapOn(bomb);
    EXPECT_EQ(count(PropButton::PROP_BOMB), 3u);
    EXPECT_EQ(bomb->getCountLabel()->getString(), "3") << "the emptied hook's notice shows it";
    EXPECT_FALSE(firstHook()->isHoldItem());
    EXPECT_EQ(scene->getMainLayer()->getBombs().size(), 1u);
    engine.stepFrames(2);
    EXPECT_TRUE(bomb->getIsDisabled());

    // A stale count says a hook holds something while none does: nothing is blown, nothing spent.
    data()->holdCount = 1;
    // The field was written by hand, so the change has to be announced before the button enables
    // itself. If it stayed disabled, the tap below would prove nothing, hence the ASSERT.
    data()->dataChanged();
    ASSERT_FALSE(bomb->getIsDisabled());
    engine.tapOn(bomb);
    EXPECT_EQ(count(PropButton::PROP_BOMB), 3u);
    EXPECT_FALSE(bomb->getIsActive());
}

TEST_F(PropButtonTest, RestartingDuringAnEffectStopsItsBar) {
    enterRunningScene();
    engine.tapOn(prop(PropButton::PROP_LUCK));
    ASSERT_TRUE(data()->luckyOn);
    scene->gamePause();
    scene->restartGame();
    EXPECT_FALSE(prop(PropButton::PROP_LUCK)->getIsActive());
    EXPECT_FALSE(prop(PropButton::PROP_LUCK)->getActiveBar()->isVisible());
    EXPECT_FALSE(data()->luckyOn);
    playStartPanel();
    // Longer than the 10 seconds luck lasts, so the old effect gets its full time to show up
    // again. The stock stays at 3 because a restart does not give the spent prop back.
    engine.step(12.0f);
    EXPECT_FALSE(data()->luckyOn);
    EXPECT_EQ(count(PropButton::PROP_LUCK), 3u);
}

TEST_F(PropButtonTest, TheContestHasOnlyThePauseButton) {
    enterRunningScene(0, 0, GAME_MODE_DOUBLE_PK);
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(prop(index), nullptr);
    }
    // Pausing, resuming and resetting must all get through while every prop button is null.
    scene->gamePause();
    scene->gameResume();
    bottom()->resetLayer();
    engine.tap(1136.0f - 20.0f, 20.0f);
    EXPECT_NE(openPanel(), nullptr);
}

} // namespace
