/*
 * Checks the hook through its three states: it swings, extends when touched, and is pulled back
 * until it swings again. Hooks hang on a field that is not on stage, so time passes for them only
 * through doUpdate, and each expected length or angle can be worked out from the steps; two tests
 * use the real scheduler instead. Loads are put into the claw directly with holdItem, without a
 * collision. A listener on GameData records holdCount at each notification, which shows the order
 * of taking and dropping as well as the final count.
 */
#include "game/gameplay/Hook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemTestSheets.h"
#include "support/EngineTest.h"
#include "support/ShowsFrame.h"

#include "engine/action/MoveBy.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/data/ZkDataChangeListener.h"
#include "game/gameplay/Animal.h"
#include "game/gameplay/ValuableThing.h"

namespace {

constexpr float kWindowWidth = 1136.0f;
constexpr float kWindowHeight = 640.0f;
// About 42.67 points, the rope length while swinging and the start of a first throw.
constexpr float kSwingLength = kWindowHeight / 15.0f;
// 128 points per second for an empty hook at power rate 1.
constexpr float kEmptySpeed = 0.2f * kWindowHeight;
constexpr float kTolerance = 1e-3f;

// Records the holdCount each notification of the game state sees.
class HoldCountListener : public engine::Node, public ZkDataChangeListener {
public:
    CREATE_FUNC(HoldCountListener)
    void datachangeHandler() override { seen.push_back(GameData::getInstance()->holdCount); }
    std::vector<int> seen;
};

class HookTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        itemtests::loadItemSheets();
        scene = engine::Scene::create();
        engine.runScene(scene);
        // Off stage, so that only explicit doUpdate calls move the hooks.
        field = engine::Node::create();
        // The field has no parent to keep it alive, so the test holds it until TearDown.
        field->retain();
        GameData::getInstance()->holdCount = 0;
        listener = HoldCountListener::create();
        listener->retain();
        GameData::getInstance()->addAListener(listener);
        // Forgets anything recorded while the listener was being added, so a test sees only its
        // own notifications.
        listener->seen.clear();
    }

    void TearDown() override {
        GameData::getInstance()->removeAListener(listener);
        listener->release();
        field->release();
        GameData::releaseInstance();
        EngineTest::TearDown();
    }

    // The index is set before anything else because it chooses the rope and claw pictures, and
    // with them the rope length and the size of the claw.
    Hook* makeHook(float x, float y, int index = 0) {
        Hook* hook = Hook::create();
        hook->setHookIndex(index);
        hook->setPosition(x, y);
        field->addChild(hook);
        return hook;
    }

    ValuableThing* makeGoods(int index, float x, float y) {
        ValuableThing* thing = itemtests::makeItem<ValuableThing>(index, x, y);
        field->addChild(thing);
        return thing;
    }

    static void update(Hook* hook, float dt, int times = 1) {
        for (int i = 0; i < times; ++i) {
            hook->doUpdate(dt);
        }
    }

    engine::Scene* scene = nullptr;
    engine::Node* field = nullptr;
    HoldCountListener* listener = nullptr;
};

struct IndexCase {
    int index;
    float ropeHeight;
    float clawWidth;
    float clawHeight;
};

// Rope and claw pictures of the resource pack, by machine type.
const IndexCase kIndexCases[] = {
    {0, 560, 40, 34}, {1, 600, 42, 36}, {2, 640, 44, 36},
    {3, 700, 46, 38}, {4, 760, 48, 40}, {5, 760, 44, 36},
};

