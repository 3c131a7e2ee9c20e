/*
 * Drives a real GameScene through whole level runs and checks its state, its field and the
 * director after each turn: building, start panel, pause, end, restart, next level, and leaving
 * for the menu, the store or the level grid. A test usually enters the scene through the fixture,
 * which fills the two shared pointers scene and field, then plays the start panel, since the clock
 * starts only when that has finished. Calls on the scene often set a mark that takes effect in the
 * next frame, so a step follows them before the result is read. Tests that loop over several runs
 * let the singleton go at the end of each pass, or the next pass would meet the old one.
 */
#include "game/gameplay/GameScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LevelRunFixture.h"
#include "support/Picture.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/LevelScene.h"
#include "game/app/MenuScene.h"
#include "game/app/StoreScene.h"
#include "game/gameplay/Bomb.h"
#include "game/gameplay/GameBackgroundLayer.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/Hero.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/LevelTables.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/ValuableThing.h"
#include "game/hud/GameBottomLayer.h"
#include "game/hud/GameTopLayer.h"
#include "game/hud/ZkGameStartPanel.h"

namespace {

// Item codes handed to placeGoods and setIndex. In the hook table 2 blows up and takes its
// neighbour along, while 7 either turns a plain hook back or is destroyed by a blasting one; 22
// and 104 are there to be carried, left or blown away.
constexpr int kTreasure = 22;
constexpr int kExplosive = 2;
constexpr int kBarrier = 7;
constexpr int kGold = 104;

engine::Director* director() {
    return engine::Director::getInstance();
}

class GameSceneTest : public levelrun::LevelRunFixture {
protected:
    // The level grid's way in: the singleton becomes the running scene.
    GameScene* enterScene(unsigned int map = 0, unsigned int level = 0,
                          int mode = GAME_MODE_SINGLE) {
        // The car and the teach flag are read from the game data at this moment, so a test that
        // wants another machine must set equippedCar before it enters. The field pointer is
        // borrowed from the scene and is good only as long as the scene lives.
        scene = testsupport::enterLevelRun(
            engine, {map, level, mode, data()->equippedCar.getValue(), data()->showTeach});
        field = scene->getMainLayer();
        return scene;
    }

    // Takes no mode, so a run entered this way is in single mode. On return the start panel is
    // over and the clock is running; a test about the time before that has to use enterScene.
    GameScene* enterRunningScene(unsigned int map = 0, unsigned int level = 0) {
        enterScene(map, level);
        playStartPanel();
        return scene;
    }

    // Looked up on each call, so no hook pointer is carried from one run to the next. It assumes
    // at least one station with one hook: at(0) has nothing to give otherwise.
    Hook* hook() const { return field->getPlayers().at(0)->getHooks().at(0); }

    // Lets the singleton go and takes it off the stage, so that it is destroyed (and its
    // sheets unloaded) before the next one is built.
    void leaveScene() {
        // Neither scene nor field is reset here. Both are stale from now on and must not be
        // touched until enterScene sets them again.
        GameScene::releaseInstance();
        engine.runScene(engine::Scene::create());
    }

    // Marking alone takes nothing off the field; the items go in the frame that follows. That
    // frame does not end the run, because the check flag is not set yet. The ASSERT needs a void
    // function and leaves only this helper when it fails: the calling test carries on.
    void emptyTheField() {
        markEverythingRemoved(field);
        engine.stepFrames(1);
        ASSERT_TRUE(field->getGoods().empty());
    }

    GameScene* scene = nullptr;
    GameMainLayer* field = nullptr;
};

TEST_F(GameSceneTest, TheSingletonIsBuiltOnceWithItsLayersAndMusic) {
    // Asked twice on purpose: if the query built the singleton as a side effect, the second call
    // would find it.
    EXPECT_EQ(GameScene::getExistingInstance(), nullptr);
    EXPECT_EQ(GameScene::getExistingInstance(), nullptr);
    GameScene* first = GameScene::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GameScene::getInstance(), first);
    EXPECT_EQ(GameScene::getExistingInstance(), first);
    // The singleton holds one reference to itself and nobody else does yet. The tests that let it
    // go off the stage depend on this count.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(engine.audio().lastMusic(), "sounds/game_background.mp3");

