/*
 * Assembles a station from a per-type layout table and then runs the catch cycle through two hook
 * callbacks. While a hook is out, hookCollisionHandler asks the run what lies under the claw and
 * acts on it; when the hook is back, hookPullEndHandler pays, lets go of the load and sets the
 * miner's mood. Power rate, current map and purses live in the shared GameData, so a change there
 * comes back through datachangeHandler. init builds no hooks, so nothing can be caught until
 * setPlayerIndex has run.
 */
#include "game/gameplay/Player.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/gameplay/Animal.h"
#include "game/gameplay/Car.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/Hero.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/ItemCatch.h"
#include "game/gameplay/PlayerHost.h"
#include "game/gameplay/ValuableThing.h"
#include "game/ui/Hint.h"
#include "game/ui/MoneyAdd.h"
#include "game/ui/ZkTextManager.h"

namespace {

// Where the parts of a station stand, as fractions of its machine's body picture, and what
// its hooks can do.
struct StationLayout {
    // Loaded by setPlayerIndex only to measure the body; the picture on show comes from Car. The
    // offsets below are multiplied by its width and height.
    const char* bodyFrame;
    engine::Vec2 carOffset;
    engine::Vec2 heroOffset;
    engine::Vec2 hookOffset;
    int hookCount;
    bool controllable;
    bool blastBarrier;
    bool raisesPower;
};

// Indexed by machine type, so the order of the rows matters. On a 200 x 100 body, row 0 puts the
// hook at (-10, -70) and the miner at (0, 50).
constexpr std::array<StationLayout, Player::MACHINE_TYPE_COUNT> LAYOUTS = {{
    {"car0_body.png", {0.0f, -0.5f}, {0.0f, 0.5f}, {-0.05f, -0.7f}, 1, false, false, false},
    {"car1_body.png", {0.05f, -0.3f}, {0.05f, 0.45f}, {0.0f, -0.6f}, 1, true, false, false},
    {"car2_body.png", {0.0f, -0.55f}, {0.1f, 0.6f}, {0.1f, -0.7f}, 1, false, false, false},
    {"car3_body.png", {0.0f, -0.25f}, {0.1f, 0.65f}, {0.0f, -0.675f}, 1, false, true, true},
    {"car4_body.png", {0.0f, -0.35f}, {0.05f, 0.45f}, {0.0f, -0.6f}, 1, false, true, false},
    {"car5_body_0.png", {0.0f, -0.35f}, {0.1f, 0.6f}, {0.0f, -0.7f}, 2, false, true, false},
}};

// A stone turned into gold becomes goods index stone index + map * 10 + 98 (stones 3-6
// become gold 101-104 on map 0, 111-114 on map 1, ...).
constexpr int GOLD_INDEX_STEP_PER_MAP = 10;
constexpr int STONE_TO_GOLD_OFFSET = 98;

constexpr float POWER_RATE_PER_HOOK = 0.5f;
// A load heavier than this makes the miner strain; a catch worth this much makes him laugh.
constexpr int HEAVY_WEIGHT = 100;
// Compared with the item's own value, before the money rate is applied.
constexpr int LAUGH_VALUE = 100;

// The goods index that maps to slot 0 of a map's gem record; index 153 lands in slot 2.
constexpr int FIRST_BIJOU_INDEX = 151;

constexpr const char* BARRIER_HINT = "baffle_suggest";
constexpr float BARRIER_HINT_SECONDS = 1.0f;
constexpr const char* MONEY_SOUND = "sounds/add_money.wav";
const engine::Vec2 MONEY_ADD_POSITION{-150.0f, 0.0f};
constexpr int HERO_INDEX = 0;
constexpr float HALF = 0.5f;

bool isContestMode() {
    return GameData::getInstance()->gameMode == GAME_MODE_DOUBLE_PK;
}

} // namespace

Player::Player() = default;

Player::~Player() = default;

