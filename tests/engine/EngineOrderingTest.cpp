// The orderings the engine's headers promise where a callback changes what is being walked: a
// listener removed and registered again during a dispatch waits for the next event, a timer
// scheduled from an update callback first runs in the next frame, and a Repeat under an easing
// takes the eased time as it is, beyond 1 and below 0, as Sequence does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/EaseBackIn.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchAllAtOnce.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using Calls = std::vector<std::string>;

class EngineOrderingTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        scene = Scene::create();
        engine.runScene(scene);
    }

    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    Node* addNode(int z) {
        Node* node = Node::create();
        scene->addChild(node, z);
        return node;
    }

    Scene* scene = nullptr;
    Calls calls;
};

TEST_F(EngineOrderingTest, ATouchListenerRegisteredAgainDuringADispatchWaitsForTheNextTouch) {
    Node* top = addNode(2);
    Node* bottom = addNode(1);
    auto* again = EventListenerTouchOneByOne::create();
    again->onTouchBegan = [this](Touch*, Event*) {
        calls.push_back("one by one");
        return false;
    };
    auto* field = EventListenerTouchAllAtOnce::create();
    field->onTouchesBegan = [this](const std::vector<Touch*>&, Event*) {
        calls.push_back("all at once");
    };
    auto* reopener = EventListenerTouchOneByOne::create();
    reopener->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("reopener");
        for (EventListener* listener :
             {static_cast<EventListener*>(again), static_cast<EventListener*>(field)}) {
            listener->retain();
            dispatcher()->removeEventListener(listener);
            dispatcher()->addEventListenerWithSceneGraphPriority(listener, bottom);
            listener->release();
        }
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(reopener, top);
    dispatcher()->addEventListenerWithSceneGraphPriority(again, bottom);
    dispatcher()->addEventListenerWithSceneGraphPriority(field, bottom);

    engine.touchDown(0, 1, 1);
    EXPECT_EQ(calls, (Calls{"reopener"}));
    engine.touchUp(0, 1, 1);
    calls.clear();
    reopener->onTouchBegan = [this](Touch*, Event*) {
        calls.push_back("reopener");
        return false;
    };
    engine.touchDown(1, 1, 1);
    EXPECT_EQ(calls, (Calls{"reopener", "one by one", "all at once"}));
}

TEST_F(EngineOrderingTest, AKeyListenerRegisteredAgainDuringADispatchWaitsForTheNextKey) {
    auto* again = EventListenerKeyboard::create();
    again->onKeyReleased = [this](KeyCode, Event*) { calls.push_back("again"); };
    auto* reopener = EventListenerKeyboard::create();
    bool reopen = true;
    reopener->onKeyReleased = [&](KeyCode, Event*) {
        calls.push_back("reopener");
        if (reopen) {
            again->retain();
            dispatcher()->removeEventListener(again);
            dispatcher()->addEventListenerWithFixedPriority(again, 2);
            again->release();
        }
    };
    dispatcher()->addEventListenerWithFixedPriority(reopener, -1);
    dispatcher()->addEventListenerWithFixedPriority(again, 1);
    engine.pressBack();
    EXPECT_EQ(calls, (Calls{"reopener"}));
    calls.clear();
    reopen = false;
    engine.pressBack();
    EXPECT_EQ(calls, (Calls{"reopener", "again"}));
}

TEST_F(EngineOrderingTest, ATimerScheduledFromAnUpdateCallbackFirstRunsInTheNextFrame) {
    Node* node = addNode(0);
    int frame = 0;
    std::vector<int> timerFrames;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->scheduleUpdate(node, Scheduler::DEFAULT_PRIORITY, [&](float) {
        ++frame;
        if (frame == 1) {
            scheduler->schedule([&](float) { timerFrames.push_back(frame); }, node, 0.0f,
                                Scheduler::REPEAT_FOREVER, 0.0f, "late");
        }
    });
    engine.stepFrames(3);
    EXPECT_EQ(timerFrames, (std::vector<int>{2, 3}));
}

// Three steps of 100 under back-out: the eased time passes 1 before the end, so the node goes
// beyond 300 and comes back, and the last step's callback runs only at the very end.
TEST_F(EngineOrderingTest, AnEasedRepeatOvershootsAndEndsOnlyAtTheEnd) {
    Node* node = addNode(0);
    int frame = 0;
    std::vector<int> stepEnds;
    node->runAction(EaseBackOut::create(Repeat::create(
        Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)),
                         CallFunc::create([&] { stepEnds.push_back(frame); }), nullptr),
        3)));
    float furthest = 0.0f;
    for (frame = 1; frame <= 90; ++frame) {
        engine.stepFrames(1);
        furthest = std::max(furthest, node->getPositionX());
    }
    // Back-out peaks at 1.0985 of the way.
    EXPECT_NEAR(furthest, 329.5f, 1.0f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 300.0f);
    ASSERT_EQ(stepEnds.size(), 3u);
    EXPECT_EQ(stepEnds.back(), 90);
}

// Back-in first runs below 0: the first step goes backwards before it goes on.
TEST_F(EngineOrderingTest, AnEasedRepeatDipsBelowItsStart) {
    Node* node = addNode(0);
    node->runAction(EaseBackIn::create(Repeat::create(MoveBy::create(0.5f, Vec2(100, 0)), 3)));
    float lowest = 0.0f;
    for (int frame = 1; frame <= 90; ++frame) {
        engine.stepFrames(1);
        lowest = std::min(lowest, node->getPositionX());
    }
    // Back-in dips to -0.0985 of the way.
    EXPECT_NEAR(lowest, -29.5f, 1.0f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 300.0f);
}

} // namespace
