/*
 * Lends the chosen level to the shared GameData before the run scene is fetched, and brackets the
 * base class's background handling with putBack before it and lendAgain after it.
 */
#include "LevelRunApplication.h"

#include "game/data/GameData.h"
#include "game/gameplay/GameScene.h"

namespace desktop {

LevelRunApplication::LevelRunApplication(const LevelChoice& choice) : shortcut(choice) {}

engine::Scene* LevelRunApplication::createFirstScene() {
    shortcut.lend(*GameData::getInstance());
    return GameScene::getInstance();
}

void LevelRunApplication::applicationDidEnterBackground() {
    GameData* data = GameData::getInstance();
    shortcut.putBack(*data);
    GameApplication::applicationDidEnterBackground();
    shortcut.lendAgain(*data);
}

} // namespace desktop
