/*
 * Runs the play field on one flag, `running`: initGameLevel() clears it and lays out the items,
 * the start panel's closing callback sets it, and both touches and gameLogic() do nothing while it
 * is false. A live frame handles explosions, then animals, then goods, and finally lets the
 * controller look at the result. The passes read the flags an item carries (onMap, returnToMap,
 * removed) to decide whether it is discarded, put back or hit. An item on the field is held both
 * by its list and by the layer's children, so discarding one takes a detach and then an erase.
 * Calls to the level run go through controller(), which gives null unless this layer is that
 * scene's play field.
 */
#include "game/gameplay/GameMainLayer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "engine/action/CallFunc.h"
#include "engine/action/FiniteTimeAction.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchAllAtOnce.h"
#include "engine/core/Touch.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/gameplay/Animal.h"
#include "game/gameplay/Bomb.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/ItemCatch.h"
#include "game/gameplay/LevelTables.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/ValuableThing.h"
#include "game/hud/GameHelpLayer.h"
#include "game/hud/ZkCreateGamePanel.h"
#include "game/hud/ZkGameStartPanel.h"

namespace {

// A station: its x as a share of the window width, and its touch area's left edge and width as
// shares of the window width. Every station stands at the same height and its touch area
// reaches from the bottom of the window to the bottom of the heads-up strip.
struct StationLayout {
    float x;
    float touchLeft;
    float touchWidth;
};

constexpr std::array<StationLayout, 1> SINGLE_STATIONS = {{{0.5f, 0.0f, 1.0f}}};
// On a window 1000 wide the stations stand at x 300 and 700, and their touch areas split the
// window at 500 without overlapping.
constexpr std::array<StationLayout, 2> DOUBLE_STATIONS = {{{0.3f, 0.0f, 0.5f}, {0.7f, 0.5f, 0.5f}}};
constexpr float STATION_HEIGHT_SHARE = 0.835f;
constexpr float TOUCH_HEIGHT_SHARE = 0.75f;

constexpr const char* DIVIDER_FRAME = "layer_span.png";
constexpr float DIVIDER_SCALE_Y = 0.805f;

constexpr const char* BOOM_SOUND = "sounds/boom.wav";

// The cart's pick-up area is the middle half of its picture.
constexpr float CART_REACH_SHARE = 0.25f;

// A mode other than the two double ones gets the single station. The span views a constant array
// at namespace scope, so it stays valid after the return.
std::span<const StationLayout> stationsForMode(int mode) {
    if (mode == GAME_MODE_DOUBLE_COOP || mode == GAME_MODE_DOUBLE_PK) {
        return DOUBLE_STATIONS;
    }
    return SINGLE_STATIONS;
}

bool isCartLoad(const ItemCatch* item) {
    return item->category == ITEM_DIAMOND || item->category == ITEM_BIJOU;
}

// Runs `pass` over a list by index; when the pass erases the entry it is given it returns
// true, and the walk stays at that index so the next entry is not skipped. Entries appended
// during the walk are visited too.
template <class T, class Pass> void walkList(engine::Vector<T*>& list, Pass pass) {
    // A pass may erase only the entry it was given, and must return true exactly when it did: true
    // without an erase would repeat the same index forever. The entry is not used after the pass,
    // since the erase may have dropped its last reference.
    for (std::size_t i = 0; i < list.size();) {
        if (!pass(i, list.at(i))) {
            ++i;
        }
    }
}

} // namespace

GameMainLayer::GameMainLayer() = default;

GameMainLayer::~GameMainLayer() {
    // Stations are counted references and may outlive the layer; clearing the host keeps them from
    // calling a destroyed one.
    for (Player* player : players) {
        player->setHost(nullptr);
    }
}

