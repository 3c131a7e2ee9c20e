/*
 * These tests drive a GameMainLayer through a real scene and check how it builds a level, routes
 * touches, and resolves bombs, carts, hooks and level progress. A test usually builds a field,
 * plays the start panel to make the run live, places items or bombs, and steps the engine by
 * frames. Requests such as a bomb, a removed flag or a dropped item take effect in the field's
 * pass on a following frame, so the checks come after a step. That pass works only while the run
 * is live and not paused. The game state reached through data() is shared with the field, so it
 * has to be filled in before the call that builds stations or a level.
 */
#include "game/gameplay/GameMainLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelRunFixture.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/EventTouch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/gameplay/Animal.h"
#include "game/gameplay/Bomb.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/ItemCatch.h"
#include "game/gameplay/LevelTables.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/ValuableThing.h"
#include "game/hud/ZkGameStartPanel.h"

namespace {

// The expected layouts below are worked out for this size: half the width is 568, and touch areas
// end at 480, three quarters of the height.
constexpr float kWindowWidth = 1136.0f;
constexpr float kWindowHeight = 640.0f;

// Goods codes and animal indices are separate number ranges: 2 is an explosive for placeGoods and
// a cart animal for placeAnimal. The level tables keep both in one row by storing an animal as its
// index plus 250.
constexpr int kExplosive = 2;
constexpr int kStone = 3;
constexpr int kTreasure = 22;
constexpr int kGold = 101;
constexpr int kDiamond = 141;
constexpr int kBijou = 151;
constexpr int kKangarooCart = 2;
constexpr int kKangaroo = 0;

// The three vectors run in parallel, one entry per station, and the length of positions is also
// the expected number of players.
struct StationCase {
    int mode;
    unsigned int car;
    std::vector<engine::Vec2> positions;
    std::vector<engine::Rect> touchRects;
    std::vector<PlayerStandPosType> stands;
    bool divider;
};

// The paired stations stand at 0.3 and 0.7 of the width (340.8 and 795.2), and every station
// stands at 0.835 of the height (534.4). Each row uses a different car, so a machine left over
// from the row before would be noticed.
const StationCase kStationCases[] = {
    {GAME_MODE_SINGLE, 0, {{568.0f, 534.4f}}, {{0, 0, 1136, 480}}, {STAND_LEFT}, false},
    {GAME_MODE_DOUBLE_COOP,
     3,
     {{340.8f, 534.4f}, {795.2f, 534.4f}},
     {{0, 0, 568, 480}, {568, 0, 568, 480}},
     {STAND_LEFT, STAND_LEFT},
     false},
    {GAME_MODE_DOUBLE_PK,
     5,
     {{340.8f, 534.4f}, {795.2f, 534.4f}},
     {{0, 0, 568, 480}, {568, 0, 568, 480}},
     {STAND_LEFT, STAND_RIGHT},
     true},
};

class GameMainLayerTest : public levelrun::LevelRunFixture {
protected:
    // The base class sets up first, and the sheets are loaded before a test body builds its first
    // field.
    void SetUp() override {
        LevelRunFixture::SetUp();
        loadLevelSheets();
    }

    // Mode and level are stored before the field is created, because the field builds its stations
    // and items from them. The run is not live on return. Each call overwrites scene and field, so
    // pointers taken from an earlier field must not be used afterwards.
    GameMainLayer* makeField(int mode = GAME_MODE_SINGLE, unsigned int map = 0,
                             unsigned int level = 0) {
        data()->gameMode = mode;
        setLevel(map, level);
        scene = engine::Scene::create();
        field = GameMainLayer::create();
        scene->addChild(field);
        engine.runScene(scene);
        return field;
    }

    // A live run on a field with nothing on it.
    GameMainLayer* makeEmptyRunningField(int mode = GAME_MODE_SINGLE) {
        // The order matters: marking only sets flags, and the items are discarded by the frame
        // pass, which does nothing until the start panel has ended.
        makeField(mode);
        playStartPanel();
        markEverythingRemoved(field);
        engine.stepFrames(1);
        // These are EXPECT checks because the fatal ASSERT forms cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(field->getGoods().empty());
        EXPECT_TRUE(field->getAnimals().empty());
        return field;
    }

    // This is only the first hook of the station; a station may carry more, as car 5 does with
    // two.
    Hook* hookOf(std::size_t station) const {
        return field->getPlayers().at(station)->getHooks().at(0);
    }

    // The divider is recognised by its displayed frame, and its layout is checked on the way. A
    // misplaced divider therefore fails the test even though the result is still true.
    bool hasDivider() const {
        engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("layer_span.png");
        for (engine::Node* child : field->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite != nullptr && sprite->isFrameDisplayed(frame)) {
                EXPECT_EQ(sprite->getLocalZOrder(), 0);
                EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.805f);
                EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
                EXPECT_EQ(sprite->getPosition(), engine::Vec2(568.0f, 0.0f));
                return true;
            }
        }
        return false;
    }

    // Items are compared by address, so the one looked for must still be alive or retained;
    // otherwise a new item could sit at the same address and match.
    template <class T> static bool contains(const engine::Vector<T*>& list, const ItemCatch* item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    // Both are plain pointers without a retain, and they refer to the field built last.
    engine::Scene* scene = nullptr;
    GameMainLayer* field = nullptr;
};

