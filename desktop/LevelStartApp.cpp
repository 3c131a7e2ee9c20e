#include "LevelStartApp.h"

#include "engine/core/Director.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameScene.h"

namespace desktop {

bool LevelStartApp::applicationDidFinishLaunching() {
    if (!GameApplication::applicationDidFinishLaunching()) {
        return false;
    }
    GameData* data = GameData::getInstance();
    data->currentMap = ZkEncryptData(choice.map);
    data->currentLevel = ZkEncryptData(choice.level);
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) {
        return false;
    }
    engine::Director::getInstance()->replaceScene(scene);
    return true;
}

} // namespace desktop
