// GameRunTest: a game state test with the common picture sheet loaded, as the menu leaves it,
// for tests that open a level run.
#pragma once

#include "support/GameStateTest.h"

#include "engine/cache/SpriteFrameCache.h"

namespace testsupport {

// The sheet of buttons, ornaments and stars every screen shares, loaded by the menu and kept.
inline void loadCommonSheet() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/comm.plist");
}

class GameRunTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        loadCommonSheet();
    }
};

} // namespace testsupport
