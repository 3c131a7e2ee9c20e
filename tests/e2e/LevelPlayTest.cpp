// Plays whole levels through the level run scene by touches alone, in each game mode, until
// the field is empty: a small scripted player taps a station's area when that station's next
// free hook points at something on the field within its reach.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/GameRunTest.h"

#include "engine/scene/Scene.h"
#include "game/data/GameData.h"
#include "game/gameplay/Animal.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/ItemCatch.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/ValuableThing.h"

namespace {

constexpr unsigned int kMachineWithTheLongestReach = 5;
constexpr int kMaxFrames = 60 * 240;
// An empty claw's speed, points per second (a fifth of the window height).
constexpr float kClawSpeed = 0.2f * 640.0f;
// The bot fires when the swing passes within this share of an item's half-width.
constexpr float kAimShare = 0.5f;
constexpr float kReachMargin = 10.0f;

struct PlayCase {
    const char* name;
    int mode;
    unsigned int map;
    unsigned int level;
};

const PlayCase kPlayCases[] = {
    {"single player", GAME_MODE_SINGLE, 0, 0},
    {"co-operative", GAME_MODE_DOUBLE_COOP, 1, 3},
    {"contest", GAME_MODE_DOUBLE_PK, 2, 1},
};

class LevelPlayTest : public testsupport::GameRunTest {
protected:
    // Where an item will be when a claw fired now reaches it.
    static engine::Vec2 aimPoint(const ItemCatch* item, const engine::Vec2& from) {
        engine::Vec2 spot = item->getPosition();
        if (const auto* animal = dynamic_cast<const Animal*>(item)) {
            if (animal->getAnimalState() == ANIMAL_WALK) {
                const float travel = spot.distance(from) / kClawSpeed;
                spot.x -= static_cast<float>(animal->getDirection()) * animal->getSpeed() * travel;
            }
        }
        return spot;
    }

    static bool pointsAt(const Hook* hook, const ItemCatch* item) {
        if (!item->onMap || item->removed) {
            return false;
        }
        const engine::Vec2 from = hook->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
        const engine::Vec2 to = aimPoint(item, from) - from;
        const double radians = hook->getAngle() * std::numbers::pi / 180.0;
        const engine::Vec2 direction(static_cast<float>(-std::sin(radians)),
                                     static_cast<float>(-std::cos(radians)));
        const float along = to.x * direction.x + to.y * direction.y;
        const float across = std::fabs(to.x * direction.y - to.y * direction.x);
        return along > 0.0f && along < hook->getRopeHeight() - kReachMargin &&
               across < kAimShare * item->getSpriteContentSize().width / 2.0f;
    }

    // A tap in the station's area when the hook a touch would fire points at an item.
    void playStation(const GameMainLayer* field, const Player* station) {
        for (const Hook* hook : station->getHooks()) {
            if (hook->getHookState() != HOOK_SWING) {
                continue;
            }
            bool aimed = false;
            for (const Animal* animal : field->getAnimals()) {
                aimed = aimed || pointsAt(hook, animal);
            }
            for (const ValuableThing* thing : field->getGoods()) {
                aimed = aimed || pointsAt(hook, thing);
            }
            if (aimed) {
                const engine::Rect& area = station->getTouchRect();
                engine.tap(area.getMidX(), area.getMidY());
            }
            return;
        }
    }
};

TEST_F(LevelPlayTest, EveryModeIsPlayedByTouchesUntilTheFieldIsEmpty) {
    for (const PlayCase& c : kPlayCases) {
        SCOPED_TRACE(c.name);
        GameData* data = GameData::getInstance();
        data->gameMode = c.mode;
        data->currentMap = ZkEncryptData(c.map);
        data->currentLevel = ZkEncryptData(c.level);
        data->equippedCar = ZkEncryptData(kMachineWithTheLongestReach);
        data->showTeach = false;
        GameScene* scene = GameScene::getInstance();
        engine.runScene(scene);
        const GameMainLayer* field = scene->getMainLayer();

        int frames = 0;
        for (; frames < kMaxFrames && !scene->isGameOver(); ++frames) {
            engine.stepFrames(1);
            if (scene->getGameState() == GAME_RUNNING && field->isLevelRunning()) {
                for (const Player* station : field->getPlayers()) {
                    playStation(field, station);
                }
            }
        }
        EXPECT_TRUE(scene->isGameOver()) << "still playing after " << frames << " frames";
        EXPECT_TRUE(field->isNoGoods());
        const unsigned int earned = data->runMoney[0].getValue() + data->runMoney[1].getValue();
        EXPECT_GT(earned, 0u);
        if (c.mode == GAME_MODE_DOUBLE_PK) {
            EXPECT_GT(data->runMoney[1].getValue(), 0u) << "the right-hand player scored";
        } else {
            EXPECT_EQ(data->runMoney[1].getValue(), 0u);
        }

        GameScene::releaseInstance();
        engine.runScene(engine::Scene::create());
    }
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

} // namespace