    ASSERT_NE(first->getMainLayer(), nullptr);
    EXPECT_EQ(first->getMainLayer()->getParent(), first);
    // The field lies under the top strip (0 below 1), so the miners never cover its boxes.
    EXPECT_EQ(first->getMainLayer()->getLocalZOrder(), 0);
    int backgrounds = 0;
    // The background is found by its type among the children. It has to be there exactly once, and
    // at -1 it is drawn behind the field at 0.
    for (engine::Node* child : first->getChildren()) {
        if (dynamic_cast<GameBackgroundLayer*>(child) != nullptr) {
            ++backgrounds;
            EXPECT_EQ(child->getLocalZOrder(), -1);
        }
    }
    EXPECT_EQ(backgrounds, 1);
    // Two separate marks: the state is GAME_RUNNING from the start, although the clock has not
    // been started.
    EXPECT_EQ(first->getGameState(), GAME_RUNNING);
    EXPECT_FALSE(first->checkIsGameStart());

    GameScene::releaseInstance();
    EXPECT_EQ(GameScene::getExistingInstance(), nullptr);
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

// One build of the scene, with the map that is current when it is let go. The machine is always
// changed to 0 before leaving, so it needs no field of its own.
struct ResourceCase {
    unsigned int map;
    unsigned int car;
    unsigned int mapWhenLeaving;
};

// The second row builds with map 1 and machine 3, then leaves with map 2 and machine 0 in the
// data. Release has to unload map_goods_1 and rope_3; going by the current data it would look for
// map_goods_2 and rope_0 and leave the loaded ones behind. The first row changes nothing, and the
// last one changes only the machine.
const ResourceCase kResourceCases[] = {{0, 0, 0}, {1, 3, 2}, {2, 5, 3}, {3, 1, 3}};

TEST_F(GameSceneTest, UnloadsWhatItLoadedForTheMapAndMachineItWasBuiltWith) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    const std::vector<std::string> fixedSheets = {"res/comm_goods.plist", "res/hero.plist",
                                                  "res/game_scene.plist", "res/cars.plist"};
    for (const ResourceCase& c : kResourceCases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " machine " << c.car);
        const std::string goodsSheet = "res/map_goods_" + std::to_string(c.map) + ".plist";
        const std::string background = "imgs/map_bg_" + std::to_string(c.map) + ".png";
        const std::string rope = "imgs/rope_" + std::to_string(c.car) + ".png";
        setLevel(c.map, 0);
        data()->equippedCar = ZkEncryptData(c.car);
        // The scene is built but never put on the stage, so the singleton's reference is the only
        // one and releaseInstance destroys it at once. That is why the unloading can be checked
        // below without stepping a frame.
        GameScene* built = GameScene::getInstance();
        EXPECT_EQ(built->getLoadedMap(), c.map);
        EXPECT_EQ(built->getLoadedCar(), c.car);
        for (const std::string& sheet : fixedSheets) {
            EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(sheet)) << sheet;
        }
        EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(goodsSheet));
        EXPECT_NE(textures->getTextureForKey(background), nullptr);
        EXPECT_NE(textures->getTextureForKey(rope), nullptr);

        // The data is changed while the scene is alive, so that what it remembers from its
        // building and what the data says now are different things.
        data()->currentMap = ZkEncryptData(c.mapWhenLeaving);
        data()->equippedCar = ZkEncryptData(0u);
        GameScene::releaseInstance();
        for (const std::string& sheet : fixedSheets) {
            EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded(sheet)) << sheet;
        }
        EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded(goodsSheet));
        EXPECT_EQ(textures->getTextureForKey(background), nullptr);
        EXPECT_EQ(textures->getTextureForKey(rope), nullptr);
        EXPECT_EQ(textures->getTextureForKey("res/cars.png"), nullptr);
    }
    // Nothing of a level run shows the menus' common background: it is let go of.
    EXPECT_EQ(textures->getTextureForKey("imgs/comm_bg.png"), nullptr);
}

