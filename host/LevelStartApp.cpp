/*
 * Puts the level run in place of the usual first scene. createFirstScene loads what the skipped
 * screens would have left behind, lends the choice to the shared GameData and returns the level
 * scene. Going to the background runs the base class's handling between the shortcut's putBack and
 * lendAgain, all on the same GameData.
 */
#include "host/LevelStartApp.h"

#include "game/app/GameModelScene.h"
#include "game/app/LevelScene.h"
#include "game/app/MapScene.h"
#include "game/app/MenuScene.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/GameSceneResources.h"

#include <algorithm>

namespace host {

namespace {

// What the screens from the menu to the level grid load and none of them removes.
SceneResources::List keptBySkippedScreens() {
    const SceneResources::List screens[] = {MenuScene::resourceList(),
                                            GameModelScene::resourceList(),
                                            MapScene::resourceList(), LevelScene::resourceList()};
    SceneResources::List kept;
    for (const SceneResources::List& screen : screens) {
        for (const SceneResources::Resource& resource : screen.load) {
            const auto removedBy = [&resource](const SceneResources::List& other) {
                return std::find(other.remove.begin(), other.remove.end(), resource) !=
                       other.remove.end();
            };
            // What the level run lets go of is not worth loading for it.
            const std::vector<SceneResources::Resource>& released =
                GameSceneResources::listFor(0, 0).release;
            // A resource must pass three tests: no listed screen removes it, the level run does
            // not release it, and it is not in the list yet, so one loaded by two screens is added
            // once.
            if (std::none_of(std::begin(screens), std::end(screens), removedBy) &&
                std::find(released.begin(), released.end(), resource) == released.end() &&
                std::find(kept.load.begin(), kept.load.end(), resource) == kept.load.end()) {
                kept.load.push_back(resource);
            }
        }
    }
    return kept;
}

} // namespace

LevelStartApp::LevelStartApp(const LevelChoice& choice, const LevelPlay& play)
    : shortcut(choice, play) {}

engine::Scene* LevelStartApp::createFirstScene() {
    // Held in a member so that it outlives this call and stays until the application object goes.
    skippedScreens = std::make_unique<SceneResources>(keptBySkippedScreens());
    // Lending comes before the scene is fetched, so a scene that reads GameData while being set up
    // finds the chosen level.
    shortcut.lend(*GameData::getInstance());
    return GameScene::getInstance();
}

void LevelStartApp::applicationDidEnterBackground() {
    GameData* data = GameData::getInstance();
    shortcut.putBack(*data);
    GameApplication::applicationDidEnterBackground();
    shortcut.lendAgain(*data);
}

} // namespace host
