// GameScene: the scene in which levels are played, and the one object that the stations, the
// play field and the panels of a level run talk to. It exists at most once: getInstance()
// creates, initialises and retains it, and it is released when play leaves for the menu or the
// level grid. Its construction loads the picture sheets of the current map and the equipped
// machine and remembers both indices, so that its destruction unloads exactly those. It stacks
// the background and the play field (and the heads-up layers of the run), and it pauses,
// resumes, ends, restarts and advances level runs. It is the host its stations ask for the item
// under a claw, for explosions and for the empty-field check.
//
// Objects of a run that may outlive the scene (actions, the store) reach it through
// getExistingInstance(), which never creates one. The heads-up layers (top strip with the level
// clock, bottom bar, fog) and the panels (results, pause, unlock, tutorial) reach it through
// its GameRunHost interface only.
#pragma once

#include <cstdint>

#include "engine/base/Rect.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/PlayerHost.h"
#include "game/hud/GameRunHost.h"
#include "game/navigation/SceneResources.h"

class GameBottomLayer;
class GameFogLayer;
class GameMainLayer;
class GameTopLayer;
class ItemCatch;

class GameScene : public engine::Scene, public PlayerHost, public GameRunHost {
public:
    static constexpr int BACKGROUND_Z_ORDER = -1;
    // The strip lies over the field: a two-player station stands under a box, and its
    // miner's helmet would hide the box's icon or gems.
    static constexpr int MAIN_LAYER_Z_ORDER = 0;
    static constexpr int TOP_LAYER_Z_ORDER = 1;
    static constexpr int FOG_LAYER_Z_ORDER = 1;
    static constexpr int BOTTOM_LAYER_Z_ORDER = 2;

    // The scene, created, initialised and retained on the first call.
    static GameScene* getInstance();
    // The scene if it exists, else nullptr; never creates one.
    static GameScene* getExistingInstance();
    // Drops the singleton's reference and forgets it.
    static void releaseInstance();

    // Whether a level reached through nextLevel gets fog, for the roll
    // truncate(rand() / 2^31 * 100) drawn on that advance.
    static bool isFogRolled(unsigned int map, unsigned int level, int roll);

    bool init() override;

    // Forwarded to the play field.
    ItemCatch* checkItemCollision(const engine::Rect& rect) override;
    void addABomb(bool large, float x, float y) override;
    bool propBombHandler() override;

    // A pull has ended: from the end of this frame the field is tested for emptiness.
    void gotoCheckGoodsInGameScene() override { checkGoods = true; }
    // A hook is extending: no emptiness test until the next pull ends.
    void doNotCheckGoodsInGameScene() override { checkGoods = false; }
    // Called by the play field at the end of every frame.
    void checkItemsInGame();

    int getGameState() const override { return gameState; }
    bool checkIsGameStart() const override { return gameStarted; }
    // The current run has ended (once per run; cleared by restartGame and nextLevel).
    bool isGameOver() const { return gameOverShown; }
    bool isCheckingGoods() const { return checkGoods; }
    GameMainLayer* getMainLayer() const { return mainLayer; }
    GameTopLayer* getTopLayer() const { return topLayer; }
    GameBottomLayer* getBottomLayer() const { return bottomLayer; }
    GameFogLayer* getFogLayer() const { return fogLayer; }

    void gamePause() override;
    void gameResume() override;
    void holdClock() override;
    void releaseClock() override;
    void startGameTick();
    void gameOver() override;
    void restartGame() override;
    void nextLevel();
    void backToMenuScene() override;
    void backToLevelScene();
    void showStoreScene() override;

    // The map and machine whose pictures this scene loaded.
    unsigned int getLoadedMap() const { return loadedMap; }
    unsigned int getLoadedCar() const { return loadedCar; }

protected:
    GameScene();
    ~GameScene() override;

private:
    void pauseLayers();
    void resumeLayers();

    GameMainLayer* mainLayer = nullptr;
    GameTopLayer* topLayer = nullptr;
    GameBottomLayer* bottomLayer = nullptr;
    GameFogLayer* fogLayer = nullptr;
    std::uint8_t gameState = GAME_RUNNING;
    bool gameStarted = false;
    // Panels holding the clock now.
    int clockHolds = 0;
    bool checkGoods = false;
    unsigned int loadedMap = 0;
    unsigned int loadedCar = 0;
    SceneResources resources;
    bool gameOverShown = false;

    static GameScene* instance;
};
