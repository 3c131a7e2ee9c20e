#include "game/gameplay/GameScene.h"

#include <array>
#include <cstdlib>
#include <new>

#include "engine/action/EaseElasticOut.h"
#include "engine/action/MoveBy.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameBackgroundLayer.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/GameSceneResources.h"
#include "game/hud/GameBottomLayer.h"
#include "game/hud/GameFogLayer.h"
#include "game/hud/GameTopLayer.h"
#include "game/hud/GameoverLayer.h"
#include "game/navigation/SceneNavigation.h"

namespace {

constexpr const char* GAME_MUSIC = "sounds/game_background.mp3";

// The top strip starts one tenth of the window above its place and drops in with a bounce.
constexpr float TOP_DROP_SHARE = 0.1f;
constexpr float TOP_DROP_SECONDS = 3.0f;
constexpr float TOP_DROP_PERIOD = 0.3f;

// Fog: from this level on, a level reached through nextLevel is covered when the roll (0-99)
// modulo FOG_ROLL_MODULUS falls below the map's chance.
constexpr unsigned int FOG_FIRST_LEVEL = 6;
// Rolls 0 to 99 hold four full cycles of 23 and eight left over, so remainders 0 to 7 come up five
// times and the others four. A chance of 7 therefore covers 35 of the 100 rolls, 4 covers 20 and
// 11 covers 52.
constexpr int FOG_ROLL_MODULUS = 23;
constexpr std::array<int, GameData::MAP_COUNT> FOG_CHANCE = {7, 7, 4, 11};
constexpr double RAND_SPAN = 2147483648.0; // 2^31: rand() / RAND_SPAN is a fraction below 1
constexpr double FOG_ROLL_RANGE = 100.0;

// The cast cuts off the fraction, so a quotient of 0.529 gives a roll of 52.
int drawFogRoll() {
    return static_cast<int>(static_cast<double>(std::rand()) / RAND_SPAN * FOG_ROLL_RANGE);
}

} // namespace

GameScene* GameScene::instance = nullptr;

GameScene* GameScene::getInstance() {
    if (instance == nullptr) {
        GameScene* scene = new (std::nothrow) GameScene();
        // The scene is published only after init() succeeds. While its layers are being built,
        // getExistingInstance() still returns null and a nested getInstance() would start a second
        // scene.
        if (scene == nullptr || !scene->init()) {
            engine::log("GameScene: the level run scene could not be built");
            delete scene;
            return nullptr;
        }
        // The reference from its allocation is the singleton's own.
        instance = scene;
    }
    return instance;
}

GameScene* GameScene::getExistingInstance() {
    return instance;
}

// The pointer is cleared before the reference is dropped, so code that runs during the scene's
// destruction finds no scene instead of a dying one.
void GameScene::releaseInstance() {
    GameScene* scene = instance;
    instance = nullptr;
    if (scene != nullptr) {
        scene->release();
    }
}

// The map test comes first and keeps the table lookup in range. A roll of 52 leaves 6 after
// division by 23, so from level 6 on it brings fog on map 0 (6 is below 7) but not on map 2 (6 is
// not below 4).
bool GameScene::isFogRolled(unsigned int map, unsigned int level, int roll) {
    return map < FOG_CHANCE.size() && level >= FOG_FIRST_LEVEL &&
           roll % FOG_ROLL_MODULUS < FOG_CHANCE[map];
}

// The class declares loadedMap and loadedCar before resources, and members are initialised in
// declaration order. Moving resources ahead of them would build its list from unset indices.
GameScene::GameScene()
    : loadedMap(GameData::getInstance()->currentMap.getValue()),
      loadedCar(GameData::getInstance()->equippedCar.getValue()),
      resources(GameSceneResources::listFor(loadedMap, loadedCar)) {}

GameScene::~GameScene() = default;

bool GameScene::init() {
    if (!Scene::init()) {
        return false;
    }
    GameData::getInstance()->playSoundBG(GAME_MUSIC);
    GameBackgroundLayer* background = GameBackgroundLayer::create();
    if (background == nullptr) {
        return false;
    }
    addChild(background, BACKGROUND_Z_ORDER);
    topLayer = GameTopLayer::create(this);
    if (topLayer == nullptr) {
        return false;
    }
    // The drop is cut to whole points, so a window height of 485 gives 48. The layer starts that
    // far up and MoveBy takes the same amount off again, which brings it to rest at 0.
    const float drop = static_cast<float>(
        static_cast<int>(engine::Director::getInstance()->getWinSize().height * TOP_DROP_SHARE));
    topLayer->setPosition(0.0f, drop);
    topLayer->runAction(engine::EaseElasticOut::create(
        engine::MoveBy::create(TOP_DROP_SECONDS, engine::Vec2(0.0f, -drop)), TOP_DROP_PERIOD));
    addChild(topLayer, TOP_LAYER_Z_ORDER);
    bottomLayer = GameBottomLayer::create(this);
    if (bottomLayer == nullptr) {
        return false;
    }
    addChild(bottomLayer, BOTTOM_LAYER_Z_ORDER);
    mainLayer = GameMainLayer::create();
    if (mainLayer == nullptr) {
        return false;
    }
    addChild(mainLayer, MAIN_LAYER_Z_ORDER);
    return true;
}