bool GameMainLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    GameData* data = GameData::getInstance();
    data->resetLevelData();
    createStations();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (data->gameMode == GAME_MODE_DOUBLE_PK) {
        engine::Sprite* divider = engine::Sprite::createWithSpriteFrameName(DIVIDER_FRAME);
        if (divider != nullptr) {
            divider->setScaleY(DIVIDER_SCALE_Y);
            // Anchored at its bottom edge, so the vertical scale shortens the divider from the top
            // and its foot stays on the window's bottom.
            divider->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
            divider->setPosition(window.width / 2.0f, 0.0f);
            addChild(divider, DIVIDER_Z_ORDER);
        }
    }
    startPanel = ZkCreateGamePanel::create();
    // The panel is optional: without it showGameStartPanel() goes straight to the closing
    // callback, so the level still starts.
    if (startPanel != nullptr) {
        startPanel->setPosition(window.width / 2.0f, window.height);
        startPanel->setVisible(false);
        addChild(startPanel, START_PANEL_Z_ORDER);
    } else {
        engine::log("GameMainLayer: no start panel for game mode %d", data->gameMode);
    }
    // Must follow the creation of the stations and the panel, because laying out a level ends by
    // showing the panel.
    initGameLevel();
    return true;
}

void GameMainLayer::createStations() {
    GameData* data = GameData::getInstance();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const std::span<const StationLayout> layouts = stationsForMode(data->gameMode);
    const bool contest = data->gameMode == GAME_MODE_DOUBLE_PK;
    const int touchHeight = static_cast<int>(window.height * TOUCH_HEIGHT_SHARE);
    // A station that cannot be built is skipped, so `players` may be shorter than the layout. The
    // list order is left to right, and touches are offered in that order.
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        Player* player = Player::create();
        if (player == nullptr) {
            engine::log("GameMainLayer: station %zu could not be built", i);
            continue;
        }
        const StationLayout& layout = layouts[i];
        player->setHost(this);
        player->setPlayerIndex(static_cast<int>(data->equippedCar.getValue()));
        // On a 960 by 640 window the right station of a pair gets left edge 480, width 480 and
        // height 480.
        player->setTouchRect(static_cast<int>(window.width * layout.touchLeft), 0,
                             static_cast<int>(window.width * layout.touchWidth), touchHeight);
        // Only the contest mode assigns sides; in the other modes the stand type is left as the
        // player created it.
        if (contest) {
            player->setPlayerStandType(i == 0 ? STAND_LEFT : STAND_RIGHT);
        }
        player->setPosition(window.width * layout.x, window.height * STATION_HEIGHT_SHARE);
        players.pushBack(player);
        addChild(player, STATION_Z_ORDER);
    }
}

// Keeps the same Player objects and only sets their machine again, so position, touch area, side
// and host stay as createStations() left them.
void GameMainLayer::rebuildStations() {
    const int carType = static_cast<int>(GameData::getInstance()->equippedCar.getValue());
    for (Player* player : players) {
        player->setPlayerIndex(carType);
    }
}

