// A map's four gems already flagged as one of its levels opens, with the next map locked: the
// unlock panel shows as the run starts, and the clock waits while it or the tour shows,
// starting only when the last of them closes.
#include "game/hud/GameHelpLayer.h"
#include "game/maps/Unlock.h"

#include <gtest/gtest.h>

#include "HudFixture.h"

namespace {

using hudtest::HudFixture;

class UnlockAtLevelStartTest : public HudFixture {
protected:
    // Map 0's gems all caught on an earlier run; map 1 still locked.
    void flagEveryGemOfMap0() {
        for (int kind : GameTopLayer::MAP_BIJOUS[0]) {
            data()->mapBijous[0][static_cast<std::size_t>(kind - 151)] = ZkEncryptData(1u);
        }
        data()->mapProgress[1] = GameData::MAP_LOCKED;
    }

    // The clock stands still for `seconds` of the run.
    void expectClockHeldFor(float seconds) {
        const float left = top()->getRemainingSeconds();
        engine.step(seconds);
        EXPECT_FLOAT_EQ(top()->getRemainingSeconds(), left);
        EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
    }

    void expectClockRuns() {
        const float left = top()->getRemainingSeconds();
        engine.step(1.0f);
        EXPECT_NEAR(top()->getRemainingSeconds(), left - 1.0f, 0.05f);
        EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
    }
};

TEST_F(UnlockAtLevelStartTest, TheClockWaitsUnderThePanelAndStartsWhenItCloses) {
    data()->showTeach = false;
    flagEveryGemOfMap0();
    enterScene(0, 4);
    ASSERT_NE(panelOf<Unlock>(), nullptr);
    EXPECT_EQ(data()->mapProgress[1], 0);
    playStartPanel();
    ASSERT_NE(panelOf<Unlock>(), nullptr);
    EXPECT_TRUE(scene->checkIsGameStart());
    const float full = top()->getRemainingSeconds();
    expectClockHeldFor(20.0f);
    EXPECT_FLOAT_EQ(top()->getRemainingSeconds(), full);

    engine.tap(568.0f, 300.0f);
    EXPECT_EQ(panelOf<Unlock>(), nullptr);
    expectClockRuns();
}

TEST_F(UnlockAtLevelStartTest, WithTheTourDueTheClockWaitsUntilBothHaveClosed) {
    data()->showTeach = true;
    flagEveryGemOfMap0();
    enterScene(0, 4);
    playStartPanel();
    ASSERT_NE(panelOf<Unlock>(), nullptr);
    ASSERT_NE(panelOf<GameHelpLayer>(), nullptr);
    const float full = top()->getRemainingSeconds();
    expectClockHeldFor(20.0f);

    // The panel lies over the tour: the first tap closes it, and the tour still holds the clock.
    engine.tap(568.0f, 300.0f);
    EXPECT_EQ(panelOf<Unlock>(), nullptr);
    ASSERT_NE(panelOf<GameHelpLayer>(), nullptr);
    EXPECT_EQ(panelOf<GameHelpLayer>()->getStep(), 0);
    expectClockHeldFor(5.0f);

    for (int touch = 0; touch < max_step; ++touch) {
        engine.tap(568.0f, 320.0f);
    }
    EXPECT_EQ(panelOf<GameHelpLayer>(), nullptr);
    EXPECT_FLOAT_EQ(top()->getRemainingSeconds(), full);
    expectClockRuns();
}

} // namespace