// Leaves a bare miner and machine without positions, picture index or hooks; setPlayerIndex throws
// both away and builds the full station.
bool Player::init() {
    if (!Node::init()) {
        return false;
    }
    buildHero();
    buildCar();
    return hero != nullptr && car != nullptr;
}

void Player::onEnter() {
    Node::onEnter();
    GameData::getInstance()->addAListener(this);
}

void Player::onExit() {
    GameData::getInstance()->removeAListener(this);
    Node::onExit();
}

void Player::buildHero() {
    hero = Hero::create();
    if (hero != nullptr) {
        addChild(hero, HERO_Z_ORDER);
    }
}

void Player::buildCar() {
    car = Car::create();
    if (car != nullptr) {
        addChild(car, CAR_Z_ORDER);
    }
}

void Player::removeStation() {
    // With clean-up, so that no hook's per-frame update outlives its place on the station.
    if (hero != nullptr) {
        removeChild(hero, true);
        hero = nullptr;
    }
    if (car != nullptr) {
        removeChild(car, true);
        car = nullptr;
    }
    // The list still holds its references during this loop, so each hook stays alive while it is
    // taken off the station; clearing the list afterwards gives them up.
    for (Hook* hook : hooks) {
        removeChild(hook, true);
    }
    hooks.clear();
}

void Player::setPlayerIndex(int type) {
    if (type < 0 || type >= MACHINE_TYPE_COUNT) {
        engine::log("Player: no station for machine type %d", type);
        return;
    }
    removeStation();
    // Has to be set before buildHooks, which picks its layout row by carType.
    carType = type;
    buildHero();
    if (hero != nullptr) {
        hero->setHeroIndex(HERO_INDEX);
    }
    buildCar();
    if (car != nullptr) {
        car->setCarIndex(static_cast<CarType>(carType));
    }

    const StationLayout& layout = LAYOUTS[static_cast<std::size_t>(carType)];
    engine::Sprite* body = engine::Sprite::createWithSpriteFrameName(layout.bodyFrame);
    // Without a body picture the parts are placed from a default Size, and the station is still
    // built.
    const engine::Size bodySize = body != nullptr ? body->getContentSize() : engine::Size();
    if (car != nullptr) {
        car->setPosition(bodySize.width * layout.carOffset.x, bodySize.height * layout.carOffset.y);
    }
    if (hero != nullptr) {
        hero->setPosition(bodySize.width * layout.heroOffset.x,
                          bodySize.height * layout.heroOffset.y);
    }
    buildHooks(bodySize);
}

// Expects carType to be a valid row already and the old hooks to be gone, since it only appends.
// Both hooks of type 5 get the same position, because the offset belongs to the machine and not to
// the single hook.
void Player::buildHooks(const engine::Size& bodySize) {
    const StationLayout& layout = LAYOUTS[static_cast<std::size_t>(carType)];
    GameData* data = GameData::getInstance();
    for (int i = 0; i < layout.hookCount; ++i) {
        Hook* hook = Hook::create();
        if (hook == nullptr) {
            // A hook that cannot be created is skipped, so the station may end up with fewer hooks
            // than its layout asks for.
            continue;
        }
        hook->setHookIndex(carType);
        hook->setCollisionCallback(this, &Player::hookCollisionHandler);
        hook->setPullEndCallback(this, &Player::hookPullEndHandler);
        hook->controllable = layout.controllable;
        hook->blastBarrier = layout.blastBarrier;
        if (layout.raisesPower) {
            // The rise goes into the shared game state and not just into this hook, so later calls
            // of datachangeHandler hand out the raised rate as well.
            data->powerRate += POWER_RATE_PER_HOOK;
            hook->setPowerRate(data->powerRate);
        }
        hooks.pushBack(hook);
        hook->setPosition(bodySize.width * layout.hookOffset.x,
                          bodySize.height * layout.hookOffset.y);
        addChild(hook, HOOK_Z_ORDER);
    }
}

void Player::setPlayerStandType(PlayerStandPosType type) {
    standType = type;
}