TEST_F(HookTest, EachMachineTypeHasItsRopeAndClaw) {
    for (const IndexCase& c : kIndexCases) {
        SCOPED_TRACE(c.index);
        Hook* hook = makeHook(568, 485, c.index);
        EXPECT_EQ(hook->getHookIndex(), c.index);
        EXPECT_EQ(hook->getHookState(), HOOK_SWING);
        EXPECT_FLOAT_EQ(hook->getRopeHeight(), c.ropeHeight);
        EXPECT_FLOAT_EQ(hook->getRope()->getSprite()->getContentSize().height, c.ropeHeight);
        EXPECT_EQ(hook->getHead()->getContentSize(), engine::Size(c.clawWidth, c.clawHeight));
        EXPECT_TRUE(testsupport::showsFrame(
            hook->getHead(), ("car" + std::to_string(c.index) + "_hook_normal.png").c_str()));
        EXPECT_FLOAT_EQ(hook->getBaseLength(), kSwingLength);
        EXPECT_FLOAT_EQ(hook->getLength(), kSwingLength);
        const std::string rope = "imgs/rope_" + std::to_string(c.index) + ".png";
        ASSERT_NE(hook->getRope()->getSprite()->getTexture(), nullptr);
        EXPECT_EQ(hook->getRope()->getSprite()->getTexture(),
                  engine::TextureCache::getInstance()->getTextureForKey(rope));
        hook->pullHook();
        EXPECT_TRUE(testsupport::showsFrame(
            hook->getHead(), ("car" + std::to_string(c.index) + "_hook_hold.png").c_str()));
    }
    EXPECT_EQ(engine.missingResourceCount(), 0);
}

TEST_F(HookTest, AnUnknownMachineTypeChangesNothing) {
    Hook* hook = makeHook(568, 485, 2);
    // Valid types run from 0 to 5. One step past either end must leave the type and its rope as
    // they were, not fall back to type 0.
    hook->setHookIndex(6);
    EXPECT_EQ(hook->getHookIndex(), 2);
    hook->setHookIndex(-1);
    EXPECT_EQ(hook->getHookIndex(), 2);
    EXPECT_FLOAT_EQ(hook->getRopeHeight(), 640);
}

TEST_F(HookTest, MissingClawFramesLeaveAnEmptyClawThatStillWorks) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("res/cars.plist");
    Hook* hook = makeHook(568, 485, 3);
    // Two claw pictures are missing, the normal and the holding one. The rope picture is not part
    // of the removed sheet, so its height is still right.
    EXPECT_EQ(engine.missingResourceCount(), 2);
    EXPECT_EQ(hook->getHead()->getContentSize(), engine::Size());
    EXPECT_EQ(hook->getCheckRect().size, engine::Size());
    EXPECT_FLOAT_EQ(hook->getRopeHeight(), 700);
    ASSERT_TRUE(hook->onTouchHandler());
    hook->doUpdate(0.5f);
    EXPECT_NEAR(hook->getLength(), kSwingLength + 0.5f * kEmptySpeed, kTolerance);
    hook->pullHook();
    // From about 106.67, one step of 64 brings the rope back to the swinging length. The further
    // steps leave room for the pull to end in a later frame than the one that gets there.
    update(hook, 0.5f, 3);
    EXPECT_EQ(hook->getHookState(), HOOK_SWING);
    EXPECT_EQ(hook->getHead()->getChildrenCount(), 0u);
}

