/*
 * Checks HookKeys::fire(), which turns a fire key into a tap on the running game and returns
 * whether the key was used. The tap is pressed and lifted within the call, but the hook is looked
 * at after the next engine frame, so the tests step one frame in between. StationFixture opens the
 * level, waits for the run and reports which hook has fired.
 */
#include "host/HookKeys.h"

#include "StationFixture.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/hud/GameHelpLayer.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using engine::KeyCode;
using host::HookKeys;

using hosttest::Fired;
using hosttest::LEFT;
using hosttest::NONE;
using hosttest::RIGHT;

class HookKeysTest : public hosttest::StationFixture {};

TEST_F(HookKeysTest, EachPlayersKeysFireThatPlayersHook) {
    // With one player, the keys of both sides fire the left hook. With two, Space and A belong to
    // the left, and Enter, L and the down arrow to the right.
    const struct {
        int mode;
        KeyCode key;
        Fired expected;
    } cases[] = {
        {GAME_MODE_SINGLE, KeyCode::KEY_SPACE, LEFT},
        {GAME_MODE_SINGLE, KeyCode::KEY_A, LEFT},
        {GAME_MODE_SINGLE, KeyCode::KEY_ENTER, LEFT},
        {GAME_MODE_SINGLE, KeyCode::KEY_L, LEFT},
        {GAME_MODE_SINGLE, KeyCode::KEY_DOWN_ARROW, LEFT},
        {GAME_MODE_SINGLE, KeyCode::KEY_B, NONE},
        {GAME_MODE_DOUBLE_COOP, KeyCode::KEY_SPACE, LEFT},
        {GAME_MODE_DOUBLE_COOP, KeyCode::KEY_L, RIGHT},
        {GAME_MODE_DOUBLE_COOP, KeyCode::KEY_BACKSPACE, NONE},
        {GAME_MODE_DOUBLE_PK, KeyCode::KEY_A, LEFT},
        {GAME_MODE_DOUBLE_PK, KeyCode::KEY_ENTER, RIGHT},
        {GAME_MODE_DOUBLE_PK, KeyCode::KEY_DOWN_ARROW, RIGHT},
        {GAME_MODE_DOUBLE_PK, KeyCode::KEY_UP_ARROW, NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " key " << static_cast<int>(c.key));
        GameScene* scene = openLevel(c.mode);
        waitForTheRun(scene);
        ASSERT_EQ(fired(scene), NONE);
        EXPECT_EQ(HookKeys::fire(c.key, engine.input()), c.expected != NONE);
        EXPECT_EQ(engine.input().getActiveTouchCount(), 0u) << "the tap is lifted at once";
        engine.stepFrames(1);
        EXPECT_EQ(fired(scene), c.expected);
    }
}

TEST_F(HookKeysTest, KeysFireNothingUnlessALiveRunIsShowing) {
    // openLevel() alone leaves the start panel up; waitForTheRun() is what brings the level to
    // life.
    GameScene* scene = openLevel(GAME_MODE_DOUBLE_PK);
    EXPECT_FALSE(scene->getMainLayer()->isLevelRunning());
    EXPECT_FALSE(HookKeys::fire(KeyCode::KEY_SPACE, engine.input())) << "start panel showing";
    waitForTheRun(scene);

    scene->gamePause();
    EXPECT_FALSE(HookKeys::fire(KeyCode::KEY_SPACE, engine.input())) << "paused";
    scene->gameResume();

    // The level still exists below the pushed scene, so the key must depend on what is showing and
    // not merely on a level being there.
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    engine.stepFrames(1);
    EXPECT_FALSE(HookKeys::fire(KeyCode::KEY_ENTER, engine.input())) << "another screen on top";
    engine::Director::getInstance()->popScene();
    engine.stepFrames(1);
    // None of the refused keys may have left a tap behind that fires once the run is back.
    EXPECT_EQ(fired(scene), NONE);

    EXPECT_TRUE(HookKeys::fire(KeyCode::KEY_ENTER, engine.input()));
    engine.stepFrames(1);
    EXPECT_EQ(fired(scene), RIGHT);

    GameScene::releaseInstance();
    engine.runScene(engine::Scene::create());
    EXPECT_FALSE(HookKeys::fire(KeyCode::KEY_SPACE, engine.input())) << "no level run";
}

// The tour of the first run takes a fire key as a tap: every key of either player steps it on,
// sixteen end it, and only then do the keys fire hooks again.
TEST_F(HookKeysTest, FireKeysStepThroughTheTour) {
    GameScene* scene = openLevel(GAME_MODE_SINGLE);
    // Set before the run starts, so that the tour comes up with it.
    GameData::getInstance()->showTeach = true;
    waitForTheRun(scene);
    GameHelpLayer* tour = nullptr;
    // The tour may need some frames to appear; after 60 the search gives up and the assertion
    // below fails.
    for (int frame = 0; frame < 60 && tour == nullptr; ++frame) {
        for (engine::Node* child : scene->getChildren()) {
            tour = tour != nullptr ? tour : dynamic_cast<GameHelpLayer*>(child);
        }
        if (tour == nullptr) {
            engine.stepFrames(1);
        }
    }
    ASSERT_NE(tour, nullptr);
    const KeyCode keys[] = {KeyCode::KEY_SPACE, KeyCode::KEY_ENTER, KeyCode::KEY_A, KeyCode::KEY_L,
                            KeyCode::KEY_DOWN_ARROW};
    // Stops one short of the last step. The index runs through all five keys in turn: step 1 uses
    // Enter, step 2 A, step 5 Space again. The step is read before the frame runs, since the tap
    // moves the tour on at once.
    for (int step = 1; step < max_step; ++step) {
        EXPECT_TRUE(HookKeys::fire(keys[step % std::size(keys)], engine.input()));
        EXPECT_EQ(tour->getStep(), step);
        engine.stepFrames(1);
    }
    // A key that fires nothing must not move the tour either.
    EXPECT_FALSE(HookKeys::fire(KeyCode::KEY_B, engine.input()));
    EXPECT_TRUE(HookKeys::fire(KeyCode::KEY_SPACE, engine.input()));
    engine.stepFrames(1);
    for (engine::Node* child : scene->getChildren()) {
        EXPECT_EQ(dynamic_cast<GameHelpLayer*>(child), nullptr) << "the tour is over";
    }
    EXPECT_EQ(fired(scene), NONE) << "the keys stepped the tour, not the hook";
    EXPECT_TRUE(HookKeys::fire(KeyCode::KEY_SPACE, engine.input()));
    engine.stepFrames(1);
    EXPECT_EQ(fired(scene), LEFT);
}

} // namespace
