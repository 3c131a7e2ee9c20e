/*
 * Runs actions on a node in a running scene, steps the engine by whole frames of 1/60 s, and
 * checks what the node looks like at chosen moments. A test starts actions, calls frames() to let
 * time pass, then reads position, scale, rotation, opacity, visibility or percentage. Two tables
 * check values and reverses on a new Bar per row; other tests cover durations, callback timing,
 * stacking, pausing, tags, clones and removal. Expected numbers follow from frames / 60 set
 * against the action's duration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/Blink.h"
#include "engine/action/CallFunc.h"
#include "engine/action/CallFuncN.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/JumpBy.h"
#include "engine/action/JumpTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ProgressFromTo.h"
#include "engine/action/ProgressTo.h"
#include "engine/action/Progressable.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// Room for the rounding that builds up when many steps of 1/60 s are added as floats. Tests that
// expect no movement, or a value set in a single step, compare exactly instead.
constexpr float kTolerance = 1e-3f;

// A node with a percentage, standing in for a progress bar.
class Bar : public Node, public Progressable {
public:
    CREATE_FUNC(Bar)
    void setPercentage(float p) override { percentage = p; }
    float getPercentage() const override { return percentage; }
    // Starts full, so a row that needs another starting value must set it in its prepare function,
    // as "progress to" does with 10.
    float percentage = 100.0f;
};

// Gives a test a running scene with one Bar in it. The table tests leave node idle and add their
// own bars to the scene, so rows do not inherit values from each other.
class ActionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        scene = Scene::create();
        engine.runScene(scene);
        node = Bar::create();
        scene->addChild(node);
    }

    // Steps whole frames of 1/60 s.
    void frames(unsigned int n) { engine.stepFrames(n); }

    Scene* scene = nullptr;
    Bar* node = nullptr;
};

// One row of the value table. The action is built by a function rather than stored, so it is
// created when its row runs, after prepare has set the target's starting state.
struct ValueCase {
    const char* label;
    std::function<Action*()> make;
    std::function<void(Bar*)> prepare;
    unsigned int frames;
    std::function<float(const Bar*)> read;
    float expected;
};

float posX(const Bar* n) {
    return n->getPositionX();
}
float posY(const Bar* n) {
    return n->getPositionY();
}
float scaleX(const Bar* n) {
    return n->getScaleX();
}
float scaleY(const Bar* n) {
    return n->getScaleY();
}
float rotation(const Bar* n) {
    return n->getRotation();
}
// Opacity comes back as a float so that it fits the read column, but its steps are whole: half of
// a fade from 255 reads 127, not 127.5.
float opacity(const Bar* n) {
    return n->getOpacity();
}
// Turns the flag into 1 or 0 so that blink rows can share the numeric comparison.
float visible(const Bar* n) {
    return n->isVisible() ? 1.0f : 0.0f;
}
float percentage(const Bar* n) {
    return n->getPercentage();
}
void nothing(Bar*) {}

TEST_F(ActionTest, ValuesAtChosenTimes) {
    // Half a second into "move to, quarter" is a quarter of 2 s, so x is 100 + 0.25 * (200 - 100)
    // = 125. A hop is a parabola, 4 * height * f * (1 - f) at fraction f: a quarter of the way
    // into a hop of 40 gives 4 * 40 * 0.25 * 0.75 = 30. With two hops, half time falls on the
    // ground between them, leaving just the straight part, 5 of 10. Rotating from 0 to 350 takes
    // the shorter turn and so ends at -10.
    const ValueCase cases[] = {
        {"move by, half way", [] { return MoveBy::create(1.0f, Vec2(100, -40)); }, nothing, 30,
         posY, -20.0f},
        {"move by, end", [] { return MoveBy::create(1.0f, Vec2(100, -40)); }, nothing, 90, posX,
         100.0f},
        {"move to, quarter", [] { return MoveTo::create(2.0f, Vec2(200, 0)); },
         [](Bar* n) { n->setPosition(100, 0); }, 30, posX, 125.0f},
        {"jump by, peak of one hop", [] { return JumpBy::create(1.0f, Vec2(60, 0), 50, 1); },
         nothing, 30, posY, 50.0f},
        {"jump by, quarter of one hop", [] { return JumpBy::create(1.0f, Vec2(60, 0), 40, 1); },
         nothing, 15, posY, 30.0f},
        {"jump by, between two hops", [] { return JumpBy::create(1.0f, Vec2(0, 10), 40, 2); },
         nothing, 30, posY, 5.0f},
        {"jump to, end", [] { return JumpTo::create(1.0f, Vec2(10, 20), 40, 3); }, nothing, 60,
         posY, 20.0f},
        {"scale to", [] { return ScaleTo::create(1.0f, 3.0f); }, nothing, 30, scaleX, 2.0f},
        {"scale to, per axis", [] { return ScaleTo::create(1.0f, 1.0f, 0.0f); }, nothing, 45,
         scaleY, 0.25f},
        {"scale by", [] { return ScaleBy::create(1.0f, 2.0f); }, [](Bar* n) { n->setScale(1.5f); },
         60, scaleX, 3.0f},
        {"rotate by", [] { return RotateBy::create(0.5f, 90.0f); },
         [](Bar* n) { n->setRotation(10.0f); }, 15, rotation, 55.0f},
        {"rotate to, short way", [] { return RotateTo::create(1.0f, 350.0f); }, nothing, 60,
         rotation, -10.0f},
        {"fade out", [] { return FadeOut::create(1.0f); }, nothing, 30, opacity, 127.0f},
        {"fade in", [] { return FadeIn::create(1.0f); }, [](Bar* n) { n->setOpacity(0); }, 60,
         opacity, 255.0f},
        {"fade to", [] { return FadeTo::create(1.0f, 55); }, nothing, 60, opacity, 55.0f},
        {"blink, first half of a blink is hidden", [] { return Blink::create(1.0f, 2); }, nothing,
         6, visible, 0.0f},
        {"blink, second half is shown", [] { return Blink::create(1.0f, 2); }, nothing, 20, visible,
         1.0f},
        {"blink restores visibility", [] { return Blink::create(1.0f, 3); }, nothing, 70, visible,
         1.0f},
        {"progress from-to", [] { return ProgressFromTo::create(2.0f, 100.0f, 0.0f); }, nothing, 30,
         percentage, 75.0f},
        {"progress to", [] { return ProgressTo::create(1.0f, 50.0f); },
         [](Bar* n) { n->setPercentage(10.0f); }, 30, percentage, 30.0f},
        {"repeat adds up", [] { return Repeat::create(MoveBy::create(0.5f, Vec2(10, 0)), 3); },
         nothing, 75, posX, 25.0f},
        {"repeat forever carries over",
         [] { return RepeatForever::create(MoveBy::create(0.5f, Vec2(10, 0))); }, nothing, 75, posX,
         25.0f},
        {"sequence, second part",
         [] {
             // After 60 frames the first move has used 0.5 s, and the second has had 0.5 s of its
             // 1 s, so y is half of 20. The nullptr ends the list of parts.
             return Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)),
                                     MoveBy::create(1.0f, Vec2(0, 20)), nullptr);
         },
         nothing, 60, posY, 10.0f},
        {"spawn, parts run together",
         [] {
             // At 0.75 s the shorter part has been finished for 0.25 s and must hold its end value
             // of 20 while the longer one still runs.
             return Spawn::create(MoveBy::create(1.0f, Vec2(10, 0)),
                                  MoveBy::create(0.5f, Vec2(0, 20)), nullptr);
         },
         nothing, 45, posY, 20.0f},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.label);
        Bar* target = Bar::create();
        scene->addChild(target);
        // Must come before runAction, because the relative and "to" rows expect the action to
        // start from the prepared value: "scale by" reaches 1.5 * 2 = 3.
        c.prepare(target);
        target->runAction(c.make());
        frames(c.frames);
        EXPECT_NEAR(c.read(target), c.expected, kTolerance);
        // Takes the finished row's bar out of the scene, along with any action still on it, such
        // as the endless repeat.
        target->removeFromParent();
    }
}

// Checks where a reversed action ends. The opposite of a factor is its reciprocal, so a y scale of
// 4 reverses to 1 / 4 = 0.25, while moves and turns change sign.
TEST_F(ActionTest, ReverseSemantics) {
    struct Case {
        const char* label;
        std::function<Action*()> make;
        std::function<void(Bar*)> prepare;
        std::function<float(const Bar*)> read;
        float expected;
    };
    const Case cases[] = {
        {"move by goes back", [] { return MoveBy::create(0.5f, Vec2(30, 40))->reverse(); }, nothing,
         posX, -30.0f},
        {"rotate by turns the other way", [] { return RotateBy::create(0.2f, -30.0f)->reverse(); },
         nothing, rotation, 30.0f},
        {"scale by uses the reciprocal",
         [] { return ScaleBy::create(0.5f, 2.0f, 4.0f)->reverse(); },
         [](Bar* n) { n->setScale(1.0f); }, scaleY, 0.25f},
        {"jump by lands at the opposite displacement",
         [] { return JumpBy::create(1.0f, Vec2(20, 0), 30, 1)->reverse(); }, nothing, posX, -20.0f},
        {"sequence of moves goes back",
         [] {
             return Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)),
                                     MoveBy::create(0.5f, Vec2(0, 20)), nullptr)
                 ->reverse();
         },
         nothing, posY, -20.0f},
        {"fade in reverses to fade out", [] { return FadeIn::create(0.5f)->reverse(); }, nothing,
         opacity, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Bar* target = Bar::create();
        scene->addChild(target);
        c.prepare(target);
        Action* action = c.make();
        // Some actions have no reverse and return nullptr, so this stops the test before a missing
        // action could be mistaken for one that did nothing.
        ASSERT_NE(action, nullptr);
        target->runAction(action);
        // 90 frames are 1.5 s, longer than the longest row's 1 s, so the values read are end
        // values and must also hold after the action is done.
        frames(90);
        EXPECT_NEAR(c.read(target), c.expected, kTolerance);
        target->removeFromParent();
    }
}

// Reversing a jump negates its displacement but not its height: at half time x is -10, half of
// -20, while y is at the full +30.
TEST_F(ActionTest, ReversedJumpHopsUpwards) {
    node->runAction(JumpBy::create(1.0f, Vec2(20, 0), 30, 1)->reverse());
    frames(30);
    EXPECT_NEAR(node->getPositionY(), 30.0f, kTolerance);
    EXPECT_NEAR(node->getPositionX(), -10.0f, kTolerance);
}

TEST_F(ActionTest, SequenceReverseOfMoveAndRotate) {
    // The reverse runs the last part's reverse first.
    Action* reversed =
        Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), RotateBy::create(0.5f, 90.0f), nullptr)
            ->reverse();
    node->runAction(reversed);
    // The first 0.5 s belongs to the reversed rotation alone, so the node has turned by -90 and
    // not yet moved. The reversed move takes the next 30 frames.
    frames(30);
    EXPECT_NEAR(node->getRotation(), -90.0f, kTolerance);
    EXPECT_NEAR(node->getPositionX(), 0.0f, kTolerance);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), -10.0f, kTolerance);
}

// A "to" action knows its goal but not where it will start, so there is nothing to go back to. One
// such part makes the whole sequence irreversible. runAction accepts the resulting nullptr and
// returns it.
TEST_F(ActionTest, ToActionsHaveNoReverse) {
    EXPECT_EQ(MoveTo::create(1.0f, Vec2(1, 1))->reverse(), nullptr);
    EXPECT_EQ(ScaleTo::create(1.0f, 2.0f)->reverse(), nullptr);
    EXPECT_EQ(RotateTo::create(1.0f, 2.0f)->reverse(), nullptr);
    EXPECT_EQ(FadeTo::create(1.0f, 2)->reverse(), nullptr);
    EXPECT_EQ(ProgressTo::create(1.0f, 2.0f)->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(DelayTime::create(1.0f), MoveTo::create(1.0f, Vec2(1, 1)), nullptr)
                  ->reverse(),
              nullptr);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
}

TEST_F(ActionTest, DurationsOfCompositeActions) {
    struct Case {
        const char* label;
        std::function<FiniteTimeAction*()> make;
        float duration;
    };
    // An instant action adds no time, so the first row is 1 + 0 + 0.5. In the nested row the spawn
    // counts as its longest part: 1 + max(1, 1.2) = 2.2.
    const Case cases[] = {
        {"sequence sums",
         [] {
             return Sequence::create(DelayTime::create(1.0f), CallFunc::create([] {}),
                                     DelayTime::create(0.5f), nullptr);
         },
         1.5f},
        {"spawn takes the longest",
         [] { return Spawn::create(DelayTime::create(1.0f), DelayTime::create(1.2f), nullptr); },
         1.2f},
        {"money pop-up: spawn after a delay",
         [] {
             return Sequence::create(
                 DelayTime::create(1.0f),
                 Spawn::create(MoveBy::create(1.0f, Vec2(0, 10)), FadeOut::create(1.2f), nullptr),
                 nullptr);
         },
         2.2f},
        {"repeat multiplies", [] { return Repeat::create(DelayTime::create(0.3f), 3); }, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The actions are not run here, so no frame rounding builds up and the tolerance can be
        // much tighter.
        EXPECT_NEAR(c.make()->getDuration(), c.duration, 1e-6f);
    }
}

TEST_F(ActionTest, CallbacksRunInTheStepThatReachesThem) {
    int calls = 0;
    node->runAction(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; }), nullptr));
    // 29 frames are about 0.483 s, just short of the delay. Frame 30 reaches 0.5 s, and the
    // callback must run in that same step, not one later.
    frames(29);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(60);
    EXPECT_EQ(calls, 1);
    // A finished sequence is dropped from the node, which is also why the 60 extra frames bring no
    // second call.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Starting an action changes nothing by itself, even with no duration. The next step must apply
// the end value in full, and the sequence passes through its zero-length part to the callback
// within that one step.
TEST_F(ActionTest, ZeroDurationActionsCompleteOnTheNextStep) {
    int calls = 0;
    node->runAction(MoveBy::create(0.0f, Vec2(0, -50)));
    node->runAction(Sequence::create(ProgressFromTo::create(0.0f, 100.0f, 0.0f),
                                     CallFunc::create([&] { ++calls; }), nullptr));
    EXPECT_EQ(node->getPositionY(), 0.0f);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(node->getPositionY(), -50.0f);
    EXPECT_EQ(node->getPercentage(), 0.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, RepeatOfAnInstantCallsEachTime) {
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    // The repeated action takes no time, so all three rounds fit into a single step.
    frames(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, RepeatThenCallback) {
    std::vector<std::string> log;
    node->runAction(Sequence::create(
        Repeat::create(Sequence::create(DelayTime::create(0.25f),
                                        CallFunc::create([&] { log.push_back("blink"); }), nullptr),
                       3),
        CallFunc::create([&] { log.push_back("next"); }), nullptr));
    // Three rounds of 0.25 s end exactly at 45 frames, so the last "blink" and "next" are due in
    // the same step and must keep that order.
    frames(45);
    EXPECT_EQ(log, (std::vector<std::string>{"blink", "blink", "blink", "next"}));
}

// Moves add their change since the last step to the current position instead of overwriting it.
// Two moves at once therefore combine, and a position set from outside survives: 100 from the move
// plus 1000 from the drag gives 1100.
TEST_F(ActionTest, MovesStackWithOtherMovement) {
    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    node->runAction(MoveBy::create(1.0f, Vec2(0, 100)));
    frames(30);
    node->setPosition(node->getPosition() + Vec2(1000, 0)); // a drag
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 1100.0f, kTolerance);
    EXPECT_NEAR(node->getPositionY(), 100.0f, kTolerance);

    Bar* page = Bar::create();
    scene->addChild(page);
    page->runAction(MoveTo::create(1.0f, Vec2(100, 0)));
    frames(30);
    // The page is at 50 and is pushed to 70. The MoveTo still adds its remaining 50, so it ends at
    // 120 and not at its stated goal of 100.
    page->setPositionX(page->getPositionX() + 20.0f);
    frames(30);
    EXPECT_NEAR(page->getPositionX(), 120.0f, kTolerance);
}

TEST_F(ActionTest, AForeverMotionStacksWithExtraMoves) {
    MoveBy* drift = MoveBy::create(1.0f, Vec2(40, 0));
    // Out for 1 s and back for 1 s, so one round of 2 s adds nothing to the position.
    node->runAction(RepeatForever::create(Sequence::create(drift, drift->reverse(), nullptr)));
    frames(30);
    for (int touch = 0; touch < 2; ++touch) {
        node->runAction(MoveBy::create(0.5f, Vec2(-100, -50)));
    }
    // With the 30 frames before, this makes 120 frames, or 2 s. What remains is the two extra
    // moves alone: 2 * -100 and 2 * -50.
    frames(90); // the drift is back where it began after 2 s
    EXPECT_NEAR(node->getPositionX(), -200.0f, kTolerance);
    EXPECT_NEAR(node->getPositionY(), -100.0f, kTolerance);
}

// Scaling writes an absolute value, unlike moves, so the two do not add up. Both finish in frame
// 30, and the one started later writes last and leaves 0.
TEST_F(ActionTest, ActionsOfANodeStepInTheOrderTheyStarted) {
    node->runAction(ScaleTo::create(0.5f, 2.0f));
    node->runAction(ScaleTo::create(0.5f, 0.0f));
    frames(30);
    EXPECT_NEAR(node->getScale(), 0.0f, kTolerance);
}

// A callback may clear the node's actions while they are being stepped. The rest of its own
// sequence and the rotation queued behind it must not run, while the move started after the stop
// stays as the one running action.
TEST_F(ActionTest, StopAllActionsFromACallbackStopsTheRestAndAllowsNewOnes) {
    int after = 0;
    node->runAction(Sequence::create(CallFunc::create([this] {
                                         node->stopAllActions();
                                         node->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
                                     }),
                                     CallFunc::create([&after] { ++after; }), nullptr));
    node->runAction(RotateBy::create(1.0f, 90.0f));
    frames(1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getRotation(), 0.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // 30 more frames cover the move's full 0.5 s, whether or not it already had time in the step
    // that started it.
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 10.0f, kTolerance);
}

TEST_F(ActionTest, ActionsPauseWithTheirTargetAndNotWithTheParent) {
    Bar* child = Bar::create();
    node->addChild(child);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    child->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    // Pausing holds back this node's actions but not its children's. The child's x is relative to
    // its parent, so its 30 comes from its own action.
    node->pause();
    frames(30);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_NEAR(child->getPositionX(), 30.0f, kTolerance);
    node->resume();
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30.0f, kTolerance);
}

TEST_F(ActionTest, AnActionStartedOnAPausedNodeWaitsForResume) {
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    node->pause();
    // Emptying the action list must not clear the pause: the action added next has to wait even
    // though no earlier one is left.
    node->stopAllActions();
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    frames(30);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    node->resume();
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30.0f, kTolerance);
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    Action* move = MoveBy::create(1.0f, Vec2(60, 0));
    // Set before the action starts, so the node can find it by this number at once.
    move->setTag(3);
    node->runAction(move);
    EXPECT_EQ(node->getActionByTag(3), move);
    node->stopActionByTag(3);
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    frames(10);
    EXPECT_EQ(node->getPositionX(), 0.0f);
}

TEST_F(ActionTest, CallFuncNPassesTheTarget) {
    Node* seen = nullptr;
    // Hands the callback the node that the action runs on, so one callback need not capture its
    // target.
    node->runAction(CallFuncN::create([&seen](Node* target) { seen = target; }));
    frames(1);
    EXPECT_EQ(seen, node);
}

TEST_F(ActionTest, ClonesRunIndependently) {
    Action* original = MoveBy::create(0.5f, Vec2(10, 0));
    Bar* other = Bar::create();
    scene->addChild(other);
    node->runAction(original);
    // The clone is taken after the original has started on node, yet it must have its own target
    // and its own elapsed time: both bars travel the full 10.
    other->runAction(original->clone());
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 10.0f, kTolerance);
    EXPECT_NEAR(other->getPositionX(), 10.0f, kTolerance);
}

TEST_F(ActionTest, ActionOfANodeRemovedWithCleanupNeverFires) {
    int calls = 0;
    node->runAction(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr));
    // Removal must also stop the node's actions. The callback was due after 6 frames, and 30 pass
    // without it. The test reads just the counter from here on, not the removed node.
    node->removeFromParent();
    frames(30);
    EXPECT_EQ(calls, 0);
}

} // namespace