TEST_F(GameMainLayerTest, BuildsTheStationsOfTheGameMode) {
    for (const StationCase& c : kStationCases) {
        SCOPED_TRACE(c.mode);
        // The car is equipped before the field is built, since the stations take their machine at
        // that point.
        data()->equippedCar = ZkEncryptData(c.car);
        makeField(c.mode);
        const engine::Vector<Player*>& players = field->getPlayers();
        // This stops the test on a mismatch, because the loop below indexes the expected vectors
        // by the number of players.
        ASSERT_EQ(players.size(), c.positions.size());
        for (std::size_t i = 0; i < players.size(); ++i) {
            Player* player = players.at(i);
            EXPECT_EQ(player->getParent(), field);
            EXPECT_EQ(player->getLocalZOrder(), 1);
            EXPECT_FLOAT_EQ(player->getPositionX(), c.positions[i].x);
            EXPECT_FLOAT_EQ(player->getPositionY(), c.positions[i].y);
            EXPECT_EQ(player->getTouchRect().origin, c.touchRects[i].origin);
            EXPECT_EQ(player->getTouchRect().size, c.touchRects[i].size);
            EXPECT_EQ(player->getPlayerStandType(), c.stands[i]);
            EXPECT_EQ(player->getCarType(), static_cast<int>(c.car));
        }
        EXPECT_EQ(hasDivider(), c.divider);
        ZkGameStartPanel* panel = field->getStartPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getParent(), field);
        EXPECT_EQ(panel->getLocalZOrder(), 10);
        EXPECT_TRUE(panel->isVisible());
        // A visible start panel and a run that is not live belong together: the run begins when
        // the panel ends.
        EXPECT_FALSE(field->isLevelRunning());
    }
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