// The play field, top and bottom layers are used without null checks here and below, because
// getInstance() hands out a scene only after init() has set them. Only fogLayer may be null.
ItemCatch* GameScene::checkItemCollision(const engine::Rect& rect) {
    return mainLayer->checkItemCollision(rect);
}

void GameScene::addABomb(bool large, float x, float y) {
    mainLayer->addABomb(large, x, y);
}

bool GameScene::propBombHandler() {
    return mainLayer->propBombHandler();
}

void GameScene::checkItemsInGame() {
    // Nothing here clears checkGoods, so the test can succeed on several frames in a row;
    // gameOver() ignores the repeats.
    if (checkGoods && mainLayer->isNoGoods()) {
        gameOver();
    }
}

void GameScene::pauseLayers() {
    mainLayer->pause();
    topLayer->pause();
    bottomLayer->pause();
    if (fogLayer != nullptr && GameData::getInstance()->fogOn) {
        fogLayer->pause();
    }
}

void GameScene::resumeLayers() {
    mainLayer->resume();
    topLayer->resume();
    bottomLayer->resume();
    // Unlike pauseLayers(), this does not ask fogOn, so a fog layer that was paused is resumed
    // even if the flag has changed since.
    if (fogLayer != nullptr) {
        fogLayer->resume();
    }
}

void GameScene::gamePause() {
    // Pauses are not counted: a second one does nothing, and a single gameResume() undoes them.
    if (gameState != GAME_RUNNING) {
        return;
    }
    pauseLayers();
    gameState = GAME_PAUSED;
}

void GameScene::gameResume() {
    if (gameState != GAME_PAUSED) {
        return;
    }
    resumeLayers();
    gameState = GAME_RUNNING;
}

void GameScene::holdClock() {
    ++clockHolds;
    gamePause();
}

void GameScene::releaseClock() {
    clockHolds = clockHolds > 0 ? clockHolds - 1 : 0;
    if (clockHolds == 0) {
        gameResume();
    }
}

// Under a panel that holds the clock (the unlock panel can open before the start panel
// ends), the clock is set but waits, paused, for the panel to close.
void GameScene::startGameTick() {
    if (gameState == GAME_PAUSED && clockHolds == 0) {
        resumeLayers();
        gameState = GAME_RUNNING;
    }
    topLayer->startProgress();
    gameStarted = true;
}

// Once per run: a run may be told twice that it is over (an empty field after a map unlock
// resumed it under the results, or the clock running out as well).
void GameScene::gameOver() {
    if (gameOverShown) {
        return;
    }
    // Set before the panel is built, so a panel that fails to build still leaves the run over and
    // paused.
    gameOverShown = true;
    if (gameState == GAME_RUNNING) {
        pauseLayers();
        gameState = GAME_PAUSED;
    }
    GameoverLayer* results = GameoverLayer::create(this);
    if (results == nullptr) {
        engine::log("GameScene: the results panel could not be built");
        return;
    }
    results->showPanel();
}

void GameScene::restartGame() {
    GameData* data = GameData::getInstance();
    data->resetLevelData();
    // The fog of the run stays over a restart.
    data->fogOn = fogLayer != nullptr;
    // gameState is left alone, so a run that gameOver() paused stays paused until gameResume() or
    // startGameTick() is called.
    gameStarted = false;
    gameOverShown = false;
    topLayer->resetLayer();
    bottomLayer->resetLayer();
    if (fogLayer != nullptr) {
        fogLayer->restart();
    }
    mainLayer->restartLevel();
}

void GameScene::nextLevel() {
    // The play field may leave for the level grid, which lets this scene go.
    retain();
    GameData* data = GameData::getInstance();
    // The level moves on before the fog is rolled, so the step from level 5 to level 6 is the
    // first that can bring fog.
    data->currentLevel += 1u;
    data->resetLevelData();
    gameStarted = false;
    gameOverShown = false;
    topLayer->resetLayer();
    bottomLayer->resetLayer();
    if (fogLayer != nullptr) {
        removeChild(fogLayer, true);
        fogLayer = nullptr;
    }
    const unsigned int map = data->currentMap.getValue();
    const unsigned int level = data->currentLevel.getValue();
    // The roll is an argument, so rand() is drawn on every advance, even where the level is too
    // low for fog.
    if (isFogRolled(map, level, drawFogRoll())) {
        fogLayer = GameFogLayer::create();
        if (fogLayer != nullptr) {
            addChild(fogLayer, FOG_LAYER_Z_ORDER);
            data->fogOn = true;
        }
    }
    GameMainLayer* field = mainLayer;
    field->nextLevel();
    // Balances the retain() above and may destroy the scene, so no member may be used after it.
    release();
}

void GameScene::backToMenuScene() {
    if (!SceneNavigation::replaceWithMenu()) {
        return;
    }
    releaseInstance();
    GameData::getInstance()->dataChanged();
}

void GameScene::backToLevelScene() {
    if (!SceneNavigation::replaceWithLevelGrid()) {
        return;
    }
    releaseInstance();
}

void GameScene::showStoreScene() {
    SceneNavigation::pushStoreFromGame();
}
