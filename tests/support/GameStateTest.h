// GameStateTest: an engine test that starts from a fresh game state and, at the end, releases
// the level run scene before the engine shuts down and the game state after, so that neither
// leaks into the next test.
#pragma once

#include "support/EngineTest.h"

#include "game/data/GameData.h"
#include "game/gameplay/GameScene.h"

namespace testsupport {

class GameStateTest : public EngineTest {
protected:
    void SetUp() override { GameData::releaseInstance(); }

    void TearDown() override {
        GameScene::releaseInstance();
        EngineTest::TearDown();
        GameData::releaseInstance();
    }
};

} // namespace testsupport