TEST_F(GameSceneTest, TheTopStripDropsIntoPlaceOverTheField) {
    setLevel(0, 0);
    // Built directly, without enterScene, so that the strip's position can be read before the
    // scene enters the stage and the drop begins.
    scene = GameScene::getInstance();
    ASSERT_NE(scene, nullptr);
    GameTopLayer* top = scene->getTopLayer();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getParent(), scene);
    EXPECT_EQ(top->getLocalZOrder(), 1);
    EXPECT_GT(top->getLocalZOrder(), scene->getMainLayer()->getLocalZOrder());
    EXPECT_EQ(scene->getBottomLayer()->getLocalZOrder(), 2);
    // A tenth of the 640-point window, truncated, above its place.
    EXPECT_FLOAT_EQ(top->getPosition().y, 64.0f);
    engine.runScene(scene);
    // One second in, the strip has only to be on its way; after 3.1 s in all it has to have
    // arrived at 0.
    engine.step(1.0f);
    EXPECT_LT(top->getPosition().y, 64.0f);
    engine.step(2.1f);
    EXPECT_NEAR(top->getPosition().y, 0.0f, 0.001f);
    EXPECT_FLOAT_EQ(top->getPosition().x, 0.0f);
}

// Co-operative stations stand at 0.3 W and 0.7 W, under the money box (W / 3) and the gem box
// (2 W / 3), and their miners reach above the boxes' bottom edge (572.9): the field must not
// be drawn over the boxes.
TEST_F(GameSceneTest, InTheCoOperativeModeTheMinersLeaveTheTopStripsBoxesUncovered) {
    enterScene(0, 0, GAME_MODE_DOUBLE_COOP);
    // Long enough for the strip to be down, which the test above expects after 3.1 s. Probed
    // earlier, the boxes would not be at the heights used below.
    engine.step(3.5f);
    testsupport::Picture whole(engine.render());
    whole.save(std::string(RAVELSTONE_TEST_OUTPUT_DIR) + "/Coop_top_strip.png");
    // Only the field's visibility changes between the two pictures, and no time passes. A pixel
    // that differs inside a box is therefore one the field has painted over.
    field->setVisible(false);
    testsupport::Picture withoutField(engine.render());
    // Each box is 145 x 61 around y 603.4, a plate with round ends; probed a little inside.
    const auto insidePlate = [](float x, float y, float centre) {
        // A rectangle with rounded corners: dx and dy say how far a point lies beyond the straight
        // part, 43 to each side of the centre and from y 600 to 607. Sixty to the right of the
        // centre, dx is 17. At y 603 dy is 0 and 289 is within 22 * 22 = 484, so the point is
        // inside; at y 580 dy is 20 and 289 + 400 = 689 puts it outside.
        const float halfWidth = 65.0f, bottom = 578.0f, top = 629.0f, radius = 22.0f;
        const float ends = halfWidth - radius;
        const float dx = std::max(std::abs(x - centre) - ends, 0.0f);
        const float dy = std::max(std::max(bottom + radius - y, y - (top - radius)), 0.0f);
        return std::abs(x - centre) <= halfWidth && y >= bottom && y <= top &&
               dx * dx + dy * dy <= radius * radius;
    };
    int probed = 0;
    int covered = 0;
    // The centres are 1136 / 3 and 2 * 1136 / 3. The grid reaches a little past each plate, and
    // insidePlate drops the points that miss it.
    for (const float centre : {378.67f, 757.33f}) {
        for (float x = centre - 72.0f; x <= centre + 72.0f; x += 2.0f) {
            for (float y = 573.0f; y <= 634.0f; y += 2.0f) {
                if (insidePlate(x, y, centre)) {
                    ++probed;
                    covered += testsupport::colorDistance(whole.atPoint(x, y),
                                                          withoutField.atPoint(x, y)) > 0;
                }
            }
        }
    }
    // Guards the check after it: if the plate test let hardly any point through, no covered pixel
    // could be found and the test would pass without having looked.
    EXPECT_GT(probed, 1000);
    EXPECT_EQ(covered, 0);
}

TEST_F(GameSceneTest, TheClockStartsWhenTheStartPanelHasFinished) {
    enterScene();
    // The two steps close in on the end of the panel: 0.2 s before it nothing has started, and 0.1
    // s after it both the scene and the field have.
    engine.step(testsupport::START_PANEL_SECONDS - 0.2f);
    EXPECT_FALSE(scene->checkIsGameStart());
    EXPECT_FALSE(field->isLevelRunning());
    engine.step(0.3f);
    EXPECT_TRUE(scene->checkIsGameStart());
    EXPECT_TRUE(field->isLevelRunning());
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
}

