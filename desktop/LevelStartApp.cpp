/*
 * Starts the game on the chosen level with lent values in the shared GameData, taking them out
 * again while the game goes to the background.
 */
#include "LevelStartApp.h"

#include "game/data/GameData.h"
#include "game/gameplay/GameScene.h"

namespace desktop {

LevelStartApp::LevelStartApp(const LevelChoice& choice, const LevelPlay& play)
    : shortcut(choice, play) {}

engine::Scene* LevelStartApp::createFirstScene() {
    shortcut.lend(*GameData::getInstance());
    return GameScene::getInstance();
}

void LevelStartApp::applicationDidEnterBackground() {
    GameData* data = GameData::getInstance();
    // Must precede the base call, which saves.
    shortcut.putBack(*data);
    GameApplication::applicationDidEnterBackground();
    shortcut.lendAgain(*data);
}

} // namespace desktop