void Player::setTouchRect(int x, int y, int w, int h) {
    touchRect = engine::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                             static_cast<float>(h));
}

bool Player::onTouchHandler(engine::Touch* touch) {
    // Touch locations are already in world (design) coordinates.
    if (touch == nullptr || !touchRect.containsPoint(touch->getLocation())) {
        return false;
    }
    for (Hook* hook : hooks) {
        if (!hook->onTouchHandler()) {
            continue;
        }
        // Read after the hook has used the touch, so it shows what the touch led to. A hook now on
        // its way out or back clears the mood the last catch left on the miner.
        const int state = hook->getHookState();
        if (hero != nullptr && (state == HOOK_PULL || state == HOOK_EXTEND)) {
            hero->setHeroState(HERO_NORMAL);
        }
        break;
    }
    return true;
}

void Player::hookCollisionHandler(Hook* hook) {
    if (hook == nullptr) {
        return;
    }
    // Null when nothing lies under the claw or there is no run; the hook is then left to go on as
    // it was.
    ItemCatch* item = findItemUnder(hook->getCheckRect());
    if (item != nullptr) {
        switch (item->category) {
        case ITEM_BARRIER:
            blastOrBounce(hook, item);
            break;
        case ITEM_EXPLOSIVE:
            explode(hook, item);
            break;
        case ITEM_BIJOU:
            holdAndPull(hook, item);
            recordBijou(item);
            break;
        case ITEM_STONE:
            catchStone(hook, item);
            break;
        case ITEM_ANIMAL:
        case ITEM_ANIMAL_DIAMOND:
        case ITEM_ANIMAL_CART:
            catchAnimal(hook, item);
            break;
        // Plain goods, lucky bags and diamonds end up here, and so does the -1 category of an
        // unused goods index.
        default:
            holdAndPull(hook, item);
            break;
        }
        // Checked after the switch, so a stone turned into gold counts with its new weight: stone
        // 5 weighs 150, but as gold 103 on map 0 it weighs 80 and the miner does not strain.
        if (item->weight > HEAVY_WEIGHT && hero != nullptr) {
            hero->setHeroState(HERO_STRENOUS);
        }
    }
    // Every frame in which a hook is out, the field is not to be judged empty.
    setCheckGoods(false);
}

void Player::holdAndPull(Hook* hook, ItemCatch* item) {
    hook->holdItem(item);
    hook->pullHook();
}

// Runs on contact, not on delivery, so a gem is on record before the hook is back. Catching the
// same kind again writes the same 1, so the record says whether a gem was found, not how many.
// Contest games leave it untouched.
void Player::recordBijou(const ItemCatch* bijou) {
    if (isContestMode()) {
        return;
    }
    GameData* data = GameData::getInstance();
    const int slot = bijou->index - FIRST_BIJOU_INDEX;
    const uint32_t map = data->currentMap.getValue();
    // Both indices are checked before the write, because the slot comes from the item and the map
    // from the game state.
    if (slot < 0 || slot >= GameData::BIJOU_KIND_COUNT || map >= GameData::MAP_COUNT) {
        return;
    }
    data->mapBijous[map][static_cast<std::size_t>(slot)] = ZkEncryptData(1u);
}

// A blasting hook is not pulled back here, so the barrier costs it nothing. Any other hook turns
// round empty, the barrier stays on the field, and the hint tells the player why.
void Player::blastOrBounce(Hook* hook, ItemCatch* barrier) {
    if (hook->blastBarrier) {
        addBomb(false, barrier->getPositionX(), barrier->getPositionY());
        // From here on checkCollision answers false, so the same barrier cannot be hit again in
        // the next frame.
        barrier->removed = true;
        barrier->onMap = false;
        return;
    }
    if (Hint* hint = Hint::getInstance()) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        hint->setPosition(win.width * HALF, win.height * HALF);
        hint->setHint(ZkTextManager::getInstance()->getStringByName(BARRIER_HINT),
                      BARRIER_HINT_SECONDS);
    }
    hook->pullHook();
}