TEST_F(GameSceneTest, PauseAndResumeActOnlyFromTheOtherState) {
    enterRunningScene();
    // Watched beside the field, because a pause has to reach the nodes below the field as well as
    // the field itself.
    Player* station = field->getPlayers().at(0);
    scene->gameResume();
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
    EXPECT_FALSE(field->isPaused());

    scene->gamePause();
    EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
    EXPECT_TRUE(field->isPaused());
    EXPECT_TRUE(station->isPaused());
    // Pauses are not counted. After this second one the single gameResume further down is enough
    // to set everything going again.
    scene->gamePause();
    EXPECT_EQ(scene->getGameState(), GAME_PAUSED);

    // The same tap is made twice, here under the pause and again after the resume. Only the second
    // may send the hook out, which shows that it was the pause that held the first one back.
    engine.tap(568.0f, 200.0f);
    EXPECT_EQ(hook()->getHookState(), HOOK_SWING);

    scene->gameResume();
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
    EXPECT_FALSE(field->isPaused());
    EXPECT_FALSE(station->isPaused());
    engine.tap(568.0f, 200.0f);
    EXPECT_EQ(hook()->getHookState(), HOOK_EXTEND);
}

TEST_F(GameSceneTest, StartingTheClockResumesARunPausedDuringTheStartPanel) {
    enterScene();
    // The pause comes before the clock has started. The start panel has to run on regardless,
    // since its end is what lifts the pause here without any gameResume.
    scene->gamePause();
    ASSERT_TRUE(field->isPaused());
    playStartPanel();
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
    EXPECT_FALSE(field->isPaused());
    EXPECT_TRUE(scene->checkIsGameStart());
}

// The run ends when three things hold together: the check flag is set, the field is empty and no
// hook holds an item. Each row after the first breaks one of them. The flags are applied in the
// order of the fields, so hookExtending clears what pullEnded has set.
struct EmptyFieldCase {
    const char* name;
    bool pullEnded;     // the check-goods flag is set
    bool hookExtending; // ... and cleared again by an extending hook
    bool leaveAnItem;
    bool hookHolds;
    bool over;
};

const EmptyFieldCase kEmptyFieldCases[] = {
    {"empty after a pull ended", true, false, false, false, true},
    {"empty, but no pull has ended", false, false, false, false, false},
    {"empty, but a hook went out since the pull", true, true, false, false, false},
    {"an item is left", true, false, true, false, false},
    {"a hook still holds an item", true, false, false, true, false},
};

TEST_F(GameSceneTest, TheRunEndsOnAnEmptyFieldOnlyAfterAPullHasEnded) {
    for (const EmptyFieldCase& c : kEmptyFieldCases) {
        SCOPED_TRACE(c.name);
        enterRunningScene();
        emptyTheField();
        if (c.leaveAnItem) {
            placeGoods(field, kTreasure, 300.0f, 200.0f);
        }
        if (c.hookHolds) {
            // This item is given to the hook without ever being placed on the field. The goods
            // list stays empty, so only a look at the hooks can tell that the run is not over.
            ValuableThing* load = ValuableThing::create();
            load->setIndex(kTreasure);
            hook()->holdItem(load);
        }
        if (c.pullEnded) {
            scene->gotoCheckGoodsInGameScene();
        }
        if (c.hookExtending) {
            scene->doNotCheckGoodsInGameScene();
        }
        // The calls above only set or clear the flag; the check itself is made in the field's
        // frame. One frame has to be enough for it.
        engine.stepFrames(1);
        EXPECT_EQ(scene->isGameOver(), c.over);
        EXPECT_EQ(scene->getGameState(), c.over ? GAME_PAUSED : GAME_RUNNING);
        EXPECT_EQ(field->isPaused(), c.over);
        leaveScene();
    }
}