// One field is rebuilt for all 92 levels, 4 maps of 23, so items left over from a previous level
// would also upset the counts.
TEST_F(GameMainLayerTest, LaysOutEveryLevelFromItsTableRow) {
    makeField();
    for (int map = 0; map < 4; ++map) {
        for (int level = 0; level < 23; ++level) {
            SCOPED_TRACE(testing::Message() << "map " << map << " level " << level);
            setLevel(map, level);
            field->initGameLevel();
            const int slot = levelSlot(map, level);
            const int count = levelItemCount[slot];
            // The total must match before the loop, which reads both lists by position.
            ASSERT_EQ(field->getAnimals().size() + field->getGoods().size(),
                      static_cast<std::size_t>(count));
            // A table row mixes animals and goods, while the field splits them into two lists that
            // keep the row's order. For codes 3, 252, 7 the goods are 3 and 7 and the only animal
            // has index 2, so each list needs its own cursor.
            std::size_t animal = 0;
            std::size_t thing = 0;
            for (int n = 0; n < count; ++n) {
                const int code = levelItemTypes[slot][n];
                const ItemCatch* item = nullptr;
                if (code >= 250) {
                    item = field->getAnimals().at(animal++);
                    EXPECT_EQ(item->index, code - 250);
                    EXPECT_EQ(item->getLocalZOrder(), 1);
                } else {
                    item = field->getGoods().at(thing++);
                    EXPECT_EQ(item->index, code);
                    EXPECT_EQ(item->getLocalZOrder(), 0);
                }
                EXPECT_EQ(item->getParent(), field);
                // Table positions refer to a 1024 by 768 canvas, and each axis is scaled on its
                // own to the window, so the proportions of a layout change slightly.
                EXPECT_FLOAT_EQ(item->getPositionX(),
                                kWindowWidth * levelItemPositions[slot][n].x / 1024.0f);
                EXPECT_FLOAT_EQ(item->getPositionY(),
                                kWindowHeight * levelItemPositions[slot][n].y / 768.0f);
            }
        }
    }
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

TEST_F(GameMainLayerTest, TheFirstLevelRowIsPlacedScaledFromItsCanvas) {
    makeField();
    const ItemCatch* bag = field->getGoods().at(0);
    EXPECT_EQ(bag->index, 1);
    // With the table scaling, 710 is 1136 * 640 / 1024 and 157.5 is 640 * 189 / 768. The fixed
    // numbers check the scaling independently of the formula used in the test above.
    EXPECT_FLOAT_EQ(bag->getPositionX(), 710.0f);
    EXPECT_FLOAT_EQ(bag->getPositionY(), 157.5f);
    EXPECT_EQ(field->getGoods().at(8)->index, 104);
}

TEST_F(GameMainLayerTest, RebuildingALevelReplacesItsItems) {
    makeField();
    // Held, so that no new item can take its address.
    ItemCatch* first = field->getGoods().at(0);
    first->retain();
    field->initGameLevel();
    EXPECT_EQ(field->getGoods().size(), 9u);
    EXPECT_FALSE(contains(field->getGoods(), first));
    EXPECT_EQ(first->getParent(), nullptr);
    // The child count catches old items that were dropped from the lists but left attached to the
    // field. It also shows that this level has nine goods and no animals, the 9 that later tests
    // rely on.
    EXPECT_EQ(field->getChildrenCount(), 1u + 1u + 9u); // station, start panel, items
    first->release();
}

TEST_F(GameMainLayerTest, TouchesCountOnlyInALiveRunAndOnlyTheirFirstFinger) {
    makeField(GAME_MODE_DOUBLE_COOP);
    const engine::InputInjector::Finger left{1, {100.0f, 200.0f}};
    const engine::InputInjector::Finger right{2, {900.0f, 200.0f}};
    // The panel is still up here, so a touch inside each station's area must leave both hooks
    // swinging.
    engine.multiTouch(engine::EventTouch::EventCode::BEGAN, {left, right});
    engine.multiTouch(engine::EventTouch::EventCode::ENDED, {left, right});
    EXPECT_EQ(hookOf(0)->getHookState(), HOOK_SWING);
    EXPECT_EQ(hookOf(1)->getHookState(), HOOK_SWING);

    playStartPanel();
    EXPECT_TRUE(field->isLevelRunning());
    EXPECT_FALSE(field->getStartPanel()->isVisible());
    // At y 600 the tap is above the touch areas, which end at 480.
    engine.tap(568.0f, 600.0f); // the heads-up strip belongs to no station
    EXPECT_EQ(hookOf(0)->getHookState(), HOOK_SWING);
    EXPECT_EQ(hookOf(1)->getHookState(), HOOK_SWING);

    // Both fingers arrive in one event and only the first is used, so the right station stays idle
    // although its finger lies in its area.
    engine.multiTouch(engine::EventTouch::EventCode::BEGAN, {left, right});
    engine.multiTouch(engine::EventTouch::EventCode::ENDED, {left, right});
    EXPECT_EQ(hookOf(0)->getHookState(), HOOK_EXTEND);
    EXPECT_EQ(hookOf(1)->getHookState(), HOOK_SWING);
    // The same spot works as a touch of its own, which shows that the finger's place in the event,
    // not its position, made the difference.
    engine.tap(right.location.x, right.location.y);
    EXPECT_EQ(hookOf(1)->getHookState(), HOOK_EXTEND);
}

TEST_F(GameMainLayerTest, TouchesAreHeldWhileTheFieldIsPaused) {
    makeField();
    playStartPanel();
    field->pause();
    EXPECT_TRUE(field->getPlayers().at(0)->isPaused());
    // The point lies inside the single station's area, 0..1136 by 0..480, so only the pause keeps
    // the hook from extending.
    engine.tap(568.0f, 200.0f);
    EXPECT_EQ(hookOf(0)->getHookState(), HOOK_SWING);
    field->resume();
    EXPECT_FALSE(field->getPlayers().at(0)->isPaused());
    engine.tap(568.0f, 200.0f);
    EXPECT_EQ(hookOf(0)->getHookState(), HOOK_EXTEND);
}

// Two conditions are tried one after the other: first the run has not started, then it has started
// but the field is paused. The marked items go only in the first frame where neither holds.
TEST_F(GameMainLayerTest, NothingIsDiscardedWhileTheRunIsNotLive) {
    makeField();
    markEverythingRemoved(field);
    engine.stepFrames(3);
    EXPECT_EQ(field->getGoods().size(), 9u);
    field->pause();
    field->showGameStartPanelEndCallback();
    engine.stepFrames(3);
    EXPECT_EQ(field->getGoods().size(), 9u);
    field->resume();
    engine.stepFrames(1);
    EXPECT_TRUE(field->getGoods().empty());
}

TEST_F(GameMainLayerTest, ExplosionsChainWithinOnePass) {
    makeEmptyRunningField();
    // Each explosive lies inside the blast of the one to its left (the box reaches 101 points
    // right of a bomb); the treasure is inside the last blast, the far one outside every blast.
    placeGoods(field, kExplosive, 300.0f, 200.0f);
    placeGoods(field, kExplosive, 400.0f, 200.0f);
    placeGoods(field, kExplosive, 500.0f, 200.0f);
    // The treasure's box reaches 24 points to each side, so it spans 596..644 here. The blast at
    // 500 ends at 601 and overlaps it, while the one at 400 ends at 501 and does not.
    placeGoods(field, kTreasure, 620.0f, 200.0f);
    ValuableThing* far = placeGoods(field, kTreasure, 900.0f, 200.0f);
    // Earlier sounds are cleared so that the list below holds just the explosions.
    engine.audio().clear();

    field->addABomb(true, 300.0f, 200.0f);
    // A single frame has to carry the whole chain: bombs added by the pass are handled in that
    // same pass.
    engine.stepFrames(1);
    ASSERT_EQ(field->getGoods().size(), 1u);
    EXPECT_EQ(field->getGoods().at(0), far);
    ASSERT_EQ(field->getBombs().size(), 4u);
    // The first 300 is the bomb added by the test, and the second is the one left by the explosive
    // at the same spot. The other two follow in the order the chain reached them.
    const float chainX[] = {300.0f, 300.0f, 400.0f, 500.0f};
    for (std::size_t i = 0; i < field->getBombs().size(); ++i) {
        const Bomb* bomb = field->getBombs().at(i);
        EXPECT_TRUE(bomb->isApplied());
        EXPECT_TRUE(bomb->isLarge());
        EXPECT_FLOAT_EQ(bomb->getPositionX(), chainX[i]);
        EXPECT_EQ(bomb->getParent(), field);
        EXPECT_EQ(bomb->getLocalZOrder(), 0);
    }
    EXPECT_EQ(engine.audio().effects(), std::vector<std::string>(4, "sounds/boom.wav"));
    // Things destroyed by a blast earn the player nothing.
    EXPECT_EQ(data()->runMoney[0].getValue(), 0u);

    // 0.7 seconds is long enough for the bombs to finish and leave the list.
    engine.step(0.7f);
    EXPECT_TRUE(field->getBombs().empty());
    EXPECT_EQ(field->getGoods().size(), 1u);
}

// The blast pass does not skip an explosive already marked removed while it is still listed. One
// hooked explosive therefore yields two bombs at the same place: the one added for the hook and
// the one from its own destruction.
TEST_F(GameMainLayerTest, AHookedExplosiveIsFoundAgainByItsOwnBlast) {
    makeEmptyRunningField();
    ValuableThing* explosive = placeGoods(field, kExplosive, 300.0f, 200.0f);
    explosive->retain();
    // What the station does when a hook touches an explosive.
    field->addABomb(true, 300.0f, 200.0f);
    explosive->removed = true;
    engine.stepFrames(1);
    EXPECT_TRUE(field->getGoods().empty());
    EXPECT_EQ(explosive->getParent(), nullptr);
    ASSERT_EQ(field->getBombs().size(), 2u);
    EXPECT_FLOAT_EQ(field->getBombs().at(1)->getPositionX(), 300.0f);
    explosive->release();
}

TEST_F(GameMainLayerTest, LargeExplosionsDestroyAnimalsWithTheirLoad) {
    makeEmptyRunningField();
    Animal* cart = placeAnimal(field, kKangarooCart, 300.0f, 200.0f);
    placeGoods(field, kDiamond, 300.0f, 200.0f);
    // This frame lets the cart pick up the diamond before the bomb goes off.
    engine.stepFrames(1);
    ASSERT_TRUE(cart->isFull());
    cart->retain();
    // The cart has walked during that frame, so the blast is centred on its current position.
    field->addABomb(true, cart->getPositionX(), 200.0f);
    engine.stepFrames(1);
    EXPECT_TRUE(field->getAnimals().empty());
    EXPECT_EQ(cart->getParent(), nullptr);
    // The one reference left is the test's own retain, so the field and its animal list have both
    // let go. The load stays inside the cart and goes with it.
    EXPECT_EQ(cart->getReferenceCount(), 1u);
    EXPECT_TRUE(cart->isFull());
    EXPECT_EQ(data()->runMoney[0].getValue(), 0u);
    cart->release();
}

// A small bomb is never applied to the field: it plays out and disappears, and even the explosive
// 20 points away does not go off.
TEST_F(GameMainLayerTest, SmallExplosionsDestroyNothing) {
    makeEmptyRunningField();
    placeGoods(field, kTreasure, 300.0f, 200.0f);
    placeGoods(field, kExplosive, 320.0f, 200.0f);
    placeAnimal(field, kKangaroo, 300.0f, 220.0f);
    field->addABomb(false, 300.0f, 200.0f);
    engine.stepFrames(1);
    EXPECT_EQ(field->getGoods().size(), 2u);
    EXPECT_EQ(field->getAnimals().size(), 1u);
    EXPECT_EQ(field->getBombs().size(), 1u);
    EXPECT_FALSE(field->getBombs().at(0)->isApplied());
    engine.step(0.7f);
    EXPECT_TRUE(field->getBombs().empty());
    EXPECT_EQ(field->getGoods().size(), 2u);
}

// A held item stays in the field's list, but its position is then relative to the claw. Comparing
// that with field coordinates would make it look as if it lay near the field's corner, so blasts
// and carts have to go by onMap and not by position alone.
TEST_F(GameMainLayerTest, ItemsOnAClawAreLeftToTheHookByBlastsAndCarts) {
    makeEmptyRunningField();
    Hook* hook = hookOf(0);
    ValuableThing* held = placeGoods(field, kDiamond, 300.0f, 200.0f);
    held->retain();
    hook->holdItem(held);
    ASSERT_FALSE(held->onMap);
    ASSERT_EQ(data()->holdCount, 1);
    // The held diamond lies at (0, 0) of the claw; a cart and a blast there must not take it.
    Animal* cart = placeAnimal(field, kKangarooCart, 1.0f, 0.0f);
    engine.stepFrames(1);
    EXPECT_FALSE(cart->isFull());
    field->addABomb(true, 0.0f, 0.0f);
    engine.stepFrames(1);
    EXPECT_TRUE(field->getAnimals().empty()) << "the cart itself lay in the blast";
    EXPECT_TRUE(contains(field->getGoods(), held));
    EXPECT_EQ(held->getParent(), hook->getHead());
    EXPECT_FALSE(held->removed);
    EXPECT_EQ(hook->getCatchedItem(), held);
    // A blast that took the item would leave the hook with a dangling load and the shared hold
    // count too high.
    EXPECT_EQ(data()->holdCount, 1);
    EXPECT_FLOAT_EQ(hook->getWeight(), 10.0f);
    held->release();
}

// This is the reverse case: the cart's own position is the one relative to the claw, so it must
// not be matched against goods on the field.
TEST_F(GameMainLayerTest, AHookedCartPicksNothingUp) {
    makeEmptyRunningField();
    Animal* cart = placeAnimal(field, kKangarooCart, 300.0f, 200.0f);
    hookOf(0)->holdItem(cart);
    // The cart now lies at (0, 0) of the claw; a diamond on the field there stays put.
    ValuableThing* diamond = placeGoods(field, kDiamond, 0.0f, 0.0f);
    engine.stepFrames(1);
    EXPECT_FALSE(cart->isFull());
    EXPECT_TRUE(contains(field->getGoods(), diamond));
    EXPECT_EQ(diamond->getParent(), field);
}

TEST_F(GameMainLayerTest, ACartLoadsEveryDiamondAndGemItPassesOverInOneFrame) {
    makeEmptyRunningField();
    Animal* cart = placeAnimal(field, kKangarooCart, 300.0f, 200.0f);
    ValuableThing* first = placeGoods(field, kDiamond, 300.0f, 200.0f);
    ValuableThing* second = placeGoods(field, kDiamond + 1, 305.0f, 205.0f);
    ValuableThing* gem = placeGoods(field, kBijou, 295.0f, 195.0f);
    ValuableThing* gold = placeGoods(field, kGold + 3, 300.0f, 200.0f);
    ValuableThing* stone = placeGoods(field, kStone, 300.0f, 200.0f);
    engine.stepFrames(1);
    // A cart with a single kDiamond is worth 610, as the next test shows, so the other two loads
    // add 600 between them.
    EXPECT_EQ(cart->value, 10 + 600 + 600);
    for (ValuableThing* load : {first, second, gem}) {
        EXPECT_EQ(load->getParent(), cart);
        EXPECT_FALSE(contains(field->getGoods(), load));
    }
    // The gold and the stone lie in the cart's path too, but they are not things a cart loads.
    EXPECT_EQ(field->getGoods().size(), 2u);
    EXPECT_EQ(gold->getParent(), field);
    EXPECT_EQ(stone->getParent(), field);
}

TEST_F(GameMainLayerTest, OnlyCartAnimalsLoadAndOnlyWithAnEmptyCart) {
    makeEmptyRunningField();
    Animal* walker = placeAnimal(field, kKangaroo, 300.0f, 200.0f);
    placeGoods(field, kDiamond, 300.0f, 200.0f);
    engine.stepFrames(1);
    EXPECT_EQ(walker->value, 10);
    EXPECT_EQ(field->getGoods().size(), 1u);

    Animal* cart = placeAnimal(field, kKangarooCart, 700.0f, 200.0f);
    placeGoods(field, kDiamond, 700.0f, 200.0f);
    engine.stepFrames(1);
    ASSERT_TRUE(cart->isFull());
    // The new diamond is put where the cart is now, so only the full cart keeps it from being
    // loaded.
    ValuableThing* next = placeGoods(field, kDiamond, cart->getPositionX(), 200.0f);
    engine.stepFrames(1);
    EXPECT_EQ(cart->value, 610);
    EXPECT_EQ(next->getParent(), field);
}

TEST_F(GameMainLayerTest, ItemsLetGoByAHookReturnToTheField) {
    makeEmptyRunningField();
    Animal* animal = placeAnimal(field, kKangaroo, 300.0f, 200.0f);
    ValuableThing* thing = placeGoods(field, kTreasure, 500.0f, 200.0f);
    Hook* hook = hookOf(0);
    hook->holdItem(animal);
    animal->setAnimalState(ANIMAL_CAUGHT);
    // Letting go is finished by the field: in its next frame it takes the item back as a child,
    // clears returnToMap and restores the draw order, 1 for animals and 0 for goods. An animal
    // also goes from caught back to walking.
    hook->dropGoodsOnMap();
    engine.stepFrames(1);
    EXPECT_EQ(animal->getParent(), field);
    EXPECT_EQ(animal->getLocalZOrder(), 1);
    EXPECT_FALSE(animal->returnToMap);
    EXPECT_EQ(animal->getAnimalState(), ANIMAL_WALK);

    hook->holdItem(thing);
    hook->dropGoodsOnMap();
    engine.stepFrames(1);
    EXPECT_EQ(thing->getParent(), field);
    EXPECT_EQ(thing->getLocalZOrder(), 0);
    EXPECT_FALSE(thing->returnToMap);
    EXPECT_EQ(field->getGoods().size(), 1u);
    EXPECT_EQ(field->getAnimals().size(), 1u);
}

TEST_F(GameMainLayerTest, RemovedItemsAreDiscardedAndAnimalsWalk) {
    makeEmptyRunningField();
    Animal* walker = placeAnimal(field, kKangaroo, 300.0f, 200.0f);
    Animal* gone = placeAnimal(field, kKangaroo, 500.0f, 200.0f);
    ValuableThing* blasted = placeGoods(field, 7, 700.0f, 200.0f);
    // A blasting hook leaves a barrier removed and off the field, still a child of the layer.
    blasted->removed = true;
    blasted->onMap = false;
    gone->removed = true;
    // The frame below drops the field's references, so both items are retained to be inspected
    // afterwards.
    blasted->retain();
    gone->retain();
    engine.stepFrames(1);
    EXPECT_EQ(blasted->getParent(), nullptr);
    EXPECT_EQ(gone->getParent(), nullptr);
    EXPECT_TRUE(field->getGoods().empty());
    ASSERT_EQ(field->getAnimals().size(), 1u);
    // The walker moves left at 120 points per second, which is 2 points in a frame of 1/60 second,
    // so it ends at 298. The removed animal is discarded without taking that step.
    EXPECT_FLOAT_EQ(walker->getPositionX(), 300.0f - 120.0f / 60.0f);
    EXPECT_FLOAT_EQ(gone->getPositionX(), 500.0f);
    blasted->release();
    gone->release();
}

TEST_F(GameMainLayerTest, CollisionFindsAnimalsFirstThenGoodsOnTheField) {
    makeEmptyRunningField();
    ValuableThing* under = placeGoods(field, kTreasure, 300.0f, 200.0f);
    ValuableThing* second = placeGoods(field, kTreasure, 302.0f, 200.0f);
    // The small claw rectangle overlaps both treasures and later the animal, so the result depends
    // on search order and flags, not on distance.
    const engine::Rect claw(299.9f, 199.9f, 2.5f, 2.5f);
    EXPECT_EQ(field->checkItemCollision(claw), under);
    Animal* animal = placeAnimal(field, kKangaroo, 300.0f, 200.0f);
    EXPECT_EQ(field->checkItemCollision(claw), animal);
    // An item counts only while it is on the map and not removed. Switching off one flag at a time
    // makes the search fall through to the next candidate, and finally to null.
    animal->onMap = false;
    under->removed = true;
    EXPECT_EQ(field->checkItemCollision(claw), second);
    second->onMap = false;
    EXPECT_EQ(field->checkItemCollision(claw), nullptr);
    EXPECT_EQ(field->checkItemCollision(engine::Rect(900, 100, 5, 5)), nullptr);
}

TEST_F(GameMainLayerTest, CollisionRectangleIsTruncatedToWholePoints) {
    makeEmptyRunningField();
    // The treasure's box is x 276..324; a rectangle from 324.9 truncates to 324 and touches it.
    placeGoods(field, kTreasure, 300.0f, 200.0f);
    EXPECT_EQ(field->checkItemCollision(engine::Rect(324.9f, 200.0f, 5.0f, 5.0f)), nullptr);
    EXPECT_NE(field->checkItemCollision(engine::Rect(323.9f, 200.0f, 5.0f, 5.0f)), nullptr);
    // The width is truncated as well: 270 + 6 ends at 276, exactly on the box's left edge, and
    // meeting an edge is no hit. Untruncated, the rectangle would reach 276.9 and overlap the box.
    EXPECT_EQ(field->checkItemCollision(engine::Rect(270.0f, 200.0f, 6.9f, 5.0f)), nullptr);
}

// The three flags say what is put on the field, and empty is the expected answer.
struct EmptyCase {
    const char* name;
    bool goods;
    bool animal;
    bool held;
    bool empty;
};

// Each place where something can remain is tried alone, so a check that left one out would fail in
// its own row.
const EmptyCase kEmptyCases[] = {
    {"nothing anywhere", false, false, false, true},
    {"goods on the field", true, false, false, false},
    {"an animal on the field", false, true, false, false},
    {"a hook holds an item", false, false, true, false},
};

TEST_F(GameMainLayerTest, TheFieldIsEmptyOnlyWhenNothingIsLeftAnywhere) {
    for (const EmptyCase& c : kEmptyCases) {
        SCOPED_TRACE(c.name);
        makeEmptyRunningField(GAME_MODE_DOUBLE_COOP);
        if (c.goods) {
            placeGoods(field, kTreasure, 300.0f, 200.0f);
        }
        if (c.animal) {
            placeAnimal(field, kKangaroo, 300.0f, 200.0f);
        }
        if (c.held) {
            // An item the field no longer lists.
            ValuableThing* load = ValuableThing::create();
            load->setIndex(kTreasure);
            // The second station holds the item, so looking at the first station's hook alone
            // would not be enough.
            hookOf(1)->holdItem(load);
        }
        EXPECT_EQ(field->isNoGoods(), c.empty);
    }
}

TEST_F(GameMainLayerTest, TheBombPropTakesTheLoadOfTheFirstStationHoldingOne) {
    makeEmptyRunningField(GAME_MODE_DOUBLE_COOP);
    ValuableThing* load = placeGoods(field, kTreasure, 300.0f, 200.0f);
    hookOf(1)->holdItem(load);
    // The first station's hook is empty, so the search has to go on to the second. The bomb added
    // is a small one, which spares everything around the load.
    field->propBombHandler();
    EXPECT_FALSE(hookOf(1)->isHoldItem());
    EXPECT_TRUE(load->removed);
    ASSERT_EQ(field->getBombs().size(), 1u);
    EXPECT_FALSE(field->getBombs().at(0)->isLarge());
    // With no hook holding anything, the prop adds no bomb.
    field->propBombHandler();
    EXPECT_EQ(field->getBombs().size(), 1u);
}

TEST_F(GameMainLayerTest, BombsSurviveARebuildAndActInTheNextRun) {
    makeField();
    playStartPanel();
    const ItemCatch* firstOfLevel = field->getGoods().at(0);
    // The position is copied now because the rebuild replaces the level's items, after which
    // firstOfLevel must not be used.
    const engine::Vec2 spot = firstOfLevel->getPosition();
    field->addABomb(true, spot.x, spot.y);
    field->addABomb(false, 100.0f, 100.0f);
    field->restartLevel();
    EXPECT_EQ(field->getBombs().size(), 2u);
    EXPECT_FALSE(field->isLevelRunning());
    EXPECT_EQ(field->getGoods().size(), 9u);

    // Calling the panel's end callback directly starts the run without playing the panel.
    field->showGameStartPanelEndCallback();
    engine.stepFrames(1);
    EXPECT_TRUE(field->getBombs().at(0)->isApplied());
    // The upper bound is loose because the blast may take neighbours along with the first item.
    EXPECT_LT(field->getGoods().size(), 9u);
    EXPECT_NE(field->getGoods().at(0)->getPosition(), spot);
    engine.step(0.7f);
    EXPECT_TRUE(field->getBombs().empty());
}

TEST_F(GameMainLayerTest, AFinishedBombListedAtARebuildIsDroppedUnapplied) {
    makeField();
    const engine::Vec2 spot = field->getGoods().at(0)->getPosition();
    field->addABomb(true, spot.x, spot.y);
    // The run has not started, so the bomb plays to its end without the field applying it. Only
    // finished bombs are dropped in the next run; the unfinished ones of the test above still act.
    engine.step(0.7f);
    ASSERT_TRUE(field->getBombs().at(0)->isFinished());
    field->restartLevel();
    field->showGameStartPanelEndCallback();
    engine.stepFrames(1);
    EXPECT_TRUE(field->getBombs().empty());
    EXPECT_EQ(field->getGoods().size(), 9u);
}

// The hook's update must run before the field's pass in each frame. In the other order, a thing
// pulled in would stay listed until the following frame. The rebuilt case matters because new
// stations are added to a field that is already running.
TEST_F(GameMainLayerTest, APullEndsBeforeTheFieldLogicOfTheSameFrameAfterARebuild) {
    for (bool rebuilt : {false, true}) {
        SCOPED_TRACE(rebuilt ? "second level" : "first level");
        makeField();
        if (rebuilt) {
            // nextLevel builds the level found in the game state, so the number is raised first.
            data()->currentLevel = ZkEncryptData(1u);
            field->nextLevel();
        }
        playStartPanel();
        markEverythingRemoved(field);
        engine.stepFrames(1);
        // The hook is fetched only now, because building the next level replaces the stations.
        Hook* hook = hookOf(0);
        ValuableThing* thing = placeGoods(field, kTreasure, 300.0f, 200.0f);
        thing->retain();
        hook->holdItem(thing);
        hook->pullHook();
        // The limit of 600 frames keeps a pull that does not end from hanging the test; the check
        // after the loop then reports it.
        for (int frame = 0; frame < 600 && hook->getHookState() == HOOK_PULL; ++frame) {
            engine.stepFrames(1);
        }
        ASSERT_EQ(hook->getHookState(), HOOK_SWING);
        // The pull ended in the frame just stepped, and that frame's goods pass dropped it.
        EXPECT_TRUE(thing->removed);
        EXPECT_TRUE(field->getGoods().empty());
        EXPECT_EQ(data()->runMoney[0].getValue(), 50u);
        thing->release();
    }
}

// The before and after values are the mapProgress entries of the played map and of the one after
// it, where -1 means locked. reachedLevel is the current level at the time of the call; levels are
// 0..22, so 23 means the map is finished.
struct ProgressCase {
    const char* name;
    unsigned int map;
    unsigned int reachedLevel;
    int progressBefore;
    int nextMapBefore;
    int progressAfter;
    unsigned int mapAfter;
    int nextMapAfter;
};

// Progress only rises: 4 becomes 5, but 9 stays 9 when level 5 is reached. Finishing a map turns
// the next one from -1 to 0, and an entry already at 5 is kept.
const ProgressCase kProgressCases[] = {
    {"a new level opens", 0, 5, 4, -1, 5, 0, -1},
    {"an opened level stays", 0, 5, 9, -1, 9, 0, -1},
    {"a locked map stays locked", 1, 5, -1, -1, -1, 1, -1},
    {"the last level opens the next map", 0, 23, 22, -1, 23, 1, 0},
    {"an open next map keeps its progress", 0, 23, 22, 5, 23, 1, 5},
    {"map 2 leads to map 3", 2, 23, 22, -1, 23, 3, 0},
};

TEST_F(GameMainLayerTest, NextLevelRecordsTheProgressAndBuildsTheLevel) {
    for (const ProgressCase& c : kProgressCases) {
        SCOPED_TRACE(c.name);
        makeField(GAME_MODE_SINGLE, c.map, 0);
        data()->mapProgress = {0, -1, -1, -1};
        data()->mapProgress[c.map] = c.progressBefore;
        // The rows stop at map 2, so map + 1 stays within the four entries.
        data()->mapProgress[c.map + 1] = c.nextMapBefore;
        data()->currentLevel = ZkEncryptData(c.reachedLevel);
        field->nextLevel();
        EXPECT_EQ(data()->mapProgress[c.map], c.progressAfter);
        EXPECT_EQ(data()->currentMap.getValue(), c.mapAfter);
        EXPECT_EQ(data()->mapProgress[c.map + 1], c.nextMapAfter);
        EXPECT_EQ(data()->currentLevel.getValue(), c.reachedLevel);
        // Level 23 has no table row, so there is no layout to compare for the rows that finish a
        // map.
        if (c.reachedLevel < 23) {
            const int slot = levelSlot(c.map, c.reachedLevel);
            EXPECT_EQ(field->getAnimals().size() + field->getGoods().size(),
                      static_cast<std::size_t>(levelItemCount[slot]));
            EXPECT_TRUE(field->getStartPanel()->isVisible());
        }
    }
}

// There is no map after 3, so the progress goes from 22 to 23 while the current map stays.
TEST_F(GameMainLayerTest, TheLastMapsLastLevelLeavesTheMapAsItIs) {
    makeField(GAME_MODE_SINGLE, 3, 22);
    data()->mapProgress = {23, 23, 23, 22};
    data()->currentLevel = ZkEncryptData(23u);
    field->nextLevel();
    EXPECT_EQ(data()->currentMap.getValue(), 3u);
    EXPECT_EQ(data()->mapProgress[3], 23);
}

TEST_F(GameMainLayerTest, RestartRebuildsTheStationsForTheEquippedMachine) {
    makeField(GAME_MODE_DOUBLE_PK);
    playStartPanel();
    // Held, so that no new hook can take its address.
    Hook* oldHook = hookOf(0);
    oldHook->retain();
    // Equipping a machine does not alter stations already built; the restart picks it up. Car 5 is
    // recognisable by its two hooks.
    data()->equippedCar = ZkEncryptData(5u);
    field->restartLevel();
    EXPECT_FALSE(field->isLevelRunning());
    for (Player* player : field->getPlayers()) {
        EXPECT_EQ(player->getCarType(), 5);
        EXPECT_EQ(player->getHooks().size(), 2u);
    }
    EXPECT_NE(hookOf(0), oldHook);
    EXPECT_EQ(oldHook->getParent(), nullptr);
    oldHook->release();
    // The rebuild has to apply the contest layout again, with the second station standing on the
    // right.
    EXPECT_EQ(field->getPlayers().at(1)->getPlayerStandType(), STAND_RIGHT);
    EXPECT_TRUE(field->getStartPanel()->isVisible());
}

} // namespace