void Player::explode(Hook* hook, ItemCatch* explosive) {
    // The explosive stays listed on the field: the blast finds it there and sets it off again.
    addBomb(true, explosive->getPositionX(), explosive->getPositionY());
    // Only removed is set, while onMap stays true, unlike for a blasted barrier. The hook holds
    // nothing, so its return ends in the unpaid branch of hookPullEndHandler.
    explosive->removed = true;
    hook->pullHook();
}

// Stone 4 on map 2 gives 4 + 20 + 98 = 122, which the goods tables list with value 250 and weight
// 120.
int Player::goldForStone(int stoneIndex, int map) {
    return stoneIndex + map * GOLD_INDEX_STEP_PER_MAP + STONE_TO_GOLD_OFFSET;
}

void Player::catchStone(Hook* hook, ItemCatch* stone) {
    if (carType == STONE_TO_GOLD_CAR) {
        const int map = static_cast<int>(GameData::getInstance()->currentMap.getValue());
        // Done before the hook takes hold, so the load is held, weighed and paid as gold: stone 3
        // on map 0 goes from value 25 and weight 250 to 300 and 200.
        stone->setIndex(goldForStone(stone->index, map));
    }
    holdAndPull(hook, stone);
}

void Player::catchAnimal(Hook* hook, ItemCatch* item) {
    auto* animal = dynamic_cast<Animal*>(item);
    hook->holdItem(item);
    if (animal != nullptr) {
        animal->setAnimalState(ANIMAL_CAUGHT);
    }
    hook->pullHook();
    // Only a cart that is full has loads worth looking through; anything else is finished once it
    // is held and pulled.
    if (animal == nullptr || item->category != ITEM_ANIMAL_CART || !animal->isFull()) {
        return;
    }
    // A cart can pick up several loads in one frame and names only the last; every gem on it
    // comes in with the cart.
    for (engine::Node* child : animal->getChildren()) {
        // Children that are not items, such as the sprite added by ItemCatch::init, give nullptr
        // here and are passed over.
        const auto* load = dynamic_cast<const ItemCatch*>(child);
        if (load != nullptr && child->getTag() == Animal::CART_LOAD_TAG &&
            load->category == ITEM_BIJOU) {
            recordBijou(load);
        }
    }
}

void Player::hookPullEndHandler(Hook* hook) {
    if (hook == nullptr) {
        return;
    }
    ItemCatch* item = hook->getCatchedItem();
    // The hook came back empty, after a miss, a barrier or an explosive: nothing is paid and the
    // miner is cross.
    if (item == nullptr) {
        if (hero != nullptr) {
            hero->setHeroState(HERO_ANGERY);
        }
        setCheckGoods(true);
        return;
    }
    // Read everything needed from the item before the hook lets go of it: it may be its last
    // owner.
    const int value = payFor(item);
    hook->dropGoods();
    if (hero != nullptr) {
        // Judged by the item's own value, not the sum paid: a value of 80 at a money rate of 1.5
        // pays 120 but only makes him blink.
        hero->setHeroState(value >= LAUGH_VALUE ? HERO_LAUGH : HERO_BLINK);
    }
    setCheckGoods(true);
}

// Returns the value before the money rate. Gems pay no money at all, not even a pop-up.
int Player::payFor(ItemCatch* item) {
    GameData* data = GameData::getInstance();
    if (item->category == ITEM_LUCKY_BAG) {
        // The drawn sum is written back into the item, so this must run only once per bag; a
        // second call would add another draw on top.
        item->value = ValuableThing::luckyBagValue(item->value, data->luckyOn);
    }
    const int value = item->value;
    if (item->category != ITEM_BIJOU) {
        // The cast drops the fraction: a value of 15 at a rate of 1.5 pays 22.
        addMoney(static_cast<int>(data->moneyRate * static_cast<float>(value)));
    }
    return value;
}