TEST_F(GameSceneTest, BlowingUpTheLastItemEndsTheRunOnlyWithTheFlagSet) {
    // The clear case comes first and calls doNotCheckGoodsInGameScene outright instead of relying
    // on how a new run begins.
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag ? "flag set" : "flag clear");
        enterRunningScene();
        emptyTheField();
        placeGoods(field, kExplosive, 300.0f, 200.0f);
        if (flag) {
            scene->gotoCheckGoodsInGameScene();
        } else {
            scene->doNotCheckGoodsInGameScene();
        }
        // The bomb is laid on the item's own spot, so the item goes in the next frame with no hook
        // taking part. The end of the run then depends on the flag alone.
        scene->addABomb(true, 300.0f, 200.0f);
        engine.stepFrames(1);
        EXPECT_TRUE(field->getGoods().empty());
        EXPECT_EQ(scene->isGameOver(), flag);
        leaveScene();
    }
}

// What one hook meets with one machine, and what is expected a frame later. Only moodWhenBack is
// read later still, once the hook is home and swinging again.
struct HookMeetsCase {
    const char* name;
    unsigned int car;
    int code;
    // This count also says what becomes of the neighbour: it is gone where large bombs went off
    // and stays where there was none, even beside a small one.
    std::size_t largeBombs;
    std::size_t smallBombs;
    bool itemGone;
    int hookState;
    HERO_STATE moodWhenBack;
};

const HookMeetsCase kHookMeetsCases[] = {
    {"explosive: blown up twice, with what lies beside it", 0, kExplosive, 2, 0, true, HOOK_PULL,
     HERO_ANGERY},
    {"barrier, blasting hook: gone, the hook goes on", 3, kBarrier, 0, 1, true, HOOK_EXTEND,
     HERO_LAUGH},
    {"barrier, plain hook: it stays and the hook turns back", 0, kBarrier, 0, 0, false, HOOK_PULL,
     HERO_ANGERY},
};

// A real hook, station and field: what the hook meets is dealt with by the field in the same
// frame, and the run ends when the hook is back to an empty field.
TEST_F(GameSceneTest, WhatAHookMeetsIsDealtWithOnTheField) {
    for (const HookMeetsCase& c : kHookMeetsCases) {
        SCOPED_TRACE(c.name);
        // Has to come before the scene is entered, since the station is built for the machine that
        // the data names at that time.
        data()->equippedCar = ZkEncryptData(c.car);
        enterRunningScene();
        emptyTheField();
        // The hook may have swung during the frames before this. It is reset before its point is
        // read, so that the item 10 points below that point is met in the first frame after the
        // tap.
        hook()->reset();
        const engine::Vec2 spot = hook()->getHookPoint() - engine::Vec2(0.0f, 10.0f);
        ValuableThing* item = placeGoods(field, c.code, spot.x, spot.y);
        // One item lies 60 points to the side, within reach of a large blast, and one 150 points
        // further down, which the blast has to spare.
        ValuableThing* beside = placeGoods(field, kTreasure, spot.x + 60.0f, spot.y);
        ValuableThing* behind = placeGoods(field, kGold, spot.x, spot.y - 150.0f);
        engine.tap(568.0f, 200.0f);
        engine.stepFrames(1);

        // Compares addresses and never looks into the item, because one that has been blown up may
        // already be destroyed.
        const auto listed = [this](const ValuableThing* thing) {
            const engine::Vector<ValuableThing*>& goods = field->getGoods();
            return std::find(goods.begin(), goods.end(), thing) != goods.end();
        };
        EXPECT_EQ(listed(item), !c.itemGone);
        EXPECT_EQ(listed(beside), c.largeBombs == 0);
        EXPECT_TRUE(listed(behind));
        std::size_t large = 0;
        for (const Bomb* bomb : field->getBombs()) {
            // Bombs go off where the item lay, not at the hook or the station. Those that are not
            // large are counted as small below.
            EXPECT_EQ(bomb->getPosition(), spot);
            large += bomb->isLarge() ? 1 : 0;
        }
        EXPECT_EQ(large, c.largeBombs);
        EXPECT_EQ(field->getBombs().size() - large, c.smallBombs);
        EXPECT_EQ(hook()->getHookState(), c.hookState);
        EXPECT_FALSE(hook()->isHoldItem());
        // The hook is still out at this point. The flag may be set only when a pull has ended, or
        // the run could end under a hook that is on its way.
        EXPECT_FALSE(scene->isCheckingGoods());

        // The limit keeps a hook that never comes home from hanging the test; the ASSERT after the
        // loop then reports it.
        for (int frame = 0; frame < 1200 && hook()->getHookState() != HOOK_SWING; ++frame) {
            engine.stepFrames(1);
        }
        ASSERT_EQ(hook()->getHookState(), HOOK_SWING);
        EXPECT_EQ(field->getPlayers().at(0)->getHero()->getHeroState(), c.moodWhenBack);
        // A pull has ended by now, but at least one of the other two items is still on the field,
        // so the run has to go on.
        EXPECT_FALSE(scene->isGameOver());
        // Whatever is left is taken away; the run ends once the next pull is back.
        markEverythingRemoved(field);
        // Sets the flag by hand in place of another pull. The one frame that follows both drops
        // the marked items and ends the run.
        scene->gotoCheckGoodsInGameScene();
        engine.stepFrames(1);
        EXPECT_TRUE(scene->isGameOver());
        leaveScene();
    }
}