TEST_F(HookTest, RopeAndClawGrowDownwardsFromTheTop) {
    Hook* hook = makeHook(568, 485);
    EXPECT_EQ(hook->getHead()->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(hook->getHead()->getLocalZOrder(), 0);
    engine::ProgressTimer* rope = hook->getRope();
    EXPECT_EQ(rope->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(rope->getLocalZOrder(), 1);
    EXPECT_EQ(rope->getType(), engine::ProgressTimer::Type::BAR);
    EXPECT_EQ(rope->getMidpoint(), engine::Vec2(0.0f, 1.0f));
    // The bar changes in height only and from its top edge, so the percentage shown is the rope's
    // length as a share of the whole picture.
    EXPECT_EQ(rope->getBarChangeRate(), engine::Vec2(0.0f, 1.0f));
    EXPECT_EQ(rope->getPosition(), engine::Vec2::ZERO);
}

// At 120 degrees per second, 0.25 s turns the hook by 30 degrees and 0.3 s by 36. A frame that
// finds the angle at or past 90 only changes direction, which is why the extreme value appears
// twice. With steps of 36 that value is 108: the overshoot is kept and not cut back to 90.
struct SwingCase {
    const char* name;
    float dt;
    std::vector<float> angles;
};

const SwingCase kSwingCases[] = {
    {"meets the limit exactly", 0.25f, {30, 60, 90, 90, 60, 30, 0, -30, -60, -90, -90, -60}},
    {"overshoots by one step and holds it in the reversal frame",
     0.3f,
     {36, 72, 108, 108, 72, 36, 0, -36, -72, -108, -108, -72}},
};

TEST_F(HookTest, SwingsAt120DegreesPerSecondAndReversesPastTheLimits) {
    for (const SwingCase& c : kSwingCases) {
        SCOPED_TRACE(c.name);
        Hook* hook = makeHook(568, 485);
        for (float expected : c.angles) {
            hook->doUpdate(c.dt);
            ASSERT_NEAR(hook->getAngle(), expected, kTolerance);
            EXPECT_FLOAT_EQ(hook->getHead()->getRotation(), hook->getAngle());
            EXPECT_FLOAT_EQ(hook->getRope()->getRotation(), hook->getAngle());
            EXPECT_FLOAT_EQ(hook->getLength(), kSwingLength);
        }
    }
}

TEST_F(HookTest, ClawHangsAtTheRopeEndForItsAngle) {
    Hook* hook = makeHook(568, 485);
    // 90 degrees puts the claw to the left of the hook point, level with it.
    update(hook, 0.25f, 3);
    // A positive angle swings the claw to the left: x is minus the length times the sine, y minus
    // the length times the cosine. At 90 degrees that gives -42.67 and 0, at -30 degrees 21.33 and
    // about -36.95.
    EXPECT_NEAR(hook->getHead()->getPositionX(), -kSwingLength, kTolerance);
    EXPECT_NEAR(hook->getHead()->getPositionY(), 0, kTolerance);
    EXPECT_NEAR(hook->getHookPoint().x, 568 - kSwingLength, kTolerance);
    EXPECT_NEAR(hook->getRope()->getPercentage(), kSwingLength / 560 * 100, kTolerance);
    // -30 degrees: to the right and down.
    update(hook, 0.25f, 5);
    ASSERT_NEAR(hook->getAngle(), -30, kTolerance);
    EXPECT_NEAR(hook->getHead()->getPositionX(), 0.5f * kSwingLength, kTolerance);
    EXPECT_NEAR(hook->getHead()->getPositionY(), -0.8660254f * kSwingLength, kTolerance);
}

TEST_F(HookTest, RunsOnTheSchedulerOnlyWhileOnStageAndNotPaused) {
    Hook* hook = Hook::create();
    hook->setHookIndex(0);
    scene->addChild(hook);
    engine.stepFrames(3);
    // Three frames of a sixtieth of a second at 120 degrees per second make 6 degrees.
    EXPECT_NEAR(hook->getAngle(), 6, kTolerance);
    hook->pause();
    // Pausing the hook must also pause its claw and rope, and resuming must wake them again.
    EXPECT_TRUE(hook->getHead()->isPaused());
    EXPECT_TRUE(hook->getRope()->isPaused());
    engine.stepFrames(3);
    EXPECT_NEAR(hook->getAngle(), 6, kTolerance);
    hook->resume();
    EXPECT_FALSE(hook->getHead()->isPaused());
    EXPECT_FALSE(hook->getRope()->isPaused());
    engine.stepFrames(1);
    EXPECT_NEAR(hook->getAngle(), 8, kTolerance);
}

TEST_F(HookTest, AdvancesBeforeOtherPerFrameUpdatesMadeEarlier) {
    // A per-frame update scheduled before the hook exists, as the play field's are from the
    // second level on, still sees the hook already moved in the same frame.
    engine::Node* watcher = engine::Node::create();
    scene->addChild(watcher);
    Hook* hook = nullptr;
    std::vector<float> anglesSeen;
    // Registered first and at the default priority, the watcher would run before a hook of the
    // same priority and see 0 in the first frame. Seeing 2 degrees shows that the hook's own
    // update is ordered ahead of it.
    watcher->scheduleUpdateWithPriority(engine::Scheduler::DEFAULT_PRIORITY, [&](float) {
        if (hook != nullptr) {
            anglesSeen.push_back(hook->getAngle());
        }
    });
    hook = Hook::create();
    hook->setHookIndex(0);
    scene->addChild(hook);
    engine.stepFrames(2);
    ASSERT_EQ(anglesSeen.size(), 2u);
    EXPECT_NEAR(anglesSeen[0], 2, kTolerance);
    EXPECT_NEAR(anglesSeen[1], 4, kTolerance);
}

struct SpeedCase {
    const char* name;
    int goods; // held before firing, or -1 for an empty hook
    float powerRate;
    float speed;
};

// The factors fit (400 - w) / (400 + 2w) for a load of weight w: 60 gives 340 / 520 = 0.6538, 100
// gives 300 / 600 = 0.5, and 250 gives 150 / 900 = 1/6. No load and a weightless one both give 1.
// The power rate then multiplies the speed, so weight 100 at rate 2 moves like an empty hook.
const SpeedCase kSpeedCases[] = {
    {"empty", -1, 1.0f, kEmptySpeed},
    {"empty with power rate 2", -1, 2.0f, 2 * kEmptySpeed},
    {"lucky bag, weight 40", 1, 1.0f, 0.75f * kEmptySpeed},
    {"stone, weight 100", 6, 1.0f, 0.5f * kEmptySpeed},
    {"stone, weight 100, power rate 2", 6, 2.0f, kEmptySpeed},
    {"gold, weight 60", 104, 1.0f, 0.6538462f * kEmptySpeed},
    {"gold, weight 120", 102, 1.0f, 0.4375f * kEmptySpeed},
    {"gold, weight 200", 101, 1.0f, 0.25f * kEmptySpeed},
    {"stone, weight 250", 3, 1.0f, kEmptySpeed / 6},
    {"stone, weight 250, power rate 2", 3, 2.0f, kEmptySpeed / 3},
    {"weightless explosive", 2, 1.0f, kEmptySpeed},
};

TEST_F(HookTest, ExtendsAndReturnsAtTheLoadsSpeed) {
    for (const SpeedCase& c : kSpeedCases) {
        SCOPED_TRACE(c.name);
        Hook* hook = makeHook(568, 630);
        hook->setPowerRate(c.powerRate);
        if (c.goods >= 0) {
            hook->holdItem(makeGoods(c.goods, 0, 0));
        }
        ASSERT_TRUE(hook->onTouchHandler());
        ASSERT_EQ(hook->getHookState(), HOOK_EXTEND);
        hook->doUpdate(0.5f);
        EXPECT_NEAR(hook->getLength(), kSwingLength + 0.5f * c.speed, kTolerance);
        EXPECT_NEAR(hook->getHookPoint().y, 630 - hook->getLength(), kTolerance);
        EXPECT_NEAR(hook->getRope()->getPercentage(), hook->getLength() / 560 * 100, kTolerance);
        hook->pullHook();
        hook->doUpdate(0.25f);
        // Half a second out and a quarter back at the same speed leave a quarter second's way
        // beyond the swinging length, so a load slows both directions alike.
        EXPECT_NEAR(hook->getLength(), kSwingLength + 0.25f * c.speed, kTolerance);
        hook->reset();
    }
}

// Left edge: the claw starts at 100 - 42.67 = 57.33, and one step of 64 takes it to -6.67,
// outside. Rope: after eight steps the length is 554.67, still under 560; the ninth makes it
// 618.67, with the claw at a height of 21.33, inside the window. The turn itself comes one frame
// later, so that last step counts as an extending frame.
struct EdgeCase {
    const char* name;
    float x;
    float y;
    int swingSteps; // of 0.25 s: 3 reach +90 degrees (left), 10 reach -90 (right)
    int expectedExtendFrames;
};

// An empty hook moves 64 points in half a second.
const EdgeCase kEdgeCases[] = {
    {"left edge", 100, 320, 3, 1},
    {"right edge", kWindowWidth - 100, 320, 10, 1},
    {"bottom edge", 568, 100, 0, 1},
    {"rope fully out inside the window", 568, 640, 0, 9},
};

TEST_F(HookTest, TurnsBackWhenTheClawLeavesTheWindowOrTheRopeRunsOut) {
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.name);
        Hook* hook = makeHook(c.x, c.y);
        update(hook, 0.25f, c.swingSteps);
        int collisionCalls = 0;
        hook->setCollisionCallback([&collisionCalls](Hook*) { ++collisionCalls; });
        hook->onTouchHandler();
        update(hook, 0.5f, c.expectedExtendFrames);
        EXPECT_EQ(hook->getHookState(), HOOK_EXTEND);
        // The callback comes once in each extending frame. The count checked again after the
        // turning and the pulling frame is the same, so neither of those reports a collision.
        EXPECT_EQ(collisionCalls, c.expectedExtendFrames);
        const float length = hook->getLength();
        hook->doUpdate(0.5f);
        EXPECT_EQ(hook->getHookState(), HOOK_PULL);
        EXPECT_FLOAT_EQ(hook->getLength(), length) << "the turning frame moved the claw";
        EXPECT_TRUE(testsupport::showsFrame(hook->getHead(), "car0_hook_hold.png"));
        hook->doUpdate(0.5f);
        EXPECT_EQ(collisionCalls, c.expectedExtendFrames) << "collision callback while pulling";
    }
}

