/*
 * Tests a mining station, the Player node with its miner, machine and hooks, against a small stub
 * of the play field. A typical test puts a station on the scene, lays items under a claw, fires
 * with a touch and steps frames, or hands a loaded hook straight to the pull-end handler. Results
 * are read from the hook, the item, the stub's records and the GameData singleton, which holds the
 * money, the rates and the equipped machine. Since that state outlives a station, tests that loop
 * over cases put back what a case changed before the next one starts.
 */
#include "game/gameplay/Player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ItemTestSheets.h"
#include "support/EngineTest.h"
#include "support/GameRunTest.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "game/data/GameData.h"
#include "game/gameplay/Animal.h"
#include "game/gameplay/Car.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/Hero.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/PlayerHost.h"
#include "game/gameplay/ValuableThing.h"
#include "game/ui/Hint.h"
#include "game/ui/MoneyAdd.h"
#include "game/ui/ZkTextManager.h"

namespace {

// Positions and touch areas are fractions of this size. Stations stand at 0.835 * 640 = 534.4,
// above the default touch area, which ends at 0.75 * 640 = 480.
constexpr float W = 1136.0f;
constexpr float H = 640.0f;
const engine::Vec2 SINGLE_STATION{0.5f * W, 0.835f * H};
const engine::Vec2 LEFT_STATION{0.3f * W, 0.835f * H};
const engine::Vec2 RIGHT_STATION{0.7f * W, 0.835f * H};
// Codes from here up stand for animals: 254 is animal kind 4. The goods indices used in these
// tests stay below it, the highest being 156.
constexpr int ANIMAL_CODE = 250;

// Stands in for the play field: the items it lays out are found in order, the first lying
// on the field under the claw; explosions and the empty-field flag are recorded.
class FieldStub : public PlayerHost {
public:
    struct Bomb {
        bool large;
        float x;
        float y;
    };

    // Items with onMap false are passed over, so one that has been caught is not reported again
    // while it is still in the list. The claw's rectangle is cut to whole numbers because
    // checkCollision is given ints.
    ItemCatch* checkItemCollision(const engine::Rect& rect) override {
        for (ItemCatch* item : items) {
            if (item->onMap && item->checkCollision(static_cast<int>(rect.origin.x),
                                                    static_cast<int>(rect.origin.y),
                                                    static_cast<int>(rect.size.width),
                                                    static_cast<int>(rect.size.height))) {
                return item;
            }
        }
        return nullptr;
    }
    void addABomb(bool large, float x, float y) override { bombs.push_back({large, x, y}); }
    void gotoCheckGoodsInGameScene() override { checkGoods = true; }
    void doNotCheckGoodsInGameScene() override { checkGoods = false; }

    // The vector holds a reference to its items, so an item stays alive here after it has left the
    // scene. Its order decides which of two overlapping items is found.
    engine::Vector<ItemCatch*> items;
    std::vector<Bomb> bombs;
    bool checkGoods = false;
};

class PlayerTest : public testsupport::EngineTest {
protected:
    // The old GameData is released first, so the pointer kept in data belongs to this test's
    // instance. The sheets must be loaded before a station is built, because its parts are placed
    // by the size of the machine's body frame.
    void SetUp() override {
        GameData::releaseInstance();
        itemtests::loadItemSheets();
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        frames->addSpriteFramesWithFile("res/hero.plist");
        testsupport::loadCommonSheet();
        frames->addSpriteFramesWithFile("res/game_scene.plist");
        scene = engine::Scene::create();
        engine.runScene(scene);
        data = GameData::getInstance();
    }

    // GameData is released last because stations on stage are registered with it and leave its
    // list when they leave the stage.
    void TearDown() override {
        Hint::releaseInstance();
        ZkTextManager::releaseInstance();
        EngineTest::TearDown();
        GameData::releaseInstance();
    }

    Player* addStation(int carType, engine::Vec2 position = SINGLE_STATION,
                       engine::Rect area = {0.0f, 0.0f, W, 0.75f * H}) {
        // This has to be set before the station enters the stage. Entering refreshes the station
        // from the game state, and a different equipped car would then replace the machine that
        // setPlayerIndex built.
        data->equippedCar = static_cast<uint32_t>(carType);
        Player* player = Player::create();
        player->setHost(&field);
        player->setPlayerIndex(carType);
        player->setPosition(position);
        player->setTouchRect(static_cast<int>(area.origin.x), static_cast<int>(area.origin.y),
                             static_cast<int>(area.size.width), static_cast<int>(area.size.height));
        scene->addChild(player, 1);
        return player;
    }

    // A goods index, or ANIMAL_CODE + kind, laid on the field at `position`.
    ItemCatch* lay(int code, engine::Vec2 position) {
        ItemCatch* item = nullptr;
        if (code >= ANIMAL_CODE) {
            item = itemtests::makeItem<Animal>(code - ANIMAL_CODE, position.x, position.y);
        } else {
            item = itemtests::makeItem<ValuableThing>(code, position.x, position.y);
        }
        // The item now belongs to both the scene and the stub's list. Taking it off one leaves it
        // on the other, so tests that reuse the field clear the list themselves.
        scene->addChild(item);
        field.items.pushBack(item);
        return item;
    }

    // The y axis points up, so subtracting moves down. The default distance is short enough for
    // the claw to touch the item in the first frame after firing, which fireAndStep relies on.
    static engine::Vec2 belowClaw(const Hook* hook, float distance = 10.0f) {
        return hook->getHookPoint() - engine::Vec2(0.0f, distance);
    }