TEST_F(GameSceneTest, PullingInTheLastItemEndsTheRunInThatFrameOnEveryLevel) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "second level" : "first level");
        enterRunningScene();
        if (second) {
            // Goes on to the second level in the same scene, so the link between hook, field and
            // scene has to hold on a rebuilt field as well.
            scene->nextLevel();
            playStartPanel();
        }
        emptyTheField();
        ValuableThing* last = placeGoods(field, kTreasure, 300.0f, 200.0f);
        // Holding and pulling are called directly, which spares the throw and any question of aim.
        // The item is on the field's list as well as on the hook until it has been brought in.
        hook()->holdItem(last);
        hook()->pullHook();
        int frames = 0;
        // The loop stops at the first frame in which the hook no longer pulls, and no further
        // frame is stepped before the checks. An end that came one frame late would fail here.
        for (; frames < 600 && hook()->getHookState() == HOOK_PULL; ++frames) {
            engine.stepFrames(1);
        }
        ASSERT_EQ(hook()->getHookState(), HOOK_SWING);
        EXPECT_TRUE(scene->isGameOver());
        EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
        leaveScene();
    }
}

TEST_F(GameSceneTest, TheRunIsOverOncePerRun) {
    enterRunningScene();
    scene->gameOver();
    EXPECT_TRUE(scene->isGameOver());
    EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
    // A panel resumes the run under the results; a second end changes nothing.
    scene->gameResume();
    scene->gameOver();
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
    EXPECT_FALSE(field->isPaused());

    // Starting again clears the mark that the run is over, so the next gameOver counts once more
    // and pauses.
    scene->restartGame();
    EXPECT_FALSE(scene->isGameOver());
    scene->gameOver();
    EXPECT_TRUE(scene->isGameOver());
    EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
}

TEST_F(GameSceneTest, GameOverWhilePausedPausesNothingTwice) {
    enterRunningScene();
    // The run is already paused when it ends. One gameResume has to undo both, so the end may not
    // add a pause of its own on top.
    scene->gamePause();
    scene->gameOver();
    EXPECT_TRUE(scene->isGameOver());
    EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
    scene->gameResume();
    EXPECT_FALSE(field->isPaused());
}

TEST_F(GameSceneTest, RestartKeepsThePauseUntilTheNewStartPanelHasFinished) {
    enterRunningScene();
    // Left over from the finished run: restart has to bring the money back to 0 and the rate to 1.
    // The machine is no leftover but a new choice, which the rebuilt station has to take up.
    data()->runMoney[0] = ZkEncryptData(300u);
    data()->moneyRate = 2.0f;
    data()->equippedCar = ZkEncryptData(1u);
    emptyTheField();
    scene->gotoCheckGoodsInGameScene();
    engine.stepFrames(1);
    ASSERT_TRUE(scene->isGameOver());

    scene->restartGame();
    EXPECT_FALSE(scene->checkIsGameStart());
    // The pause set by the end of the run stays on through the restart, so nothing on the new
    // field moves while the start panel is showing.
    EXPECT_EQ(scene->getGameState(), GAME_PAUSED);
    EXPECT_EQ(data()->runMoney[0].getValue(), 0u);
    EXPECT_FLOAT_EQ(data()->moneyRate, 1.0f);
    EXPECT_FALSE(data()->fogOn);
    EXPECT_EQ(field->getGoods().size(), 9u);
    EXPECT_EQ(field->getPlayers().at(0)->getCarType(), 1);
    EXPECT_EQ(data()->currentLevel.getValue(), 0u);

    // The panel is not through after one second, and the field has to be still then. Only its end
    // brings back the running state.
    engine.step(1.0f);
    EXPECT_TRUE(field->isPaused());
    playStartPanel();
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
    EXPECT_TRUE(scene->checkIsGameStart());
    EXPECT_FALSE(field->isPaused());
}