TEST_F(HookTest, PullEndsAtTheSwingingLengthWithOneCallback) {
    Hook* hook = makeHook(568, 485);
    std::vector<Hook*> ended;
    hook->setPullEndCallback([&ended](Hook* h) { ended.push_back(h); });
    hook->onTouchHandler();
    hook->doUpdate(0.5f); // 64 out
    hook->pullHook();
    hook->doUpdate(0.3f); // 38.4 back
    EXPECT_TRUE(ended.empty());
    hook->doUpdate(0.3f); // 10.24 short of the swinging length
    // The rope goes from 106.67 to 68.27 and then to 29.87, which is 12.8 below the swinging
    // length. The end is noticed only at the start of the next update, so no callback has come
    // yet.
    EXPECT_TRUE(ended.empty());
    EXPECT_LT(hook->getLength(), kSwingLength);
    hook->doUpdate(0.3f);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], hook);
    EXPECT_EQ(hook->getHookState(), HOOK_SWING);
    EXPECT_TRUE(testsupport::showsFrame(hook->getHead(), "car0_hook_normal.png"));
    // The frame that ends the pull does not move the claw, and the length is not set back to the
    // swinging length.
    EXPECT_NEAR(hook->getLength(), kSwingLength - 12.8f, kTolerance);
    hook->doUpdate(0.3f);
    EXPECT_EQ(ended.size(), 1u);
    // The next throw goes on from the length the pull ended at.
    hook->onTouchHandler();
    hook->doUpdate(0.5f);
    EXPECT_NEAR(hook->getLength(), kSwingLength - 12.8f + 64, kTolerance);
}