    static bool touch(Player* player, engine::Vec2 at) {
        return player->onTouchHandler(engine::Touch::create(0, at));
    }

    // Fires the station's first hook with a touch inside its area and lets it extend a frame.
    void fireAndStep(Player* player) {
        // The point lies one unit inside the lower left corner of the area, (1, 1) for the default
        // one. A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(touch(player, player->getTouchRect().origin + engine::Vec2(1.0f, 1.0f)));
        engine.stepFrames(1);
    }

    // An item held by the hook alone, as at the end of a pull.
    ItemCatch* holdOnHook(Hook* hook, int code) {
        // The item is laid to get it built and onto the scene, then taken off the stub's list so
        // that the claw cannot find it. Holding it directly skips the contact handling, so neither
        // the miner's face nor a stone's index changes on the way.
        ItemCatch* item = lay(code, belowClaw(hook));
        field.items.eraseObject(item);
        hook->holdItem(item);
        hook->pullHook();
        return item;
    }

    // Looks at direct children and returns the first pop-up. A null result is how a test sees that
    // nothing was paid.
    static MoneyAdd* popUpOf(const Player* player) {
        for (engine::Node* child : player->getChildren()) {
            if (auto* popUp = dynamic_cast<MoneyAdd*>(child)) {
                return popUp;
            }
        }
        return nullptr;
    }

    // Hints are looked for on the scene itself, not below the station, so one left over from an
    // earlier case would be found again.
    Hint* hintOnScene() const {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* hint = dynamic_cast<Hint*>(child)) {
                return hint;
            }
        }
        return nullptr;
    }

    FieldStub field;
    engine::Scene* scene = nullptr;
    GameData* data = nullptr;
};

// The expected offsets of machine, miner and hooks are fractions of this size.
engine::Size bodySize(const char* frame) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)->getOriginalSize();
}

