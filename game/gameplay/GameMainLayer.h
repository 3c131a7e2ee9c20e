// GameMainLayer: the play field of a level run. It builds the player stations for the game
// mode, lays out each level's items from the level tables, hands the first finger of every
// touch to the stations, and runs the per-frame logic: explosions and their chains, walking
// animals and their carts, items let go by a hook coming back, and the discarding of
// everything that has left play; then it asks the level run controller whether the field is
// empty. It owns its stations, items, explosions and start panel (lists of counted
// references, and children of the layer), and it carries out the controller's orders: restart,
// next level and the bomb prop. Pausing the layer holds the stations and the per-frame logic.
#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/scene/Layer.h"
#include "game/gameplay/PlayerHost.h"

namespace engine {
class Event;
class EventListenerTouchAllAtOnce;
class Touch;
} // namespace engine

class Animal;
class Bomb;
class GameScene;
class ItemCatch;
class Player;
class ValuableThing;
class ZkGameStartPanel;

class GameMainLayer : public engine::Layer, public PlayerHost {
public:
    // Draw order inside the field.
    static constexpr int GOODS_Z_ORDER = 0;
    static constexpr int ANIMAL_Z_ORDER = 1;
    static constexpr int BOMB_Z_ORDER = 0;
    static constexpr int STATION_Z_ORDER = 1;
    static constexpr int DIVIDER_Z_ORDER = 0;
    static constexpr int START_PANEL_Z_ORDER = 10;

    CREATE_FUNC(GameMainLayer)

    ~GameMainLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Builds the current level's items and starts its start panel; the run is not live until
    // the panel has finished.
    void initGameLevel();
    // Puts an item on the field: appended to its list (so it is found after the items placed
    // before it) and added to the layer.
    void placeGoods(ValuableThing* thing);
    void placeAnimal(Animal* animal);
    void showGameStartPanel();
    void showGameStartPanelEndCallback();
    // The per-frame logic of a live run.
    void gameLogic(float dt);
    void onTouchesBeganHandler(const std::vector<engine::Touch*>& touches, engine::Event* event);

    // The stations' host: items, explosions, and the empty-field flag kept by the controller.
    void addABomb(bool large, float x, float y) override;
    // The first item lying on the field under the rectangle (truncated to whole points):
    // animals before goods, each list in creation order; nullptr when none.
    ItemCatch* checkItemCollision(const engine::Rect& rect) override;
    void gotoCheckGoodsInGameScene() override;
    void doNotCheckGoodsInGameScene() override;
    // Nothing left to catch: no animal, no goods, and no hook holding anything.
    bool isNoGoods() const;
    // Whether a station had something on its hook to blow up.
    bool propBombHandler();
    // Rebuilds the stations (the equipped machine may have changed) and the level.
    void restartLevel();
    // After the controller has advanced currentLevel: records the progress, then builds the
    // new level, or after a map's last level opens the next map and leaves for the level grid.
    void nextLevel();

    void pause() override;
    void resume() override;

    const engine::Vector<Animal*>& getAnimals() const { return animals; }
    const engine::Vector<ValuableThing*>& getGoods() const { return goods; }
    const engine::Vector<Bomb*>& getBombs() const { return bombs; }
    const engine::Vector<Player*>& getPlayers() const { return players; }
    ZkGameStartPanel* getStartPanel() const { return startPanel; }
    // The run is live: touches and the per-frame logic are taken.
    bool isLevelRunning() const { return running; }

private:
    GameMainLayer();

    // The level run controller, when this is its play field.
    GameScene* controller() const;
    void createStations();
    void rebuildStations();
    void clearItems();
    void explosionPass();
    void blowUpGoods(Bomb* bomb);
    void blowUpAnimals(Bomb* bomb);
    void animalPass(float dt);
    void loadCart(Animal* animal);
    void goodsPass();
    // Takes an item out of the field's children (if it is still one) before its list lets go.
    void detachFromField(ItemCatch* item);

    engine::Vector<Animal*> animals;
    engine::Vector<ValuableThing*> goods;
    engine::Vector<Bomb*> bombs;
    engine::Vector<Player*> players;
    ZkGameStartPanel* startPanel = nullptr;
    engine::EventListenerTouchAllAtOnce* touchListener = nullptr;
    bool running = false;
};