struct MemberCallbackOwner {
    void collided(Hook* hook) { collisions.push_back(hook); }
    void pulled(Hook* hook) { pulls.push_back(hook); }
    std::vector<Hook*> collisions;
    std::vector<Hook*> pulls;
};

TEST_F(HookTest, CallbacksMayBeMemberFunctionsOfATarget) {
    MemberCallbackOwner owner;
    Hook* hook = makeHook(568, 485);
    hook->setCollisionCallback(&owner, &MemberCallbackOwner::collided);
    hook->setPullEndCallback(&owner, &MemberCallbackOwner::pulled);
    hook->onTouchHandler();
    hook->doUpdate(0.1f);
    hook->pullHook();
    // 12.8 points out and 25.6 back take the rope below its swinging length; the second update
    // then ends the pull and calls pulled.
    hook->doUpdate(0.2f);
    hook->doUpdate(0.2f);
    EXPECT_EQ(owner.collisions, std::vector<Hook*>{hook});
    EXPECT_EQ(owner.pulls, std::vector<Hook*>{hook});
}

// used is what onTouchHandler returns: whether the hook took the touch. A controllable hook takes
// it in every state, even when pulling with an empty claw, where nothing changes. One that is not
// controllable takes it only while swinging.
struct TouchCase {
    const char* name;
    int state;
    bool controllable;
    bool holding;
    bool used;
    int stateAfter;
    bool holdingAfter;
};