TEST_F(GameSceneTest, NextLevelBuildsTheFollowingLevel) {
    enterRunningScene(1, 4);
    data()->runMoney[0] = ZkEncryptData(300u);
    scene->gameOver();
    scene->nextLevel();
    EXPECT_EQ(data()->currentLevel.getValue(), 5u);
    EXPECT_EQ(data()->runMoney[0].getValue(), 0u);
    // The product is 885.5, and the fraction is cut off, not rounded up.
    EXPECT_EQ(data()->levelTarget.getValue(), 885u); // 1265 * 0.7
    EXPECT_FALSE(scene->isGameOver());
    EXPECT_FALSE(scene->checkIsGameStart());
    // Animals are kept in a list of their own, so only the two lists together add up to the
    // table's count for the level.
    EXPECT_EQ(field->getAnimals().size() + field->getGoods().size(),
              static_cast<std::size_t>(levelItemCount[levelSlot(1, 5)]));
    EXPECT_EQ(data()->mapProgress[1], -1) << "a map entered while locked stays so";
    // Going on within a map rebuilds the field inside the same singleton; no scene change is asked
    // for.
    EXPECT_EQ(GameScene::getExistingInstance(), scene);
    EXPECT_FALSE(director()->isSceneChangePending());
    playStartPanel();
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
}

TEST_F(GameSceneTest, FogIsRolledOnlyForLevelsReachedFromTheSixthOn) {
    struct FogCase {
        unsigned int map;
        unsigned int level;
        int roll;
        bool fog;
    };
    // The rows fit a roll taken modulo 23 and held against a limit for each map. On map 0 the
    // limit is 6: 23 gives 0 and brings fog, 30 gives 7 and does not. Map 1 has fog at 29, which
    // gives 6; map 2 stops after 3 and map 3 after 10, where 80 gives 11 and 92 gives 0. Level 5
    // and map 4 have no fog even for a roll of 0.
    const FogCase cases[] = {
        {0, 6, 0, true},   {0, 6, 6, true},   {0, 6, 7, false}, {0, 5, 0, false},  {0, 6, 23, true},
        {0, 6, 30, false}, {1, 22, 29, true}, {2, 10, 3, true}, {2, 10, 4, false}, {3, 7, 10, true},
        {3, 7, 11, false}, {3, 7, 80, false}, {3, 7, 92, true}, {4, 7, 0, false},
    };
    for (const FogCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << " " << c.level << " " << c.roll);
        EXPECT_EQ(GameScene::isFogRolled(c.map, c.level, c.roll), c.fog);
    }
}