void Player::addMoney(int amount) {
    // The pop-up is only decoration; if it cannot be created, the money is still paid.
    if (MoneyAdd* popUp = MoneyAdd::create()) {
        popUp->setMoney(amount);
        popUp->setPosition(MONEY_ADD_POSITION);
        addChild(popUp, MONEY_ADD_Z_ORDER);
    }
    GameData* data = GameData::getInstance();
    data->playSoundEffect(MONEY_SOUND);
    // Only the right-hand station of a contest game pays into purse 1; outside contests both sides
    // share purse 0.
    const bool secondPurse = isContestMode() && standType == STAND_RIGHT;
    data->runMoney[secondPurse ? 1 : 0] += static_cast<uint32_t>(amount);
    // Comes after the purse has changed, so whoever reads the game state in response sees the new
    // sum.
    data->dataChanged();
}

bool Player::fireCatchedItem() {
    for (Hook* hook : hooks) {
        if (!hook->isHoldItem()) {
            continue;
        }
        // The load goes without passing through payFor, so the station earns nothing for it.
        hook->dropGoods();
        const engine::Vec2 claw = hook->getHookPoint();
        addBomb(false, claw.x, claw.y);
        if (hero != nullptr) {
            hero->setHeroState(HERO_NORMAL);
        }
        return true;
    }
    return false;
}

bool Player::isHookClear() const {
    for (Hook* hook : hooks) {
        if (hook->isHoldItem()) {
            return false;
        }
    }
    return true;
}

void Player::datachangeHandler() {
    GameData* data = GameData::getInstance();
    const int equipped = static_cast<int>(data->equippedCar.getValue());
    // Also reached after every payment, since addMoney reports a change. Handing out the same rate
    // again is harmless because it is set, not added.
    if (equipped == carType) {
        for (Hook* hook : hooks) {
            hook->setPowerRate(data->powerRate);
        }
        return;
    }
    // The machine changed under a level on show: only the pictures follow; the hooks keep the
    // number and abilities they were built with.
    carType = equipped;
    // Turning stones into gold does follow the new machine at once, because catchStone reads
    // carType; controllable and blastBarrier are stored in the hooks and stay as they were.
    if (hero != nullptr) {
        hero->setHeroState(HERO_BLINK);
        hero->setHeroIndex(HERO_INDEX);
    }
    if (car != nullptr) {
        car->setCarIndex(static_cast<CarType>(carType));
    }
    for (Hook* hook : hooks) {
        hook->reset();
    }
}

// Miner, machine and hooks are each told by pointer. Other children, such as the pop-up from
// addMoney, get no call of their own here, and resume mirrors the same set.
void Player::pause() {
    if (hero != nullptr) {
        hero->pause();
    }
    if (car != nullptr) {
        car->pause();
    }
    for (Hook* hook : hooks) {
        hook->pause();
    }
    Node::pause();
}

void Player::resume() {
    if (hero != nullptr) {
        hero->resume();
    }
    if (car != nullptr) {
        car->resume();
    }
    for (Hook* hook : hooks) {
        hook->resume();
    }
    Node::resume();
}

PlayerHost* Player::currentHost() const {
    // Never creates a game scene: a station outliving its run has nothing to report to.
    return host != nullptr ? host : GameScene::getExistingInstance();
}

ItemCatch* Player::findItemUnder(const engine::Rect& rect) {
    PlayerHost* run = currentHost();
    return run != nullptr ? run->checkItemCollision(rect) : nullptr;
}

void Player::addBomb(bool large, float x, float y) {
    if (PlayerHost* run = currentHost()) {
        run->addABomb(large, x, y);
    }
}

// The latest call wins. With two hooks, one that is still extending takes back the check that the
// other asked for on its return.
void Player::setCheckGoods(bool check) {
    PlayerHost* run = currentHost();
    if (run == nullptr) {
        return;
    }
    if (check) {
        run->gotoCheckGoodsInGameScene();
    } else {
        run->doNotCheckGoodsInGameScene();
    }
}