// The listener and the schedule are set up on each entry and taken down in onExit(), so the two
// methods must stay paired; otherwise a second entry would register them twice.
void GameMainLayer::onEnter() {
    Layer::onEnter();
    touchListener = engine::EventListenerTouchAllAtOnce::create();
    touchListener->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches,
                                           engine::Event* event) {
        onTouchesBeganHandler(touches, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
    schedule(&GameMainLayer::gameLogic);
}

void GameMainLayer::onExit() {
    unschedule(&GameMainLayer::gameLogic);
    if (touchListener != nullptr) {
        getEventDispatcher()->removeEventListener(touchListener);
        // The member is a plain, uncounted pointer, so it is cleared once the dispatcher has let
        // the listener go.
        touchListener = nullptr;
    }
    Layer::onExit();
}

// Detaching works on the children only and leaves the list being walked unchanged; the lists let
// go of their items afterwards. Items that a claw holds are dropped from the lists too.
void GameMainLayer::clearItems() {
    for (Animal* animal : animals) {
        detachFromField(animal);
    }
    animals.clear();
    for (ValuableThing* thing : goods) {
        detachFromField(thing);
    }
    goods.clear();
}

void GameMainLayer::initGameLevel() {
    // Stops touches and frame logic first, so nothing acts on a half-built field;
    // showGameStartPanelEndCallback() sets it again.
    running = false;
    clearItems();
    GameData* data = GameData::getInstance();
    const std::uint32_t map = data->currentMap.getValue();
    const std::uint32_t level = data->currentLevel.getValue();
    // Guards the table lookups below. An unknown level leaves the field empty but still goes
    // through the start panel.
    if (map >= static_cast<std::uint32_t>(kLevelMapCount) ||
        level >= static_cast<std::uint32_t>(kLevelsPerMap)) {
        engine::log("GameMainLayer: no level %u on map %u", level, map);
        showGameStartPanel();
        return;
    }
    const int slot = levelSlot(static_cast<int>(map), static_cast<int>(level));
    // The upper bound keeps the loop inside the table row; the lower one means that a count of 0
    // still reads one entry.
    const int count = std::clamp(levelItemCount[slot], 1, kLevelItemCapacity);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    for (int n = 0; n < count; ++n) {
        const std::int32_t code = levelItemTypes[slot][n];
        const LevelItemPosition& spot = levelItemPositions[slot][n];
        // Table positions are in canvas units and scale with the window: half the canvas width
        // lands at half the window width, whatever its size.
        const engine::Vec2 position(window.width * spot.x / kLevelCanvasWidth,
                                    window.height * spot.y / kLevelCanvasHeight);
        // One code range serves both kinds: kAnimalCodeBase itself becomes animal index 0, the
        // next code index 1, while lower codes are goods indexes as they stand.
        if (code >= kAnimalCodeBase) {
            Animal* animal = Animal::create();
            if (animal == nullptr) {
                continue;
            }
            animal->setIndex(code - kAnimalCodeBase);
            animal->setPosition(position);
            placeAnimal(animal);
        } else {
            ValuableThing* thing = ValuableThing::create();
            if (thing == nullptr) {
                continue;
            }
            thing->setIndex(code);
            thing->setPosition(position);
            placeGoods(thing);
        }
    }
    showGameStartPanel();
}

void GameMainLayer::placeGoods(ValuableThing* thing) {
    goods.pushBack(thing);
    addChild(thing, GOODS_Z_ORDER);
}

void GameMainLayer::placeAnimal(Animal* animal) {
    animals.pushBack(animal);
    addChild(animal, ANIMAL_Z_ORDER);
}

void GameMainLayer::showGameStartPanel() {
    if (startPanel == nullptr) {
        showGameStartPanelEndCallback();
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // A level may be rebuilt while the panel is still playing; without this the earlier sequence
    // would reach its callback and start the run too soon.
    startPanel->stopAllActions();
    startPanel->setVisible(true);
    startPanel->setArgs();
    startPanel->setPosition(window.width / 2.0f, window.height);
    engine::CallFunc* end = engine::CallFunc::create([this] { showGameStartPanelEndCallback(); });
    engine::FiniteTimeAction* show = startPanel->getAction();
    if (show == nullptr) {
        // With no show action the callback still runs as an action of the panel, so the run goes
        // live by the same route.
        startPanel->runAction(end);
    } else {
        startPanel->runAction(engine::Sequence::create(show, end, nullptr));
    }
}

void GameMainLayer::showGameStartPanelEndCallback() {
    if (startPanel != nullptr) {
        startPanel->setVisible(false);
    }
    // Set before the controller is looked up, so the field goes live even when no controller is
    // found; only the game tick and the help layer depend on one.
    running = true;
    GameScene* scene = controller();
    if (scene == nullptr) {
        return;
    }
    scene->startGameTick();
    const GameData* data = GameData::getInstance();
    if (data->showTeach && data->gameMode != GAME_MODE_DOUBLE_PK) {
        GameHelpLayer::showHelpLayer(scene);
    }
}

void GameMainLayer::gameLogic(float dt) {
    if (!running) {
        return;
    }
    explosionPass();
    animalPass(dt);
    goodsPass();
    // Asked last, so the controller judges the lists after this frame's removals.
    if (GameScene* scene = controller()) {
        scene->checkItemsInGame();
    }
}

void GameMainLayer::explosionPass() {
    // Chains resolve within one frame: a blast that reaches an explosive appends a new bomb to
    // this list, and the walk gets to it later in the same pass. A large bomb strikes once,
    // guarded by its applied mark; a small one removes nothing here.
    walkList(bombs, [this](std::size_t i, Bomb* bomb) {
        if (bomb->isFinished()) {
            removeChild(bomb, true);
            bombs.erase(i);
            return true;
        }
        if (bomb->isLarge() && !bomb->isApplied()) {
            blowUpGoods(bomb);
            blowUpAnimals(bomb);
            bomb->setApplied();
        }
        return false;
    });
}

// Items held by a hook lie in the claw's space and are out of the blast's reach; a hooked
// explosive stays on the field and is found by its own blast.
void GameMainLayer::blowUpGoods(Bomb* bomb) {
    walkList(goods, [this, bomb](std::size_t i, ValuableThing* thing) {
        if (!thing->onMap || !bomb->checkCollision(thing)) {
            return false;
        }
        if (thing->category == ITEM_EXPLOSIVE) {
            // The position is read while the item is still held by the list. The new bomb goes
            // into `bombs`, which explosionPass() is walking by index, so growing it there is
            // allowed.
            addABomb(true, thing->getPositionX(), thing->getPositionY());
            thing->removed = true;
        }
        // Detach comes before erase because the list's reference keeps the item alive until then;
        // afterwards it may be gone.
        detachFromField(thing);
        goods.erase(i);
        return true;
    });
}

// Works like blowUpGoods(), except that a struck animal sets off no further blast.
void GameMainLayer::blowUpAnimals(Bomb* bomb) {
    walkList(animals, [this, bomb](std::size_t i, Animal* animal) {
        if (!animal->onMap || !bomb->checkCollision(animal)) {
            return false;
        }
        detachFromField(animal);
        animals.erase(i);
        return true;
    });
}

void GameMainLayer::animalPass(float dt) {
    walkList(animals, [this, dt](std::size_t i, Animal* animal) {
        if (animal->removed) {
            detachFromField(animal);
            animals.erase(i);
            return true;
        }
        // Clearing the flag makes the return happen once. The parent check avoids adding an animal
        // that is still a child, and a returning cart loads nothing until the next frame.
        if (animal->returnToMap && animal->onMap) {
            animal->returnToMap = false;
            if (animal->getParent() == nullptr) {
                addChild(animal, ANIMAL_Z_ORDER);
            }
            animal->setAnimalState(ANIMAL_WALK);
        } else if (animal->category == ITEM_ANIMAL_CART && animal->onMap && !animal->isFull()) {
            loadCart(animal);
        }
        // Reached by every animal not discarded above, including one that is off the map.
        animal->move(dt);
        return false;
    });
}

// A cart hanging on a claw lies in the claw's space and picks nothing up, and a load still
// held by a hook cannot be taken off it.
void GameMainLayer::loadCart(Animal* animal) {
    const engine::Size size = animal->getSpriteContentSize();
    // With the cart at x 100 and a picture 80 wide, left is 100 - 20 = 80 and the width 40, so the
    // area spans 80 to 120. The height is worked out the same way, and fractions are cut off.
    const int left = static_cast<int>(animal->getPositionX() - size.width * CART_REACH_SHARE);
    const int bottom = static_cast<int>(animal->getPositionY() - size.height * CART_REACH_SHARE);
    const int width = static_cast<int>(size.width * 2.0f * CART_REACH_SHARE);
    const int height = static_cast<int>(size.height * 2.0f * CART_REACH_SHARE);
    for (std::size_t i = 0; i < goods.size(); ++i) {
        ValuableThing* thing = goods.at(i);
        if (thing->onMap && isCartLoad(thing) &&
            thing->checkCollision(left, bottom, width, height)) {
            animal->putOnCar(thing);
        }
    }
}

void GameMainLayer::goodsPass() {
    walkList(goods, [this](std::size_t i, ValuableThing* thing) {
        if (thing->removed) {
            detachFromField(thing);
            goods.erase(i);
            return true;
        }
        // Both flags are needed: an item marked to return but not yet on the map waits for a later
        // frame.
        if (thing->returnToMap && thing->onMap) {
            thing->returnToMap = false;
            if (thing->getParent() == nullptr) {
                addChild(thing, GOODS_Z_ORDER);
            }
        }
        return false;
    });
}

void GameMainLayer::detachFromField(ItemCatch* item) {
    // An item hanging elsewhere, such as on a claw, has another parent and is left there; only the
    // field's own children are removed.
    if (item->getParent() == this) {
        removeChild(item, true);
    }
}

void GameMainLayer::onTouchesBeganHandler(const std::vector<engine::Touch*>& touches,
                                          engine::Event*) {
    if (!running || touches.empty()) {
        return;
    }
    engine::Touch* first = touches.front();
    for (Player* player : players) {
        // The first station that accepts the touch ends the search, so one touch drives at most
        // one station.
        if (player->onTouchHandler(first)) {
            return;
        }
    }
}

// Only creates the explosion; its damage is dealt by explosionPass(), so a bomb added outside that
// pass waits for the next live frame. The sound plays even if the bomb cannot be created.
void GameMainLayer::addABomb(bool large, float x, float y) {
    GameData::getInstance()->playSoundEffect(BOOM_SOUND);
    Bomb* bomb = Bomb::create();
    if (bomb == nullptr) {
        return;
    }
    bomb->setType(large);
    bomb->setPosition(x, y);
    bombs.pushBack(bomb);
    addChild(bomb, BOMB_Z_ORDER);
}

ItemCatch* GameMainLayer::checkItemCollision(const engine::Rect& rect) {
    const int x = static_cast<int>(rect.origin.x);
    const int y = static_cast<int>(rect.origin.y);
    const int w = static_cast<int>(rect.size.width);
    const int h = static_cast<int>(rect.size.height);
    for (Animal* animal : animals) {
        // Items off the map are passed over, so one that has already been taken is not found
        // again.
        if (animal->onMap && animal->checkCollision(x, y, w, h)) {
            return animal;
        }
    }
    for (ValuableThing* thing : goods) {
        if (thing->onMap && thing->checkCollision(x, y, w, h)) {
            return thing;
        }
    }
    return nullptr;
}

// The hooks are asked as well because the lists alone do not tell whether a claw still holds
// something.
bool GameMainLayer::isNoGoods() const {
    return goods.empty() && animals.empty() &&
           std::all_of(players.begin(), players.end(),
                       [](const Player* player) { return player->isHookClear(); });
}

bool GameMainLayer::propBombHandler() {
    // Stops at the first station that fires, so one use of the prop blows up one station's catch
    // even if both hooks are loaded.
    return std::any_of(players.begin(), players.end(),
                       [](Player* player) { return player->fireCatchedItem(); });
}

void GameMainLayer::restartLevel() {
    rebuildStations();
    initGameLevel();
}

void GameMainLayer::nextLevel() {
    GameData* data = GameData::getInstance();
    const std::uint32_t map = data->currentMap.getValue();
    const std::uint32_t level = data->currentLevel.getValue();
    if (map < static_cast<std::uint32_t>(GameData::MAP_COUNT)) {
        // Unsigned on purpose: a locked map (-1) is never opened here.
        if (static_cast<std::uint32_t>(data->mapProgress[map]) < level) {
            data->mapProgress[map] = static_cast<std::int32_t>(level);
        }
    }
    data->dataChanged();
    // currentLevel counts from 0 and has already been advanced, so a value equal to LEVELS_PER_MAP
    // means the map's last level was just finished.
    if (level >= static_cast<std::uint32_t>(GameData::LEVELS_PER_MAP)) {
        const std::uint32_t nextMap = map + 1;
        if (nextMap < static_cast<std::uint32_t>(GameData::MAP_COUNT)) {
            data->currentMap = ZkEncryptData(nextMap);
            // A negative value marks a locked map; one that is already open keeps its progress.
            // After the last map there is nothing to open, and the run just leaves.
            if (data->mapProgress[nextMap] < 0) {
                data->mapProgress[nextMap] = 0;
            }
        }
        // Leaving may free this layer: nothing of it is touched afterwards.
        if (GameScene* scene = controller()) {
            scene->backToLevelScene();
        }
        return;
    }
    rebuildStations();
    initGameLevel();
}

void GameMainLayer::pause() {
    Layer::pause();
    // The stations are held one by one. Animals need no such call to stop walking, since move() is
    // driven by gameLogic(), which is held with the layer.
    for (Player* player : players) {
        player->pause();
    }
}

void GameMainLayer::resume() {
    Layer::resume();
    for (Player* player : players) {
        player->resume();
    }
}

GameScene* GameMainLayer::controller() const {
    GameScene* scene = GameScene::getExistingInstance();
    // The existing scene may have a different play field, so a layer that is not the current one
    // gets null and cannot steer another run.
    return scene != nullptr && scene->getMainLayer() == this ? scene : nullptr;
}

// Stations know the layer only as their host, so their requests are passed on here; without a
// controller they are dropped.
void GameMainLayer::gotoCheckGoodsInGameScene() {
    if (GameScene* scene = controller()) {
        scene->gotoCheckGoodsInGameScene();
    }
}

void GameMainLayer::doNotCheckGoodsInGameScene() {
    if (GameScene* scene = controller()) {
        scene->doNotCheckGoodsInGameScene();
    }
}