const TouchCase kTouchCases[] = {
    {"swinging fires", HOOK_SWING, false, false, true, HOOK_EXTEND, false},
    {"swinging fires a controllable hook", HOOK_SWING, true, false, true, HOOK_EXTEND, false},
    {"extending is left alone", HOOK_EXTEND, false, false, false, HOOK_EXTEND, false},
    {"extending controllable turns back", HOOK_EXTEND, true, false, true, HOOK_PULL, false},
    {"pulling is left alone", HOOK_PULL, false, true, false, HOOK_PULL, true},
    {"pulling controllable lets go", HOOK_PULL, true, true, true, HOOK_PULL, false},
    {"pulling controllable and empty", HOOK_PULL, true, false, true, HOOK_PULL, false},
};

TEST_F(HookTest, TouchesActByStateAndControl) {
    for (const TouchCase& c : kTouchCases) {
        SCOPED_TRACE(c.name);
        Hook* hook = makeHook(568, 485);
        hook->controllable = c.controllable;
        // Pulling is reached by way of extending, so both states start with a throw; the load is
        // added before the pull begins.
        if (c.state != HOOK_SWING) {
            hook->onTouchHandler();
            hook->doUpdate(0.5f);
        }
        if (c.holding) {
            hook->holdItem(makeGoods(24, 0, 0));
        }
        if (c.state == HOOK_PULL) {
            hook->pullHook();
        }
        ASSERT_EQ(hook->getHookState(), c.state);
        EXPECT_EQ(hook->onTouchHandler(), c.used);
        EXPECT_EQ(hook->getHookState(), c.stateAfter);
        EXPECT_EQ(hook->isHoldItem(), c.holdingAfter);
        if (c.stateAfter == HOOK_PULL) {
            EXPECT_TRUE(testsupport::showsFrame(hook->getHead(), "car0_hook_hold.png"));
        } else {
            EXPECT_TRUE(testsupport::showsFrame(hook->getHead(), "car0_hook_normal.png"));
        }
        hook->reset();
    }
}

