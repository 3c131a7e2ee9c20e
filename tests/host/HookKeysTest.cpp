#include "host/HookKeys.h"

#include "StationFixture.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using engine::KeyCode;
using host::HookKeys;

using hosttest::Fired;
using hosttest::LEFT;
using hosttest::NONE;
using hosttest::RIGHT;

class HookKeysTest : public hosttest::StationFixture {};

TEST_F(HookKeysTest, EachPlayersKeysFireThatPlayersHook) {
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
    GameScene* scene = openLevel(GAME_MODE_DOUBLE_PK);
    EXPECT_FALSE(scene->getMainLayer()->isLevelRunning());
    EXPECT_FALSE(HookKeys::fire(KeyCode::KEY_SPACE, engine.input())) << "start panel showing";
    waitForTheRun(scene);

    scene->gamePause();
    EXPECT_FALSE(HookKeys::fire(KeyCode::KEY_SPACE, engine.input())) << "paused";
    scene->gameResume();

    engine::Director::getInstance()->pushScene(engine::Scene::create());
    engine.stepFrames(1);
    EXPECT_FALSE(HookKeys::fire(KeyCode::KEY_ENTER, engine.input())) << "another screen on top";
    engine::Director::getInstance()->popScene();
    engine.stepFrames(1);
    EXPECT_EQ(fired(scene), NONE);

    EXPECT_TRUE(HookKeys::fire(KeyCode::KEY_ENTER, engine.input()));
    engine.stepFrames(1);
    EXPECT_EQ(fired(scene), RIGHT);

    GameScene::releaseInstance();
    engine.runScene(engine::Scene::create());
    EXPECT_FALSE(HookKeys::fire(KeyCode::KEY_SPACE, engine.input())) << "no level run";
}

} // namespace