TEST_F(GameSceneTest, WinningAMapsLastLevelLeavesForTheLevelGrid) {
    enterRunningScene(0, 22);
    scene->gameOver();
    // Levels count from 0, so 22 is the last of a map. The singleton is let go inside this call,
    // and scene must not be used after it. The next map is opened and made current, while the
    // level number simply moves on to 23.
    scene->nextLevel();
    EXPECT_EQ(GameScene::getExistingInstance(), nullptr);
    EXPECT_EQ(data()->currentMap.getValue(), 1u);
    EXPECT_EQ(data()->mapProgress[1], 0);
    EXPECT_EQ(data()->currentLevel.getValue(), 23u);
    EXPECT_TRUE(director()->isSceneChangePending());
    // The director changes scenes at the next frame, not within the call. A stack of 1 then shows
    // that the run was replaced and not left lying underneath.
    engine.stepFrames(1);
    EXPECT_NE(dynamic_cast<LevelScene*>(director()->getRunningScene()), nullptr);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(GameSceneTest, NextLevelSurvivesLettingGoOfTheLastReferenceToTheScene) {
    // Off the stage, the singleton's own reference is the only one: leaving for the level
    // grid from inside nextLevel releases it while nextLevel still runs.
    setLevel(3, 22);
    GameScene* alone = GameScene::getInstance();
    ASSERT_EQ(alone->getReferenceCount(), 1u);
    data()->currentLevel = ZkEncryptData(22u);
    // After this the pointer is dead, so the checks below ask only the statics, the data and the
    // director. Map 3 is the last one and therefore stays current.
    alone->nextLevel();
    EXPECT_EQ(GameScene::getExistingInstance(), nullptr);
    EXPECT_EQ(data()->currentMap.getValue(), 3u);
    EXPECT_TRUE(director()->isSceneChangePending());
}

TEST_F(GameSceneTest, BackToTheMenuReplacesTheSceneAndLetsTheSingletonGo) {
    enterRunningScene();
    scene->gameOver();
    scene->backToMenuScene();
    EXPECT_EQ(GameScene::getExistingInstance(), nullptr);
    engine.stepFrames(1);
    EXPECT_NE(dynamic_cast<MenuScene*>(director()->getRunningScene()), nullptr);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    // The sheet is unloaded when the scene is destroyed, so this shows that nothing else still
    // held on to the scene.
    EXPECT_FALSE(
        engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("res/hero.plist"));
}

TEST_F(GameSceneTest, TheStoreIsPushedOverTheFinishedRun) {
    enterRunningScene();
    scene->gameOver();
    scene->showStoreScene();
    engine.stepFrames(1);
    auto* store = dynamic_cast<StoreScene*>(director()->getRunningScene());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getFromWhere(), FROM_GAME);
    // Pushed, not replaced: the run stays on the stack below the store and keeps its singleton,
    // but it is off the stage and not running.
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    EXPECT_EQ(GameScene::getExistingInstance(), scene);
    EXPECT_FALSE(scene->isRunning());
}

TEST_F(GameSceneTest, LeavingTheStoreStartsTheNextLevel) {
    enterRunningScene(0, 4);
    scene->gameOver();
    scene->showStoreScene();
    engine.stepFrames(1);
    // Nothing here calls nextLevel. Coming back on stage after the store is what makes the scene
    // move from level 4 to 5 and show its start panel again.
    director()->popScene();
    engine.stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_EQ(data()->currentLevel.getValue(), 5u);
    EXPECT_FALSE(scene->isGameOver());
    EXPECT_TRUE(field->getStartPanel()->isVisible());
    EXPECT_EQ(field->getAnimals().size() + field->getGoods().size(),
              static_cast<std::size_t>(levelItemCount[levelSlot(0, 5)]));
    playStartPanel();
    EXPECT_EQ(scene->getGameState(), GAME_RUNNING);
    EXPECT_TRUE(field->isLevelRunning());
}

TEST_F(GameSceneTest, LeavingTheStoreAfterAMapsLastLevelGoesToTheLevelGrid) {
    enterRunningScene(2, 22);
    scene->gameOver();
    scene->showStoreScene();
    engine.stepFrames(1);
    director()->popScene();
    // One frame has to do for both changes: the scene comes back from under the store, finds no
    // further level on this map, and gives way to the level grid.
    engine.stepFrames(1);
    EXPECT_EQ(GameScene::getExistingInstance(), nullptr);
    EXPECT_NE(dynamic_cast<LevelScene*>(director()->getRunningScene()), nullptr);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    EXPECT_EQ(data()->currentMap.getValue(), 3u);
    EXPECT_EQ(data()->mapProgress[3], 0);
}

TEST_F(GameSceneTest, AFieldOutlivingItsSceneCreatesNoNewOne) {
    enterRunningScene();
    // Keeps the field alive by a reference of the test's own, which is given back at the end. The
    // calls below then reach a field with no singleton behind it, and each has to do without one
    // instead of building it anew.
    field->retain();
    GameScene::releaseInstance();
    engine.stepFrames(1);
    field->showGameStartPanelEndCallback();
    // This is the number that winning a map's last level leaves behind. Even with it the field may
    // not ask for a change to the level grid.
    data()->currentLevel = ZkEncryptData(23u);
    field->nextLevel();
    field->gotoCheckGoodsInGameScene();
    EXPECT_EQ(GameScene::getExistingInstance(), nullptr);
    EXPECT_FALSE(director()->isSceneChangePending());
    field->release();
}

} // namespace
