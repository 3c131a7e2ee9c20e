// Plays levels of each mode through the level run scene with simulated touches (the level
// check's scripted player), until the field is empty (buying time with the clock prop where
// there are props, as a player would), and checks what the player sees and
// keeps: the items and stations on the field, the purses, a money pop-up and the coin sound
// for every paid catch, the game music, the gems kept in the saved game (none in the contest
// mode), and no missing resource. Levels with lucky bags or explosives pay what the draws and
// blasts leave, so there only the purses are checked. A screenshot of each run is written to
// the test output.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Scene.h"
#include "game/data/GameData.h"
#include "game/gameplay/Animal.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/ItemCatch.h"
#include "game/gameplay/LevelTables.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/ValuableThing.h"
#include "game/hud/GameBottomLayer.h"
#include "game/hud/GameTopLayer.h"
#include "game/hud/PropButton.h"
#include "game/ui/MoneyAdd.h"
#include "support/GameRunTest.h"
#include "support/LevelRunEntry.h"
#include "tools/levelcheck/LevelBot.h"

namespace {

constexpr const char* kGameMusic = "sounds/game_background.mp3";
constexpr const char* kMoneySound = "sounds/add_money.wav";
constexpr int kFirstBijou = 151;
// Long enough for the bot to clear any of the levels below, with time bought on the way.
constexpr float kPlayLimitSeconds = 240.0f;
// The clock prop is used when less than this is left of the level's time.
constexpr float kClockTopUpSeconds = 2.0f;
constexpr uint32_t kClockProps = 40;
// The share of shots whose outcome the bot foresaw: its reading of the field must match the
// game's own rules.
constexpr float kMinimumForesight = 0.9f;

struct PlayCase {
    const char* name;
    int mode;
    int map;
    int level;
    int machine;
    // The gem on the level, kept in the saved game except in the contest mode (0: none).
    int bijou;
    // Every item is pulled in and paid its table value (no bags, explosives or carts).
    bool paysTheField;
};

void PrintTo(const PlayCase& play, std::ostream* out) {
    *out << play.name << " " << play.map << ":" << play.level << " machine " << play.machine;
}

// On levels without lucky bags, explosives or carts every item is pulled in, so the purses
// must hold exactly what the field held.
const PlayCase kCases[] = {
    {"single", GAME_MODE_SINGLE, 0, 8, 0, 155, true},
    {"coop", GAME_MODE_DOUBLE_COOP, 1, 20, 0, 158, true},
    {"contest", GAME_MODE_DOUBLE_PK, 1, 3, 5, 152, true},
    // On the machine of the longest reach.
    {"single_first_dig", GAME_MODE_SINGLE, 0, 0, 5, 0, false},
    {"coop_two_hooks", GAME_MODE_DOUBLE_COOP, 1, 3, 5, 152, true},
    {"contest_map2", GAME_MODE_DOUBLE_PK, 2, 1, 5, 0, false},
};

class PlayLevelTest : public testsupport::GameRunTest,
                      public ::testing::WithParamInterface<PlayCase> {
protected:
    // A touch on the clock prop when the level's time is nearly out (the contest has no props).
    void buyTimeIfShort(const GameScene* scene) {
        PropButton* clock = scene->getBottomLayer()->getPropButton(PropButton::PROP_CLOCK);
        if (clock == nullptr || !scene->checkIsGameStart() || clock->getIsActive() ||
            scene->getTopLayer()->getRemainingSeconds() >= kClockTopUpSeconds) {
            return;
        }
        const engine::Vec2 at = clock->getParent()->convertToWorldSpace(clock->getPosition());
        engine.tap(at.x, at.y);
    }

    static std::vector<ItemCatch*> itemsOnField(const GameMainLayer* field) {
        std::vector<ItemCatch*> items;
        for (engine::Node* child : field->getChildren()) {
            if (auto* item = dynamic_cast<ItemCatch*>(child)) {
                items.push_back(item);
            }
        }
        return items;
    }

    static int popUpsOn(const GameMainLayer* field) {
        int count = 0;
        for (Player* station : field->getPlayers()) {
            for (engine::Node* child : station->getChildren()) {
                count += dynamic_cast<MoneyAdd*>(child) != nullptr ? 1 : 0;
            }
        }
        return count;
    }

    static bool anyHookHolds(const GameMainLayer* field) {
        for (Player* station : field->getPlayers()) {
            for (Hook* hook : station->getHooks()) {
                if (hook->isHoldItem()) {
                    return true;
                }
            }
        }
        return false;
    }

    int effectCount(const std::string& path) {
        const std::vector<std::string> effects = engine.audio().effects();
        return static_cast<int>(std::count(effects.begin(), effects.end(), path));
    }
};

TEST_P(PlayLevelTest, PlaysTheLevelUntilTheFieldIsEmpty) {
    const PlayCase& play = GetParam();
    // A fresh game state, read from this test's own settings store.
    GameData::releaseInstance();
    GameData::getInstance()->propCounts[PropButton::PROP_CLOCK] = kClockProps;
    GameScene* scene = testsupport::enterLevelRun(
        engine, {static_cast<unsigned int>(play.map), static_cast<unsigned int>(play.level),
                 play.mode, static_cast<unsigned int>(play.machine)});
    ASSERT_NE(scene, nullptr);
    GameMainLayer* field = scene->getMainLayer();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(engine.audio().lastMusic(), kGameMusic);

    // The level as laid out: every item of the table on the field, one station per player.
    const int slot = levelSlot(play.map, play.level);
    const std::vector<ItemCatch*> laidOut = itemsOnField(field);
    ASSERT_EQ(static_cast<int>(laidOut.size()), levelItemCount[slot]);
    int fieldValue = 0;
    int paidItems = 0;
    for (const ItemCatch* item : laidOut) {
        fieldValue += item->value;
        paidItems += item->category != ITEM_BIJOU ? 1 : 0;
    }
    const bool twoPlayers = play.mode != GAME_MODE_SINGLE;
    ASSERT_EQ(field->getPlayers().size(), twoPlayers ? 2u : 1u);
    const std::size_t hooksPerStation = play.machine == 5 ? 2u : 1u;
    for (const Player* station : field->getPlayers()) {
        EXPECT_EQ(station->getHooks().size(), hooksPerStation);
    }

    LevelBot bot(engine.input(), testsupport::HeadlessEngine::FRAME_SECONDS);
    bot.setClearField(true);
    const std::string shot = std::string("PlayLevel_") + play.name + ".png";
    bool screenshotTaken = false;
    bool popUpWithFirstPay = false;
    uint32_t lastPurses = 0;
    const auto frameLimit =
        static_cast<int>(kPlayLimitSeconds / testsupport::HeadlessEngine::FRAME_SECONDS);
    GameData* data = GameData::getInstance();
    for (int frame = 0; frame < frameLimit && !scene->isGameOver(); ++frame) {
        engine.stepFrames(1);
        const uint32_t purses = data->runMoney[0].getValue() + data->runMoney[1].getValue();
        if (lastPurses == 0 && purses > 0) {
            popUpWithFirstPay = popUpsOn(field) > 0;
        }
        lastPurses = purses;
        if (!screenshotTaken && anyHookHolds(field)) {
            engine.screenshotNamed(shot);
            screenshotTaken = true;
        }
        buyTimeIfShort(scene);
        bot.play(scene, LevelBot::NO_TIME_LIMIT);
    }

    // The run ended on an empty field: no item left, no hook holding one.
    ASSERT_TRUE(scene->isGameOver()) << "the field was not cleared in time";
    EXPECT_TRUE(field->isNoGoods());
    EXPECT_TRUE(itemsOnField(field).empty());
    EXPECT_FALSE(anyHookHolds(field));
    EXPECT_TRUE(screenshotTaken);
    EXPECT_TRUE(popUpWithFirstPay);

    // Everything was pulled in and paid, with the coin sound each time, into the run's purses.
    const int first = static_cast<int>(data->runMoney[0].getValue());
    const int second = static_cast<int>(data->runMoney[1].getValue());
    if (play.paysTheField) {
        EXPECT_EQ(effectCount(kMoneySound), paidItems);
        EXPECT_EQ(first + second, fieldValue);
    } else {
        EXPECT_GT(effectCount(kMoneySound), 0);
        EXPECT_GT(first + second, 0);
    }
    if (play.mode == GAME_MODE_DOUBLE_PK) {
        EXPECT_GT(first, 0);
        EXPECT_GT(second, 0);
    } else {
        EXPECT_EQ(second, 0);
    }

    const LevelBot::Stats& stats = bot.stats();
    if (play.paysTheField) {
        EXPECT_GE(static_cast<float>(stats.predicted),
                  kMinimumForesight * static_cast<float>(stats.shots));
    }
    EXPECT_EQ(engine.missingResourceCount(), 0);
    for (const std::string& missing : engine.missingResources()) {
        ADD_FAILURE() << "missing " << missing;
    }

    if (play.bijou == 0) {
        return;
    }
    // The gem is kept across a save and a fresh start, except in the contest mode.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    GameScene::releaseInstance();
    engine.stepFrames(1);
    data->saveData();
    GameData::releaseInstance();
    const uint32_t kept = GameData::getInstance()
                              ->mapBijous[static_cast<size_t>(play.map)]
                                         [static_cast<size_t>(play.bijou - kFirstBijou)]
                              .getValue();
    EXPECT_EQ(kept, play.mode == GAME_MODE_DOUBLE_PK ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayLevelTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PlayCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
