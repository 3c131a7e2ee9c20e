/*
 * Tests the order and timing in which a frame runs updates, scheduled callbacks and actions, and
 * what pausing, unscheduling or freeing a node does to them. The fixture runs an empty scene, and
 * the nodes under test are added to it before the engine is stepped. Callbacks record into the
 * shared calls list or into locals captured by reference, which are then compared with exact
 * orders or counts. Steps last 1/60 s, so the timed cases convert seconds into frames; the last
 * test feeds its own deltas to the director instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using engine::Node;
using engine::Scene;

class SchedulerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        scene = Scene::create();
        engine.runScene(scene);
    }

    // The scene's reference keeps the node alive once a frame has dropped its creation reference,
    // so tests may go on using the raw pointer while the node stays a child.
    Node* addNode() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }

    Scene* scene = nullptr;
    std::vector<std::string> calls;
};

// A node whose update() records its name.
class Ticker : public Node {
public:
    // The calls vector is borrowed and must outlive the node. The pointer is set before the node
    // can be scheduled, since update() uses it without a check.
    static Ticker* create(std::string name, std::vector<std::string>* calls) {
        auto* node = new Ticker();
        node->_name = std::move(name);
        node->_calls = calls;
        node->init();
        node->autorelease();
        return node;
    }
    void update(float) override { _calls->push_back(_name); }

private:
    std::string _name;
    std::vector<std::string>* _calls = nullptr;
};

TEST_F(SchedulerTest, FrameRunsUpdatesByPriorityThenNamedCallbacksThenActions) {
    Node* field = addNode();
    field->runAction(engine::CallFunc::create([this] { calls.push_back("action"); }));
    field->schedule([this](float) { calls.push_back("logic"); }, "gameLogic");
    struct Entry {
        const char* name;
        int priority;
    };
    // Scheduled after the named callback and in mixed priority order on purpose.
    for (const Entry& e : {Entry{"late0", 0}, Entry{"early", -1}, Entry{"second0", 0}}) {
        Ticker* ticker = Ticker::create(e.name, &calls);
        scene->addChild(ticker);
        ticker->scheduleUpdateWithPriority(e.priority);
    }
    engine.stepFrames(1);
    // Priority -1 puts "early" ahead of the two updates at 0, which keep their scheduling order.
    // "logic" and "action" come last although they were registered first.
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late0", "second0", "logic", "action"}));
}

TEST_F(SchedulerTest, APerFrameCallbackCanStandInForUpdate) {
    Node* hook = addNode();
    Node* field = addNode();
    field->schedule([this](float) { calls.push_back("gameLogic"); }, "gameLogic");
    hook->scheduleUpdateWithPriority(-1, [this](float) { calls.push_back("doUpdate"); });
    engine.stepFrames(1);
    hook->unscheduleUpdate();
    engine.stepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"doUpdate", "gameLogic", "gameLogic"}));
}

TEST_F(SchedulerTest, NamedCallbacksRunInOrderOfScheduling) {
    Node* a = addNode();
    Node* b = addNode();
    b->schedule([this](float) { calls.push_back("b"); }, "x");
    a->schedule([this](float) { calls.push_back("a"); }, "x");
    b->schedule([this](float) { calls.push_back("b2"); }, "y");
    engine.stepFrames(1);
    // Order follows the schedule calls and is not grouped by node, so a's callback runs between
    // the two of b. The key "x" on both nodes does not clash, because keys belong to their node.
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "b2"}));
}

TEST_F(SchedulerTest, IntervalDelayAndRepeatCountFrames) {
    struct Case {
        const char* label;
        float interval;
        unsigned int repeat;
        float delay;
        unsigned int frames;
        int expectedCalls;
    };
    // The repeat count excludes the first call: 0 means one call, and 2 means three, here at 0.5,
    // 0.75 and 1.0 s, with none in the rest of the 10 s. With a 0.5 s interval, 90 frames are 1.5
    // s and give 3 calls, while 29 frames are about 0.483 s and give none.
    const Case cases[] = {
        {"every frame", 0.0f, engine::Scheduler::REPEAT_FOREVER, 0.0f, 10, 10},
        {"every 0.5 s", 0.5f, engine::Scheduler::REPEAT_FOREVER, 0.5f, 90, 3},
        {"just short of 0.5 s", 0.5f, engine::Scheduler::REPEAT_FOREVER, 0.5f, 29, 0},
        {"once after 1 s", 0.0f, 0, 1.0f, 120, 1},
        {"delay then 2 repeats", 0.25f, 2, 0.5f, 600, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Node* node = addNode();
        int count = 0;
        node->schedule([&count](float) { ++count; }, c.interval, c.repeat, c.delay, "k");
        engine.stepFrames(c.frames);
        EXPECT_EQ(count, c.expectedCalls);
        // The callback holds a reference to this round's count, so it has to be gone before the
        // next case steps the engine.
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, CallbackReceivesTheTimeSinceItsLastCall) {
    Node* node = addNode();
    std::vector<float> received;
    node->schedule([&received](float dt) { received.push_back(dt); }, 0.5f, "k");
    engine.stepFrames(60);
    // 60 frames make 1 s, hence two calls, and the value passed is the 0.5 s gathered since the
    // previous call, not the 1/60 s of one frame.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NEAR(received[0], 0.5f, 1e-5f);
    EXPECT_NEAR(received[1], 0.5f, 1e-5f);
}

TEST_F(SchedulerTest, MemberCallbacksAreKeyedByTheMember) {
    struct Field : public Node {
        int logic = 0;
        int other = 0;
        void gameLogic(float) { ++logic; }
        void adjust(float) { ++other; }
    };
    // The local struct has no create() of its own, so the test initialises the node and hands its
    // creation reference to the pool by hand.
    auto* field = new Field();
    field->init();
    field->autorelease();
    scene->addChild(field);
    field->schedule(&Field::gameLogic);
    field->schedule(&Field::adjust);
    EXPECT_TRUE(field->isScheduled(&Field::gameLogic));
    engine.stepFrames(2);
    field->unschedule(&Field::gameLogic);
    EXPECT_FALSE(field->isScheduled(&Field::gameLogic));
    engine.stepFrames(2);
    // Unscheduling one member after two frames must not touch the other, which runs in all four.
    EXPECT_EQ(field->logic, 2);
    EXPECT_EQ(field->other, 4);
}

TEST_F(SchedulerTest, PauseDuringAFrameHoldsTheRestOfThatFrameAtOnce) {
    Node* controller = addNode();
    Node* field = addNode();
    int fieldCalls = 0;
    bool fieldActionRan = false;
    // Scheduled before the field's callback, so it runs first in the frame and the pause must
    // already hold back the callback and the action that follow.
    controller->schedule([field](float) { field->pause(); }, "timeout");
    field->schedule([&fieldCalls](float) { ++fieldCalls; }, "emptyCheck");
    field->runAction(engine::CallFunc::create([&fieldActionRan] { fieldActionRan = true; }));
    engine.stepFrames(1);
    EXPECT_EQ(fieldCalls, 0);
    EXPECT_FALSE(fieldActionRan);
}

TEST_F(SchedulerTest, UnscheduledDuringAFrameIsNotCalledAgain) {
    Node* first = addNode();
    Node* second = addNode();
    int secondCalls = 0;
    // Runs ahead of second's callback in the very first frame, so a count of zero shows that
    // removal also covers entries whose turn in the current frame is still to come.
    first->schedule([second](float) { second->unscheduleAllCallbacks(); }, "a");
    second->schedule([&secondCalls](float) { ++secondCalls; }, "b");
    engine.stepFrames(3);
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(SchedulerTest, ScheduledDuringAFrameStartsWithTheNextFrame) {
    Node* node = addNode();
    int late = 0;
    node->schedule([node, &late](float) { node->schedule([&late](float) { ++late; }, "late"); },
                   "early");
    engine.stepFrames(1);
    EXPECT_EQ(late, 0);
    engine.stepFrames(1);
    // "early" runs again in this frame and schedules the same key once more, yet the callback
    // added in the first frame is called once.
    EXPECT_EQ(late, 1);
}

TEST_F(SchedulerTest, ANodeRemovingItselfInItsUpdateIsFreedAfterwards) {
    struct SelfRemover : public Node {
        // Points to a flag outside the node, because it is read after the node has gone.
        bool* destroyed = nullptr;
        ~SelfRemover() override { *destroyed = true; }
        void update(float) override {
            removeFromParent();
            // Still alive here: the scheduler holds it for the call.
            setPosition(1, 1);
        }
    };
    bool destroyed = false;
    auto* node = new SelfRemover();
    node->destroyed = &destroyed;
    node->init();
    node->autorelease();
    scene->addChild(node);
    node->scheduleUpdate();
    engine.stepFrames(2);
    EXPECT_TRUE(destroyed);
}

TEST_F(SchedulerTest, AFreedNodeLeavesNothingScheduled) {
    Node* node = addNode();
    int calls = 0;
    node->schedule([&calls](float) { ++calls; }, "k");
    node->scheduleUpdateWithPriority(0, [&calls](float) { ++calls; });
    // The 0.1 s delay takes about 6 frames, so this action is still waiting when the node is freed
    // after one, and would fall due within the 10 frames that follow.
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1f), engine::CallFunc::create([&calls] { ++calls; }), nullptr));
    engine.stepFrames(1); // drops the creation reference
    // The first frame has already run the callback and the update, so the check compares against
    // this count and not against zero.
    const int before = calls;
    node->removeFromParentAndCleanup(false); // freed here, without clean-up
    engine.stepFrames(10);
    EXPECT_EQ(calls, before);
}

TEST_F(SchedulerTest, DirectorPauseHaltsCallbacksAndActions) {
    Node* node = addNode();
    int ticks = 0;
    node->schedule([&ticks](float) { ++ticks; }, "k");
    engine::Director::getInstance()->pause();
    engine.stepFrames(5);
    EXPECT_EQ(ticks, 0);
    engine::Director::getInstance()->resume();
    engine.stepFrames(1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(SchedulerTest, FirstDeltaAfterRestartingTheLoopIsZero) {
    Node* node = addNode();
    std::vector<float> received;
    node->schedule([&received](float dt) { received.push_back(dt); }, "k");
    engine::Director* director = engine::Director::getInstance();
    director->stopAnimation();
    director->mainLoop(30.0f);
    director->startAnimation();
    director->mainLoop(30.0f);
    director->mainLoop(0.5f);
    director->pause();
    director->resume();
    director->mainLoop(12.0f);
    // Four loop calls give three entries: the one made while stopped calls nothing. The first loop
    // after a start or a resume reports 0 whatever delta it is given, so a long gap does not reach
    // callbacks as one huge step.
    EXPECT_EQ(received, (std::vector<float>{0.0f, 0.5f, 0.0f}));
}

} // namespace
