// GameRunTest: an engine test that starts from a fresh game state with the common picture
// sheet loaded, as the menu leaves them, for tests that open a level run. The level run scene
// goes before the engine shuts down, the game state after.
#pragma once

#include "support/EngineTest.h"

#include "engine/cache/SpriteFrameCache.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameScene.h"

namespace testsupport {

class GameRunTest : public EngineTest {
protected:
    void SetUp() override {
        GameData::releaseInstance();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/comm.plist");
    }

    void TearDown() override {
        GameScene::releaseInstance();
        EngineTest::TearDown();
        GameData::releaseInstance();
    }
};

} // namespace testsupport
