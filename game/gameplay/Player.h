// Player: one miner's station at the top of the play field. It owns the machine (Car), the
// miner standing on it (Hero) and the one or two hooks hanging below it, all as children, and
// keeps counted references to its hooks. It turns touches inside its own screen rectangle into
// hook throws, decides what happens when a hook meets an item (by the item's category and the
// machine's abilities), pays what its hooks bring in into the run's purse with the money
// pop-up, and keeps its hooks' strength in step with the run's power rate by listening to the
// game state while it is on stage.
#pragma once

#include <cstdint>

#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"
#include "game/data/ZkDataChangeListener.h"

namespace engine {
class Touch;
}

class Car;
class Hero;
class Hook;
class ItemCatch;
class PlayerHost;

enum PlayerStandPosType : int32_t {
    STAND_LEFT = 0,
    STAND_RIGHT = 1,
};

class Player : public engine::Node, public ZkDataChangeListener {
public:
    static constexpr int HERO_Z_ORDER = 0;
    static constexpr int CAR_Z_ORDER = 0;
    static constexpr int HOOK_Z_ORDER = -1;
    static constexpr int MONEY_ADD_Z_ORDER = 100;
    static constexpr int MACHINE_TYPE_COUNT = 6;
    // Machines of this type turn the stones they touch into gold of the current map.
    static constexpr int STONE_TO_GOLD_CAR = 4;

    // The goods index a stone becomes on that map under a stone-to-gold machine.
    static int goldForStone(int stoneIndex, int map);

    CREATE_FUNC(Player)

    ~Player() override;
    bool init() override;

    // Registers with the game state on stage and unregisters off it.
    void onEnter() override;
    void onExit() override;

    // Rebuilds the station for a machine type: a new miner, machine and hooks with the type's
    // abilities. The old hooks are cleaned up before they are let go. A type outside 0-5 is
    // logged and leaves the station as it was.
    void setPlayerIndex(int carType);
    void setPlayerStandType(PlayerStandPosType type);
    // The station's touch area, in world coordinates.
    void setTouchRect(int x, int y, int w, int h);

    // Whether the touch lies in the station's area; if so it is offered to the hooks in order
    // until one uses it, and counts as used even when every hook is busy.
    bool onTouchHandler(engine::Touch* touch);
    // A hook is extending: act on the first item under its claw.
    void hookCollisionHandler(Hook* hook);
    // A hook is back: pay for what it brought and let the run look for an empty field.
    void hookPullEndHandler(Hook* hook);
    // Pays into the station's purse with the rising pop-up and the coin sound.
    void addMoney(int amount);
    // The bomb prop: blows up the load of the first hook that holds one. False when no hook
    // holds anything.
    bool fireCatchedItem();
    // True when no hook holds an item (also with no hooks).
    bool isHookClear() const;

    void datachangeHandler() override;

    // Hold or release the miner, the machine, every hook and the station itself.
    void pause() override;
    void resume() override;

    // The run the station asks for items, explosions and the empty-field check; nullptr (the
    // default) means the running game scene.
    void setHost(PlayerHost* host) { this->host = host; }

    Hero* getHero() const { return hero; }
    Car* getCar() const { return car; }
    const engine::Vector<Hook*>& getHooks() const { return hooks; }
    int getCarType() const { return carType; }
    PlayerStandPosType getPlayerStandType() const {
        return static_cast<PlayerStandPosType>(standType);
    }
    const engine::Rect& getTouchRect() const { return touchRect; }

protected:
    Player();

private:
    void buildHero();
    void buildCar();
    void buildHooks(const engine::Size& bodySize);
    void removeStation();

    // What a hook does on contact, by the item's category.
    void holdAndPull(Hook* hook, ItemCatch* item);
    void recordBijou(const ItemCatch* bijou);
    void blastOrBounce(Hook* hook, ItemCatch* barrier);
    void explode(Hook* hook, ItemCatch* explosive);
    void catchStone(Hook* hook, ItemCatch* stone);
    void catchAnimal(Hook* hook, ItemCatch* animal);
    int payFor(ItemCatch* item);

    // The level run, through the host or the running game scene; silent when there is none.
    PlayerHost* currentHost() const;
    ItemCatch* findItemUnder(const engine::Rect& rect);
    void addBomb(bool large, float x, float y);
    void setCheckGoods(bool check);

    Hero* hero = nullptr;
    Car* car = nullptr;
    int32_t standType = STAND_LEFT;
    engine::Vector<Hook*> hooks;
    int32_t carType = 0;
    engine::Rect touchRect;
    PlayerHost* host = nullptr;
};