TEST_F(PlayerTest, EachMachineTypeBuildsItsStationAndHookAbilities) {
    // Offsets are relative to the station's own position. For type 1 the machine sits 0.05 body
    // widths to the right and 0.3 body heights below it, while the miner sits 0.45 heights above.
    const struct {
        int carType;
        const char* body;
        engine::Vec2 car, hero, hook;
        int hooks;
        bool controllable, blastBarrier;
    } cases[] = {
        {0, "car0_body.png", {0, -0.5f}, {0, 0.5f}, {-0.05f, -0.7f}, 1, false, false},
        {1, "car1_body.png", {0.05f, -0.3f}, {0.05f, 0.45f}, {0, -0.6f}, 1, true, false},
        {2, "car2_body.png", {0, -0.55f}, {0.1f, 0.6f}, {0.1f, -0.7f}, 1, false, false},
        {3, "car3_body.png", {0, -0.25f}, {0.1f, 0.65f}, {0, -0.675f}, 1, false, true},
        {4, "car4_body.png", {0, -0.35f}, {0.05f, 0.45f}, {0, -0.6f}, 1, false, true},
        {5, "car5_body_0.png", {0, -0.35f}, {0.1f, 0.6f}, {0, -0.7f}, 2, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carType);
        Player* player = addStation(c.carType);
        const engine::Size body = bodySize(c.body);
        // With a width of 0 every expected x would be 0 as well, and the comparisons below would
        // say nothing about the layout.
        ASSERT_GT(body.width, 0.0f);
        EXPECT_EQ(player->getCarType(), c.carType);
        EXPECT_EQ(player->getCar()->getCarType(), c.carType);
        EXPECT_EQ(player->getCar()->getPosition(),
                  engine::Vec2(body.width * c.car.x, body.height * c.car.y));
        EXPECT_EQ(player->getHero()->getPosition(),
                  engine::Vec2(body.width * c.hero.x, body.height * c.hero.y));
        EXPECT_EQ(player->getHero()->getRestFrame(),
                  engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("blink_0_0.png"));
        // The machine is drawn over the miner, the hooks behind both.
        EXPECT_GT(player->getCar()->getOrderOfArrival(), player->getHero()->getOrderOfArrival());
        ASSERT_EQ(player->getHooks().size(), static_cast<std::size_t>(c.hooks));
        // The two hooks of type 5 are expected at the same place, with the same index and
        // abilities.
        for (Hook* hook : player->getHooks()) {
            EXPECT_EQ(hook->getParent(), player);
            EXPECT_EQ(hook->getLocalZOrder(), -1);
            EXPECT_EQ(hook->getPosition(),
                      engine::Vec2(body.width * c.hook.x, body.height * c.hook.y));
            EXPECT_EQ(hook->getHookIndex(), c.carType);
            EXPECT_EQ(hook->getHookState(), HOOK_SWING);
            EXPECT_EQ(hook->controllable, c.controllable);
            EXPECT_EQ(hook->blastBarrier, c.blastBarrier);
        }
        // The station is taken off before the next type is built, so that it no longer follows
        // changes of the game state.
        player->removeFromParent();
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_EQ(engine.missingResourceCount(), 0) << engine.missingResources().front();
}

TEST_F(PlayerTest, MachineTypeThreeRaisesThePowerRateForEveryHook) {
    // Both stations stay off the stage at first, so no refresh reaches their hooks. Each type 3
    // station adds 0.5 to the shared rate, 1.0 to 1.5 to 2.0, and a hook keeps the rate it was
    // built with. That is why the left hook still has 1.5 after the second station is built.
    data->equippedCar = 3u;
    Player* left = Player::create();
    left->setPlayerIndex(3);
    EXPECT_FLOAT_EQ(data->powerRate, 1.5f);
    EXPECT_FLOAT_EQ(left->getHooks().at(0)->getPowerRate(), 1.5f);

    Player* right = Player::create();
    right->setPlayerIndex(3);
    EXPECT_FLOAT_EQ(data->powerRate, 2.0f);
    EXPECT_FLOAT_EQ(right->getHooks().at(0)->getPowerRate(), 2.0f);
    EXPECT_FLOAT_EQ(left->getHooks().at(0)->getPowerRate(), 1.5f);

    // The first change of the game state (here: the station entering the stage) evens them.
    scene->addChild(left);
    scene->addChild(right);
    EXPECT_FLOAT_EQ(left->getHooks().at(0)->getPowerRate(), 2.0f);
    EXPECT_FLOAT_EQ(right->getHooks().at(0)->getPowerRate(), 2.0f);

    // Other machines leave it alone.
    data->resetLevelData();
    // The reset above brought the rate back from 2.0 to 1.0. Without it the comparison with 1.0
    // would fail for every type here.
    for (int type : {0, 1, 2, 4, 5}) {
        data->equippedCar = static_cast<uint32_t>(type);
        Player::create()->setPlayerIndex(type);
        EXPECT_FLOAT_EQ(data->powerRate, 1.0f) << type;
    }
}

TEST_F(PlayerTest, RebuildingCleansUpTheOldHooksMinerAndMachine) {
    Player* player = addStation(5);
    engine.stepFrames(1); // lets the pool go of the new nodes
    // The vector keeps the four old nodes, miner, machine and two hooks, alive after the station
    // lets go of them, so that they can still be examined.
    engine::Vector<engine::Node*> old{player->getHero(), player->getCar()};
    for (Hook* hook : player->getHooks()) {
        old.pushBack(hook);
    }
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Shows that a hook is scheduled to begin with, otherwise the check after the rebuild would
    // pass without any cleanup.
    ASSERT_TRUE(scheduler->isUpdateScheduled(player->getHooks().at(0)));

    player->setPlayerIndex(1);
    // A count of 1 is the reference held by the vector. It holds only because the frame stepped
    // earlier let the pool drop its own references.
    for (engine::Node* node : old) {
        EXPECT_EQ(node->getParent(), nullptr);
        EXPECT_FALSE(scheduler->isUpdateScheduled(node));
        EXPECT_EQ(node->getReferenceCount(), 1u) << "only this test holds it";
    }
    // The three children are the miner, the machine and the single hook of type 1.
    EXPECT_EQ(player->getChildrenCount(), 3u);
    ASSERT_EQ(player->getHooks().size(), 1u);
    EXPECT_TRUE(player->getHooks().at(0)->controllable);
    EXPECT_TRUE(scheduler->isUpdateScheduled(player->getHooks().at(0)));

    // An unknown machine leaves the station as it was.
    Hook* kept = player->getHooks().at(0);
    // The values 6 and -1 lie just outside the known types 0 to 5. The hook is compared by
    // pointer, so rebuilding the same machine would be noticed too.
    player->setPlayerIndex(6);
    player->setPlayerIndex(-1);
    EXPECT_EQ(player->getCarType(), 1);
    EXPECT_EQ(player->getHooks().at(0), kept);
}

TEST_F(PlayerTest, TouchAreasPerModeDecideWhichStationFires) {
    const engine::Rect whole{0, 0, W, 0.75f * H};
    // The left area ends at x = 568 and the right one starts there. A touch exactly on that line
    // goes to station 0, which is asked first, so the left area has to count its right edge as
    // inside.
    const engine::Rect leftHalf{0, 0, W / 2, 0.75f * H};
    const engine::Rect rightHalf{W / 2, 0, W / 2, 0.75f * H};
    const struct {
        const char* name;
        bool twoStations;
        engine::Vec2 at;
        int expectedStation; // -1: no station uses it
    } cases[] = {
        {"single, anywhere below the top strip", false, {1100, 20}, 0},
        {"single, top quarter", false, {600, 0.75f * H + 1}, -1},
        {"two, left half", true, {100, 100}, 0},
        {"two, right half", true, {1000, 300}, 1},
        {"two, on the dividing line", true, {W / 2, 200}, 0},
        {"two, top quarter", true, {1000, 600}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Player*> stations;
        if (c.twoStations) {
            stations = {addStation(0, LEFT_STATION, leftHalf),
                        addStation(0, RIGHT_STATION, rightHalf)};
        } else {
            stations = {addStation(0, SINGLE_STATION, whole)};
        }
        // The field offers the touch to each station in turn until one uses it.
        int used = -1;
        // The loop stops at the first station that uses the touch, so the other one is never asked
        // and its hook must still be swinging.
        for (std::size_t i = 0; i < stations.size() && used < 0; ++i) {
            if (touch(stations[i], c.at)) {
                used = static_cast<int>(i);
            }
        }
        EXPECT_EQ(used, c.expectedStation);
        for (std::size_t i = 0; i < stations.size(); ++i) {
            const bool fired = static_cast<int>(i) == c.expectedStation;
            EXPECT_EQ(stations[i]->getHooks().at(0)->getHookState(),
                      fired ? HOOK_EXTEND : HOOK_SWING);
            // A station at rest shows the blinking miner, and firing changes him to the normal
            // face, so his state also tells which station fired.
            EXPECT_EQ(stations[i]->getHero()->getHeroState(), fired ? HERO_NORMAL : HERO_BLINK);
            stations[i]->removeFromParent();
        }
    }
}

TEST_F(PlayerTest, ATouchInsideIsUsedEvenWhenEveryHookIsBusy) {
    // The states are one flat list read as touch * hooks + hook. With two hooks, entries 2 and 3
    // belong to the second touch, so the six entries of type 5 cover three touches.
    const struct {
        int carType;
        std::vector<int> statesAfterEachTouch; // of hook 0 and hook 1, per touch
    } cases[] = {
        // A plain hook answers once; a controllable one turns back on the second touch.
        {0, {HOOK_EXTEND, HOOK_EXTEND, HOOK_EXTEND}},
        {1, {HOOK_EXTEND, HOOK_PULL, HOOK_PULL}},
        // Two hooks: the second answers while the first is busy.
        {5, {HOOK_EXTEND, HOOK_SWING, HOOK_EXTEND, HOOK_EXTEND, HOOK_EXTEND, HOOK_EXTEND}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carType);
        Player* player = addStation(c.carType);
        const std::size_t hooks = player->getHooks().size();
        for (std::size_t t = 0; t * hooks < c.statesAfterEachTouch.size(); ++t) {
            // No frame is stepped between touches, so a change of state here comes from the touch
            // and not from the hook's own movement.
            EXPECT_TRUE(touch(player, {300, 200}));
            for (std::size_t h = 0; h < hooks; ++h) {
                EXPECT_EQ(player->getHooks().at(h)->getHookState(),
                          c.statesAfterEachTouch[t * hooks + h])
                    << "touch " << t << " hook " << h;
            }
        }
        // At y = 600 the touch is above the area, which ends at 480. Both this and a null touch
        // must be reported as not used.
        EXPECT_FALSE(touch(player, {300, 600}));
        EXPECT_FALSE(player->onTouchHandler(nullptr));
        player->removeFromParent();
    }
}

// What a hook does on contact, by category and machine.
TEST_F(PlayerTest, EachCategoryMeetsEachKindOfHook) {
    enum Bomb { NO_BOMB, SMALL, LARGE };
    // The heldIndex is the index the item must have once it is held. It differs from the code for
    // animals, which have their kind there, and for stones caught by machine type 4, which turn to
    // gold. Those rows follow 101 + 10 * map + (stone - 3): stone 5 on map 1 gives 101 + 10 + 2 =
    // 113. The last column says whether the load makes the miner strain.
    const struct {
        const char* name;
        int carType;
        int map;
        int code;
        bool held;
        int heldIndex;
        int hookState;
        Bomb bomb;
        bool removed;
        bool onMap;
        bool hint;
        bool strains;
    } cases[] = {
        {"large gold", 0, 0, 101, true, 101, HOOK_PULL, NO_BOMB, false, false, false, true},
        {"small gold", 0, 0, 104, true, 104, HOOK_PULL, NO_BOMB, false, false, false, false},
        {"treasure, controllable", 1, 0, 22, true, 22, HOOK_PULL, NO_BOMB, false, false, false,
         false},
        {"lucky bag", 2, 0, 1, true, 1, HOOK_PULL, NO_BOMB, false, false, false, false},
        {"diamond, two hooks", 5, 0, 141, true, 141, HOOK_PULL, NO_BOMB, false, false, false,
         false},
        {"bijou", 3, 0, 151, true, 151, HOOK_PULL, NO_BOMB, false, false, false, false},
        {"heavy stone", 0, 0, 3, true, 3, HOOK_PULL, NO_BOMB, false, false, false, true},
        {"light stone, blasting", 3, 0, 6, true, 6, HOOK_PULL, NO_BOMB, false, false, false, false},
        {"stone to gold, map 0", 4, 0, 3, true, 101, HOOK_PULL, NO_BOMB, false, false, false, true},
        {"stone to gold, map 1", 4, 1, 5, true, 113, HOOK_PULL, NO_BOMB, false, false, false,
         false},
        {"stone to gold, map 2, largest", 4, 2, 3, true, 121, HOOK_PULL, NO_BOMB, false, false,
         false, true},
        {"stone to gold, map 2", 4, 2, 4, true, 122, HOOK_PULL, NO_BOMB, false, false, false, true},
        {"stone to gold, map 3", 4, 3, 6, true, 134, HOOK_PULL, NO_BOMB, false, false, false,
         false},
        {"barrier bounces", 0, 0, 7, false, 0, HOOK_PULL, NO_BOMB, false, true, true, false},
        {"barrier bounces, controllable", 1, 0, 8, false, 0, HOOK_PULL, NO_BOMB, false, true, true,
         false},
        {"barrier blasted, type 3", 3, 0, 7, false, 0, HOOK_EXTEND, SMALL, true, false, false,
         false},
        {"barrier blasted, type 4", 4, 0, 8, false, 0, HOOK_EXTEND, SMALL, true, false, false,
         false},
        {"barrier blasted, type 5", 5, 0, 7, false, 0, HOOK_EXTEND, SMALL, true, false, false,
         false},
        {"explosive", 0, 0, 2, false, 0, HOOK_PULL, LARGE, true, true, false, false},
        {"explosive, blasting", 5, 0, 2, false, 0, HOOK_PULL, LARGE, true, true, false, false},
        {"walker", 0, 0, ANIMAL_CODE + 0, true, 0, HOOK_PULL, NO_BOMB, false, false, false, false},
        {"diamond carrier, controllable", 1, 1, ANIMAL_CODE + 4, true, 4, HOOK_PULL, NO_BOMB, false,
         false, false, false},
        {"cart", 4, 2, ANIMAL_CODE + 8, true, 8, HOOK_PULL, NO_BOMB, false, false, false, false},
    };
    const std::string barrierText = ZkTextManager::getInstance()->getStringByName("baffle_suggest");
    // An empty text would let the comparison with the hint's label pass even if the text had not
    // been loaded.
    ASSERT_FALSE(barrierText.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The map has to be set before the catch, because it decides which gold a stone turns
        // into.
        data->currentMap = static_cast<uint32_t>(c.map);
        field.bombs.clear();
        Player* player = addStation(c.carType);
        Hook* hook = player->getHooks().at(0);
        ItemCatch* item = lay(c.code, belowClaw(hook));
        // The place is noted before the frame runs, since the explosion must be reported where the
        // item was laid.
        const engine::Vec2 itemAt = item->getPosition();

        fireAndStep(player);

        EXPECT_EQ(hook->getCatchedItem(), c.held ? item : nullptr);
        EXPECT_EQ(hook->getHookState(), c.hookState);
        EXPECT_EQ(data->holdCount, c.held ? 1 : 0);
        if (c.held) {
            EXPECT_EQ(item->index, c.heldIndex);
            EXPECT_FALSE(item->onMap);
        } else {
            EXPECT_EQ(item->onMap, c.onMap);
        }
        // The flags removed and onMap are separate. A blasted barrier has left the field as well,
        // while an explosive is marked as removed with onMap still true.
        EXPECT_EQ(item->removed, c.removed);
        if (auto* animal = dynamic_cast<Animal*>(item)) {
            EXPECT_EQ(animal->getAnimalState(), ANIMAL_CAUGHT);
        }
        // This must be an ASSERT because the first entry is read right after it.
        ASSERT_EQ(field.bombs.size(), c.bomb == NO_BOMB ? 0u : 1u);
        if (c.bomb != NO_BOMB) {
            EXPECT_EQ(field.bombs[0].large, c.bomb == LARGE);
            EXPECT_EQ(engine::Vec2(field.bombs[0].x, field.bombs[0].y), itemAt);
        }
        Hint* hint = hintOnScene();
        EXPECT_EQ(hint != nullptr, c.hint);
        if (hint != nullptr) {
            EXPECT_EQ(hint->hintLabel->getString(), barrierText);
            EXPECT_EQ(hint->getPosition(), engine::Vec2(W / 2, H / 2));
            // Without this the next case would find the old hint on the scene.
            hint->removeSelf();
        }
        EXPECT_EQ(player->getHero()->getHeroState(), c.strains ? HERO_STRENOUS : HERO_NORMAL);

        // Whatever a case leaves behind would disturb the next one: the item would still lie in
        // the stub's list, holdCount would go on from 1, and a type 3 station would leave the
        // power rate raised by 0.5.
        player->removeFromParent();
        item->removeFromParent();
        field.items.clear();
        data->resetLevelData();
    }
    EXPECT_EQ(engine.missingResourceCount(), 0) << engine.missingResources().front();
}

TEST_F(PlayerTest, ABlastedBarrierLetsTheHookCatchWhatLiesBehindIt) {
    Player* player = addStation(3);
    Hook* hook = player->getHooks().at(0);
    ItemCatch* barrier = lay(7, belowClaw(hook));
    // The gold lies on the same vertical line as the barrier but 120 below the claw, so the hook
    // reaches it only if it keeps extending after the blast.
    ItemCatch* gold = lay(104, belowClaw(hook, 120.0f));
    fireAndStep(player);
    EXPECT_TRUE(barrier->removed);
    // The limit of 600 frames ends the loop if the hook never stops extending, and the checks
    // below then fail instead of the test hanging.
    for (int frame = 0; frame < 600 && hook->getHookState() == HOOK_EXTEND; ++frame) {
        engine.stepFrames(1);
    }
    EXPECT_EQ(hook->getCatchedItem(), gold);
    // The one explosion is the barrier's. Catching the gold must not add another.
    EXPECT_EQ(field.bombs.size(), 1u);
}

TEST_F(PlayerTest, EveryFrameOfExtendingClearsTheEmptyFieldCheck) {
    Player* player = addStation(0);
    Hook* hook = player->getHooks().at(0);
    // Set by hand, so that both leaving it alone and clearing it can be seen.
    field.checkGoods = true;
    engine.stepFrames(3);
    EXPECT_TRUE(field.checkGoods) << "a swinging hook leaves it alone";
    fireAndStep(player);
    EXPECT_FALSE(field.checkGoods) << "cleared with nothing under the claw";

    // Back empty: the miner is angry and the field is to be checked.
    hook->pullHook();
    // The flag and the miner's mood are checked once the hook is back and swinging, as the end of
    // the pull is what sets them.
    for (int frame = 0; frame < 600 && hook->getHookState() != HOOK_SWING; ++frame) {
        engine.stepFrames(1);
    }
    EXPECT_TRUE(field.checkGoods);
    EXPECT_EQ(player->getHero()->getHeroState(), HERO_ANGERY);
}

TEST_F(PlayerTest, BijousAreRecordedOutsideTheContestMode) {
    const struct {
        const char* name;
        int mode;
        bool onCart;
        bool diamondLoadedAfter; // the cart picked up a diamond after the gem
        bool recorded;
    } cases[] = {
        {"single", GAME_MODE_SINGLE, false, false, true},
        {"co-operative", GAME_MODE_DOUBLE_COOP, false, false, true},
        {"contest", GAME_MODE_DOUBLE_PK, false, false, false},
        {"on a cart, single", GAME_MODE_SINGLE, true, false, true},
        {"on a cart, contest", GAME_MODE_DOUBLE_PK, true, false, false},
        {"on a cart under a diamond, single", GAME_MODE_SINGLE, true, true, true},
        {"on a cart under a diamond, contest", GAME_MODE_DOUBLE_PK, true, true, false},
    };
    // The record is indexed by map and by bijou - 151, so 156 caught on map 2 has to appear at
    // [2][5] and nowhere else in the table.
    constexpr int map = 2;
    constexpr int bijou = 156;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, as a gem recorded by an earlier one would still be counted.
        data->mapBijous = {};
        data->gameMode = c.mode;
        data->currentMap = static_cast<uint32_t>(map);
        Player* player = addStation(0);
        Hook* hook = player->getHooks().at(0);
        if (c.onCart) {
            // The cast relies on the code: ANIMAL_CODE + 8 makes lay build an Animal, here the
            // cart.
            auto* cart = static_cast<Animal*>(lay(ANIMAL_CODE + 8, belowClaw(hook)));
            ValuableThing* gem = ValuableThing::create();
            gem->setIndex(bijou);
            cart->putOnCar(gem);
            // The diamond is loaded after the gem, so a search that looked at the last load alone
            // would miss the bijou.
            if (c.diamondLoadedAfter) {
                ValuableThing* diamond = ValuableThing::create();
                diamond->setIndex(141);
                cart->putOnCar(diamond);
            }
        } else {
            lay(bijou, belowClaw(hook));
        }
        fireAndStep(player);
        // In the contest cases nothing is to be recorded, so without a real catch they would pass
        // for the wrong reason.
        ASSERT_TRUE(hook->isHoldItem());
        for (int m = 0; m < 4; ++m) {
            for (int k = 0; k < 8; ++k) {
                const bool expected = c.recorded && m == map && k == bijou - 151;
                EXPECT_EQ(data->mapBijous[m][k].getValue(), expected ? 1u : 0u) << m << " " << k;
            }
        }
        player->removeFromParent();
        field.items.clear();
    }
}

TEST_F(PlayerTest, APullEndPaysTheValueTimesTheMoneyFactorAndSetsTheMood) {
    // The pay is the value times the factor with the fraction dropped: 25 * 1.3 = 32.5 pays 32.
    // The miner laughs from 100 on, so gold worth exactly 100 is the lowest case that makes him
    // laugh. A bijou is marked -1 because no pop-up may appear for it, which differs from paying
    // 0.
    const struct {
        const char* name;
        int code;
        float moneyRate;
        int pay; // -1: nothing paid
        HERO_STATE mood;
    } cases[] = {
        {"gold 300 at factor 2", 101, 2.0f, 600, HERO_LAUGH},
        {"gold worth exactly 100", 104, 1.0f, 100, HERO_LAUGH},
        {"treasure 40", 21, 1.0f, 40, HERO_BLINK},
        {"treasure 40 at factor 1.5", 21, 1.5f, 60, HERO_BLINK},
        {"stone 25 at factor 1.3, truncated", 3, 1.3f, 32, HERO_BLINK},
        {"diamond at factor 3", 141, 3.0f, 1800, HERO_LAUGH},
        {"diamond carrier", ANIMAL_CODE + 1, 1.0f, 610, HERO_LAUGH},
        {"walker", ANIMAL_CODE + 9, 2.0f, 20, HERO_BLINK},
        {"bijou pays nothing", 151, 2.0f, -1, HERO_BLINK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data->resetLevelData();
        data->moneyRate = c.moneyRate;
        Player* player = addStation(0);
        Hook* hook = player->getHooks().at(0);
        holdOnHook(hook, c.code);
        // Sounds made so far are dropped, so that the list checked below holds just those of the
        // pull end. The flag is cleared for the same reason.
        engine.audio().clear();
        field.checkGoods = false;

        // The handler is called directly, so the hook does not have to travel back first.
        player->hookPullEndHandler(hook);

        EXPECT_FALSE(hook->isHoldItem());
        EXPECT_EQ(data->holdCount, 0);
        EXPECT_EQ(data->runMoney[0].getValue(), static_cast<uint32_t>(c.pay < 0 ? 0 : c.pay));
        EXPECT_EQ(data->runMoney[1].getValue(), 0u);
        MoneyAdd* popUp = popUpOf(player);
        // The pop-up must be there exactly when something is paid, and the block below can then
        // rely on the pointer matching the case.
        ASSERT_EQ(popUp != nullptr, c.pay >= 0);
        const std::vector<std::string> expectedSounds =
            c.pay >= 0 ? std::vector<std::string>{"sounds/add_money.wav"}
                       : std::vector<std::string>{};
        if (popUp != nullptr) {
            EXPECT_EQ(popUp->getPosition(), engine::Vec2(-150, 0));
            EXPECT_EQ(popUp->getLocalZOrder(), 100);
            auto* amount = dynamic_cast<engine::Label*>(popUp->getChildren().at(1));
            ASSERT_NE(amount, nullptr);
            EXPECT_EQ(amount->getString(), std::to_string(c.pay));
        }
        std::vector<std::string> effects = engine.audio().effects();
        // The laugh has to come after the money sound. It is checked and taken off the end, so the
        // rest can be compared with the same list for both moods.
        if (c.mood == HERO_LAUGH) {
            ASSERT_FALSE(effects.empty());
            EXPECT_EQ(effects.back(), "sounds/da_xiao.wav");
            effects.pop_back();
        }
        EXPECT_EQ(effects, expectedSounds);
        EXPECT_EQ(player->getHero()->getHeroState(), c.mood);
        EXPECT_TRUE(field.checkGoods);
        player->removeFromParent();
    }
    EXPECT_EQ(engine.missingResourceCount(), 0) << engine.missingResources().front();
}

TEST_F(PlayerTest, TheLuckyBagDrawsItsValueWhenItArrives) {
    // The bounds come from 15 + draw, plus 200 when lucky, times the factor. With luck and factor
    // 2 they are (15 + 0 + 200) * 2 = 430 and (15 + 199 + 200) * 2 = 828.
    const struct {
        bool lucky;
        float moneyRate;
        int low, high; // the pay for draws 0 and 199
    } cases[] = {
        {false, 1.0f, 15, 214},
        {true, 1.0f, 215, 414},
        {true, 2.0f, 430, 828},
    };
    for (const auto& c : cases) {
        for (unsigned int seed : {1u, 2u, 7u, 42u, 1000u}) {
            SCOPED_TRACE(std::to_string(seed) + (c.lucky ? " lucky" : ""));
            data->resetLevelData();
            data->luckyOn = c.lucky;
            data->moneyRate = c.moneyRate;
            Player* player = addStation(0);
            Hook* hook = player->getHooks().at(0);
            ItemCatch* bag = holdOnHook(hook, 1);
            // The hook lets go of the bag at the end of the pull, and the extra reference keeps it
            // alive for reading its value afterwards.
            bag->retain();

            // Seeding twice with the same number makes the handler draw the same random number as
            // the line between. This works only while the handler's first call of rand is the one
            // for the bag. Dividing by 2147483648 keeps the quotient below 1 where RAND_MAX is
            // 2147483647, so the draw ends at 199.
            std::srand(seed);
            const int draw = static_cast<int>(std::rand() / 2147483648.0 * 200.0);
            std::srand(seed);
            player->hookPullEndHandler(hook);

            const int value = 15 + draw + (c.lucky ? 200 : 0);
            // The value is stored without the money factor, which comes in just for the pay.
            EXPECT_EQ(bag->value, value);
            const auto pay = static_cast<int>(data->runMoney[0].getValue());
            EXPECT_EQ(pay, static_cast<int>(c.moneyRate * static_cast<float>(value)));
            EXPECT_GE(pay, c.low);
            EXPECT_LE(pay, c.high);
            EXPECT_EQ(player->getHero()->getHeroState(), value >= 100 ? HERO_LAUGH : HERO_BLINK);
            bag->release();
            player->removeFromParent();
        }
    }
}

TEST_F(PlayerTest, TheContestModeKeepsSeparatePurses) {
    // The side matters in the contest mode alone, where the right station pays into purse 1. In
    // the other modes both sides share purse 0.
    const struct {
        int mode;
        PlayerStandPosType stand;
        int purse;
    } cases[] = {
        {GAME_MODE_SINGLE, STAND_LEFT, 0},      {GAME_MODE_SINGLE, STAND_RIGHT, 0},
        {GAME_MODE_DOUBLE_COOP, STAND_LEFT, 0}, {GAME_MODE_DOUBLE_COOP, STAND_RIGHT, 0},
        {GAME_MODE_DOUBLE_PK, STAND_LEFT, 0},   {GAME_MODE_DOUBLE_PK, STAND_RIGHT, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.stand));
        data->resetLevelData();
        data->gameMode = c.mode;
        Player* player = addStation(0);
        player->setPlayerStandType(c.stand);
        // Two payments show that money is added to the purse and not overwritten: 250 + 50 = 300.
        player->addMoney(250);
        player->addMoney(50);
        EXPECT_EQ(data->runMoney[c.purse].getValue(), 300u);
        EXPECT_EQ(data->runMoney[1 - c.purse].getValue(), 0u);
        player->removeFromParent();
    }
}

TEST_F(PlayerTest, TheBombPropBlowsUpTheFirstLoad) {
    Player* player = addStation(5);
    Hook* first = player->getHooks().at(0);
    Hook* second = player->getHooks().at(1);
    EXPECT_TRUE(player->isHookClear());
    EXPECT_FALSE(player->fireCatchedItem());
    EXPECT_TRUE(field.bombs.empty());

    // The second hook gets the load while the first stays empty, so the station has to look past a
    // hook that holds nothing.
    holdOnHook(second, 101);
    // The face is set by hand because holdOnHook skips the contact that would make the miner
    // strain.
    player->getHero()->setHeroState(HERO_STRENOUS);
    EXPECT_FALSE(player->isHookClear());

    EXPECT_TRUE(player->fireCatchedItem());
    EXPECT_TRUE(player->isHookClear());
    EXPECT_EQ(first->getHookState(), HOOK_SWING);
    EXPECT_EQ(second->getHookState(), HOOK_PULL) << "it goes on returning";
    ASSERT_EQ(field.bombs.size(), 1u);
    EXPECT_FALSE(field.bombs[0].large);
    // The explosion belongs at the claw, not at the station or where the item was laid.
    EXPECT_EQ(engine::Vec2(field.bombs[0].x, field.bombs[0].y), second->getHookPoint());
    EXPECT_EQ(player->getHero()->getHeroState(), HERO_NORMAL);
    EXPECT_EQ(data->holdCount, 0);
    EXPECT_EQ(data->runMoney[0].getValue(), 0u);
    // With the load gone the prop finds nothing more to blow up, although the hook is still on its
    // way back.
    EXPECT_FALSE(player->fireCatchedItem());

    for (int frame = 0; frame < 600 && second->getHookState() != HOOK_SWING; ++frame) {
        engine.stepFrames(1);
    }
    // The load was destroyed, so the hook arrives empty and the miner reacts as to a failed catch.
    EXPECT_EQ(player->getHero()->getHeroState(), HERO_ANGERY);
}

TEST_F(PlayerTest, GameStateChangesReachTheStationWhileItIsOnStage) {
    Player* player = addStation(0);
    EXPECT_TRUE(data->isRegistered(player));
    Hook* hook = player->getHooks().at(0);

    // Writing the field alone does not reach the hooks. They take over the new rate when
    // dataChanged tells the registered stations.
    data->powerRate = 2.0f;
    data->dataChanged();
    EXPECT_FLOAT_EQ(hook->getPowerRate(), 2.0f);

    // Another machine equipped under a level on show: the pictures follow, the hooks reset
    // but keep how they were built.
    fireAndStep(player);
    // The hook was built for type 0, so its index stays 0 and it cannot blast barriers, although a
    // station built as type 4 could. Firing first makes the return to swinging visible.
    data->equippedCar = 4u;
    data->dataChanged();
    EXPECT_EQ(player->getCarType(), 4);
    EXPECT_EQ(player->getCar()->getCarType(), CAR_TYPE_4);
    EXPECT_EQ(player->getHero()->getHeroState(), HERO_BLINK);
    EXPECT_EQ(hook->getHookState(), HOOK_SWING);
    EXPECT_EQ(player->getHooks().size(), 1u);
    EXPECT_EQ(hook->getHookIndex(), 0);
    EXPECT_FALSE(hook->blastBarrier);

    // Removing the station drops the scene's reference, so this one keeps it alive until it is
    // added again. It is given back at the end, when the scene holds the station once more.
    player->retain();
    player->removeFromParent();
    EXPECT_FALSE(data->isRegistered(player));
    // This change is made while the station is off stage and must not reach its hook, which stays
    // at 2.0. Entering the stage again brings it up to 3.0 without another dataChanged.
    data->powerRate = 3.0f;
    data->dataChanged();
    EXPECT_FLOAT_EQ(hook->getPowerRate(), 2.0f);
    scene->addChild(player);
    EXPECT_TRUE(data->isRegistered(player));
    EXPECT_FLOAT_EQ(hook->getPowerRate(), 3.0f);
    player->release();
}

TEST_F(PlayerTest, PausingHoldsTheWholeStation) {
    Player* player = addStation(5);
    player->pause();
    EXPECT_TRUE(player->isPaused());
    EXPECT_TRUE(player->getHero()->isPaused());
    EXPECT_TRUE(player->getCar()->isPaused());
    for (Hook* hook : player->getHooks()) {
        EXPECT_TRUE(hook->isPaused());
    }
    Hook* hook = player->getHooks().at(0);
    // Ten frames would move a swinging hook, so an unchanged angle shows that the pause really
    // stops it and does not just set a flag.
    const float angle = hook->getAngle();
    engine.stepFrames(10);
    EXPECT_EQ(hook->getAngle(), angle);

    player->resume();
    EXPECT_FALSE(player->isPaused());
    EXPECT_FALSE(player->getHero()->isPaused());
    EXPECT_FALSE(player->getCar()->isPaused());
    for (Hook* h : player->getHooks()) {
        EXPECT_FALSE(h->isPaused());
    }
    engine.stepFrames(1);
    // The comparison relies on a new hook starting its swing towards larger angles.
    EXPECT_GT(hook->getAngle(), angle);
}

TEST_F(PlayerTest, WithoutAGameSceneTheStationReportsToNobody) {
    // Checked before and after, so that a game scene built along the way would be noticed.
    ASSERT_EQ(GameScene::getExistingInstance(), nullptr);
    Player* player = addStation(3);
    // addStation has set the stub as host, and this takes it away again. The barrier is still in
    // the stub's list and type 3 could blast it, but the station has no field to ask.
    player->setHost(nullptr);
    Hook* hook = player->getHooks().at(0);
    ItemCatch* barrier = lay(7, belowClaw(hook));
    fireAndStep(player);
    hook->pullHook();
    for (int frame = 0; frame < 600 && hook->getHookState() != HOOK_SWING; ++frame) {
        engine.stepFrames(1);
    }
    EXPECT_FALSE(barrier->removed) << "nothing was found under the claw";
    EXPECT_EQ(GameScene::getExistingInstance(), nullptr) << "no game scene was built";
    EXPECT_EQ(player->getHero()->getHeroState(), HERO_ANGERY);
}

} // namespace