TEST_F(HookTest, HoldItemTakesTheItemIntoTheClaw) {
    Hook* hook = makeHook(568, 485);
    ValuableThing* gold = makeGoods(102, 300, 200);
    gold->runAction(engine::MoveBy::create(10.0f, engine::Vec2(100, 0)));
    // Taking an item moves it from the field into the claw, stops its running actions and clears
    // onMap, so the field's own movement no longer shifts it. One notification follows, with the
    // count already raised.
    hook->holdItem(gold);
    EXPECT_EQ(hook->getCatchedItem(), gold);
    EXPECT_TRUE(hook->isHoldItem());
    EXPECT_EQ(gold->getParent(), hook->getHead());
    EXPECT_EQ(gold->getTag(), 65281);
    EXPECT_EQ(gold->getLocalZOrder(), -1);
    EXPECT_EQ(gold->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(gold->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(gold->onMap);
    EXPECT_FALSE(gold->returnToMap);
    EXPECT_FALSE(gold->removed);
    EXPECT_FLOAT_EQ(hook->getWeight(), 120);
    EXPECT_EQ(hook->getHookState(), HOOK_SWING) << "holding does not pull";
    EXPECT_EQ(listener->seen, std::vector<int>{1});
    hook->holdItem(nullptr);
    EXPECT_EQ(hook->getCatchedItem(), gold);
    EXPECT_EQ(listener->seen, std::vector<int>{1});
}

TEST_F(HookTest, HoldItemReplacesALoad) {
    Hook* hook = makeHook(568, 485);
    ValuableThing* stone = makeGoods(3, 300, 200);
    ValuableThing* diamond = makeGoods(141, 400, 200);
    hook->holdItem(stone);
    // The old load is discarded before the new one is taken, which the listener sees as 1, 0, 1.
    // The weight must be the new item's alone, 10 and not 260, or the hook would return too
    // slowly.
    hook->holdItem(diamond);
    EXPECT_EQ(hook->getCatchedItem(), diamond);
    EXPECT_TRUE(stone->removed);
    EXPECT_EQ(stone->getParent(), nullptr);
    EXPECT_EQ(hook->getHead()->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(hook->getWeight(), 10);
    EXPECT_EQ(GameData::getInstance()->holdCount, 1);
    EXPECT_EQ(listener->seen, (std::vector<int>{1, 0, 1}));
    // Taking the item already held must not go through the replacing path, which would mark it as
    // removed.
    hook->holdItem(diamond);
    EXPECT_EQ(GameData::getInstance()->holdCount, 1) << "holding the held item again";
    EXPECT_FALSE(diamond->removed);
}

TEST_F(HookTest, DropGoodsDiscardsTheLoad) {
    Hook* hook = makeHook(568, 485);
    ValuableThing* bag = makeGoods(1, 300, 200);
    hook->holdItem(bag);
    hook->pullHook();
    hook->dropGoods();
    EXPECT_FALSE(hook->isHoldItem());
    EXPECT_TRUE(bag->removed);
    EXPECT_FALSE(bag->onMap);
    EXPECT_EQ(bag->getParent(), nullptr);
    EXPECT_FLOAT_EQ(hook->getWeight(), 0);
    EXPECT_EQ(listener->seen, (std::vector<int>{1, 0}));
    // With nothing to drop, the count must stay at 0 and the listeners must not be called.
    hook->dropGoods();
    EXPECT_EQ(listener->seen, (std::vector<int>{1, 0})) << "an empty hook notified";
}

TEST_F(HookTest, DropGoodsOnMapLetsTheLoadFallBelowTheClaw) {
    // The field lies at the world origin; the hook hangs at 30 degrees.
    Hook* hook = makeHook(568, 485);
    hook->controllable = true;
    // One step of 30 degrees, so the claw is off to the side and the landing place is tested in
    // both x and y.
    update(hook, 0.25f, 1);
    hook->onTouchHandler();
    hook->doUpdate(0.5f);
    Animal* pig = Animal::create();
    pig->setIndex(3);
    field->addChild(pig);
    hook->holdItem(pig);
    pig->setAnimalState(ANIMAL_CAUGHT);
    hook->pullHook();
    hook->doUpdate(0.1f);
    const engine::Vec2 claw = hook->getHead()->getPosition();
    const float clawHeight = hook->getHead()->getContentSize().height;
    const float length = hook->getLength();

    pig->retain(); // the field's list of animals keeps it alive
    ASSERT_TRUE(hook->onTouchHandler());
    EXPECT_FALSE(hook->isHoldItem());
    // The hook takes the animal out of the claw but does not put it back on the field. It only
    // sets returnToMap, and adding the animal again is left to whoever owns the field, as the test
    // does below.
    EXPECT_EQ(pig->getParent(), nullptr);
    EXPECT_TRUE(pig->onMap);
    EXPECT_TRUE(pig->returnToMap);
    EXPECT_FALSE(pig->removed);
    EXPECT_NEAR(pig->getPositionX(), 568 + claw.x, kTolerance);
    // It lands 1.1 claw heights under the claw's top, 37.4 points for a claw of 34, which leaves
    // it clear of the claw that let it go.
    EXPECT_NEAR(pig->getPositionY(), 485 + claw.y - 1.1f * clawHeight, kTolerance);
    EXPECT_EQ(GameData::getInstance()->holdCount, 0);
    EXPECT_EQ(listener->seen, (std::vector<int>{1, 0}));
    EXPECT_FLOAT_EQ(hook->getWeight(), 0);
    // The empty hook goes on returning at full speed.
    EXPECT_EQ(hook->getHookState(), HOOK_PULL);
    hook->doUpdate(0.1f);
    EXPECT_NEAR(hook->getLength(), length - 0.1f * kEmptySpeed, kTolerance);
    // Lying on the field again, it can be caught again.
    field->addChild(pig);
    // Cleared by hand, as the hook leaves this flag set once the item is back on the field.
    pig->returnToMap = false;
    hook->holdItem(pig);
    EXPECT_EQ(hook->getCatchedItem(), pig);
    pig->release();
}

TEST_F(HookTest, ResetDestroysTheLoadWithoutTouchingHoldCount) {
    Hook* hook = makeHook(568, 485);
    update(hook, 0.25f, 2);
    hook->onTouchHandler();
    hook->doUpdate(0.5f);
    ValuableThing* gold = makeGoods(101, 300, 200);
    hook->holdItem(gold);
    hook->pullHook();
    // The checks below read the item after the claw has given it up, so the test holds it for that
    // time.
    gold->retain();
    hook->reset();
    EXPECT_FALSE(hook->isHoldItem());
    EXPECT_TRUE(gold->removed);
    EXPECT_EQ(gold->getParent(), nullptr);
    gold->release();
    // Unlike dropGoods, reset neither lowers the count nor tells the listeners. Code that relies
    // on holdCount after a reset has to set it itself.
    EXPECT_EQ(GameData::getInstance()->holdCount, 1);
    EXPECT_EQ(listener->seen, std::vector<int>{1});
    EXPECT_EQ(hook->getHookState(), HOOK_SWING);
    EXPECT_FLOAT_EQ(hook->getAngle(), 0);
    EXPECT_FLOAT_EQ(hook->getLength(), kSwingLength);
    EXPECT_FLOAT_EQ(hook->getWeight(), 0);
    EXPECT_TRUE(testsupport::showsFrame(hook->getHead(), "car0_hook_normal.png"));
    hook->doUpdate(0.25f);
    EXPECT_NEAR(hook->getAngle(), 30, kTolerance) << "the swing did not restart forwards";
}

TEST_F(HookTest, CheckRectIsTheMiddleOfTheClawAroundItsTop) {
    Hook* hook = makeHook(568, 485);
    // The rectangle is 0.6 of the claw in each direction, 24 by 20.4 for a claw of 40 by 34. It is
    // centred on the hook point at the rope's end, so it reaches 12 to each side and 10.2 above
    // and below that point, not around the middle of the picture.
    const engine::Rect rect = hook->getCheckRect();
    // Claw 40 x 34 hanging straight down at the swinging length.
    EXPECT_NEAR(rect.origin.x, 568 - 12, kTolerance);
    EXPECT_NEAR(rect.origin.y, 485 - kSwingLength - 10.2f, kTolerance);
    EXPECT_NEAR(rect.size.width, 24, kTolerance);
    EXPECT_NEAR(rect.size.height, 20.4f, kTolerance);
    const engine::Vec2 point = hook->getHookPoint();
    EXPECT_NEAR(point.x, 568, kTolerance);
    EXPECT_NEAR(point.y, 485 - kSwingLength, kTolerance);
}

} // namespace
