/*
 * Pins down how scene nodes are ordered, owned, entered, cleaned up, coloured and placed. A
 * running scene is set up first, so adding a child puts it on stage at once, and stepping frames
 * then drives schedules and actions. Many tests depend on reference counts: a new node is held for
 * the current frame only, after which it lives through its parent or an explicit retain. Recording
 * nodes write their life cycle to a shared log, whose exact order is compared.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "support/EngineTest.h"

namespace {

using engine::Node;
using engine::Scene;
using engine::Vec2;
using enginetest::Log;
using enginetest::RecordingNode;

class NodeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        scene = Scene::create();
        engine.runScene(scene);
    }

    Scene* scene = nullptr;
    Log log;
};

// Rotation and scaling go through floating point, so positions are compared to a thousandth of a
// point.
void expectNear(const Vec2& actual, const Vec2& expected) {
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

TEST_F(NodeTest, ChildrenAreKeptInZThenArrivalOrder) {
    struct Case {
        const char* name;
        int z;
    };
    // Sorting by z and then by arrival gives b and e at -1, a and d at 0, and c at 2.
    const Case cases[] = {{"a", 0}, {"b", -1}, {"c", 2}, {"d", 0}, {"e", -1}};
    for (const Case& c : cases) {
        Node* child = Node::create();
        child->setName(c.name);
        scene->addChild(child, c.z);
    }
    std::string order;
    for (Node* child : scene->getChildren()) {
        order += child->getName();
    }
    EXPECT_EQ(order, "beadc");

    // Setting the z a node already has still counts as a new arrival, so b moves behind e within
    // the same level.
    scene->getChildByName("b")->setLocalZOrder(-1);
    order.clear();
    for (Node* child : scene->getChildren()) {
        order += child->getName();
    }
    EXPECT_EQ(order, "ebadc");
}

TEST_F(NodeTest, GetChildByTagReturnsTheFirstInChildOrder) {
    Node* back = Node::create();
    Node* front = Node::create();
    Node* later = Node::create();
    // All three share tag 7. The lookup follows z order rather than the order of adding, so back
    // wins although it came second, and front beats later because it arrived first at z 5.
    scene->addChild(front, 5, 7);
    scene->addChild(back, 1, 7);
    scene->addChild(later, 5, 7);
    EXPECT_EQ(scene->getChildByTag(7), back);
    scene->removeChild(back);
    EXPECT_EQ(scene->getChildByTag(7), front);
    EXPECT_EQ(scene->getChildByTag(8), nullptr);
}

TEST_F(NodeTest, EnterAndExitAreRecursiveAndImmediateOnARunningParent) {
    Node* parent = RecordingNode::create("p", &log);
    parent->addChild(RecordingNode::create("c", &log));
    // Building a subtree off stage calls no enter hooks; they come when its root joins the running
    // scene, parent before child.
    EXPECT_TRUE(log.empty());
    scene->addChild(parent);
    EXPECT_EQ(log, (Log{"enter p", "enter c"}));
    EXPECT_TRUE(parent->getChildren().at(0)->isRunning());
    log.clear();
    parent->retain();
    // Without cleanup the log holds the exits alone, again parent first. The retain above keeps
    // the node usable after the scene lets go of it.
    parent->removeFromParentAndCleanup(false);
    EXPECT_EQ(log, (Log{"exit p", "exit c"}));
    EXPECT_FALSE(parent->isRunning());
    parent->release();
}

TEST_F(NodeTest, RemovingANodeThatIsNotAChildDoesNothing) {
    Node* stranger = RecordingNode::create("s", &log);
    Node* other = Node::create();
    scene->addChild(other);
    other->addChild(stranger);
    log.clear();
    // The stranger is a grandchild of the scene. Removal looks at direct children only, so the
    // node stays where it is and no exit is logged.
    scene->removeChild(stranger);
    EXPECT_EQ(stranger->getParent(), other);
    EXPECT_TRUE(log.empty());
    // A node with no parent accepts the call too; there is nothing to check beyond getting through
    // it.
    Node::create()->removeFromParent();
}

TEST_F(NodeTest, RemoveWithCleanupStopsActionsAndSchedulesOfTheWholeSubtree) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int calls = 0;
    child->schedule([&](float) { ++calls; }, "tick");
    child->runAction(engine::MoveBy::create(1.0f, Vec2(100, 0)));
    parent->runAction(engine::MoveBy::create(1.0f, Vec2(100, 0)));
    engine.stepFrames(1);
    EXPECT_EQ(calls, 1);

    parent->retain();
    // Removal cleans up by default and reaches the child as well, though only its parent is
    // detached.
    parent->removeFromParent();
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));

    // Re-added elsewhere, the node works normally again.
    scene->addChild(parent);
    parent->release();
    child->schedule([&](float) { ++calls; }, "tick");
    engine.stepFrames(1);
    // The key is free again after the cleanup, and the single extra call shows that just one
    // schedule is running.
    EXPECT_EQ(calls, 2);
}

TEST_F(NodeTest, RemoveWithoutCleanupKeepsActionsHeldUntilReentry) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    node->retain();
    node->removeFromParentAndCleanup(false);
    engine.stepFrames(30);
    // Thirty frames off stage leave the move where it was.
    EXPECT_EQ(node->getPositionX(), 0.0f);
    scene->addChild(node);
    node->release();
    engine.stepFrames(30);
    // The action resumes from its start instead of catching up: half of its one second has run on
    // stage, so half of the 60 points are covered.
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
}

TEST_F(NodeTest, ARemovedNodeIsFreedAtOnceWhenNothingElseOwnsIt) {
    Node* node = RecordingNode::create("n", &log);
    scene->addChild(node);
    // This frame drops the reference held since creation, leaving the scene as the sole owner.
    // Without it the node would outlive its removal and "destroy n" would be absent from the log.
    engine.stepFrames(1);
    node->removeFromParent();
    EXPECT_EQ(log, (Log{"enter n", "exit n", "cleanup n", "destroy n"}));
}

TEST_F(NodeTest, ANodeRemovingItselfInItsOwnCallbackStaysAliveUntilItReturns) {
    Node* node = RecordingNode::create("n", &log);
    scene->addChild(node);
    engine.stepFrames(1);
    // The callback still uses the node after removing it, so something must hold the node while
    // its action runs. The log shows this: the callback's own entry comes after the cleanup but
    // before the destruction.
    node->runAction(engine::CallFunc::create([node, this] {
        node->removeFromParent();
        log.push_back(node->isRunning() ? "still running" : "alive, off stage");
    }));
    engine.stepFrames(1);
    EXPECT_EQ(log, (Log{"enter n", "exit n", "cleanup n", "alive, off stage", "destroy n"}));
}

TEST_F(NodeTest, DestroyingAParentClearsItsChildrensLinks) {
    Node* parent = Node::create();
    Node* child = Node::create();
    child->retain();
    parent->addChild(child);
    // Nobody retained the parent, so it is destroyed in this frame. The child survives through the
    // retain above and must not keep a pointer to the freed parent.
    engine.stepFrames(1);
    EXPECT_EQ(child->getParent(), nullptr);
    child->release();
}

TEST_F(NodeTest, DestroyingAParentDropsTheActionsOfAChildThatOutlivesIt) {
    // A hint still showing when its scene goes away without clean-up: the singleton keeps
    // the node, whose pending actions (bound to the freed owner) must never run again.
    Node* parent = Node::create();
    Node* hint = Node::create();
    hint->retain();
    parent->addChild(hint);
    scene->addChild(parent);
    int calls = 0;
    hint->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::CallFunc::create([&calls] { ++calls; }), nullptr));
    // Besides starting the sequence, this frame drops the parent's creation reference, so the
    // removal that follows really frees it.
    engine.stepFrames(1);
    parent->removeFromParentAndCleanup(false); // freed here
    EXPECT_EQ(hint->getParent(), nullptr);
    EXPECT_EQ(hint->getNumberOfRunningActions(), 0u);

    scene->addChild(hint);
    hint->release();
    // Sixty frames are a full second, twice the delay, so a surviving sequence would have made its
    // call by now.
    engine.stepFrames(60);
    EXPECT_EQ(calls, 0);
}

TEST_F(NodeTest, AddingAChildThatHasAParentIsRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // The first parent keeps the child; a move needs an explicit removal before the second add.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

TEST_F(NodeTest, OpacityAndColourCascade) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setColor(engine::Color3B(255, 128, 0));
    child->setColor(engine::Color3B(128, 255, 255));
    // Colours multiply channel by channel in the same way, so a zero in the parent's blue blanks
    // the child's blue.
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(128, 128, 0));
    parent->setCascadeOpacityEnabled(false);
    // Turning the cascade off takes effect at once, and the child shows its own 128 again.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, TransformsFollowPositionAnchorScaleAndClockwiseRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setContentSize(engine::Size(40, 20));
    parent->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->setScale(2.0f);
    scene->addChild(parent);

    // The anchor sits on the position; node space starts at the bottom left of the content.
    expectNear(parent->convertToWorldSpace(Vec2(20, 10)), Vec2(100, 50));
    // The anchor is at (20, 10) in node space, so the corner lies 20 * 2 left of and 10 * 2 below
    // the position (100, 50).
    expectNear(parent->convertToWorldSpace(Vec2(0, 0)), Vec2(60, 30));
    // The AR variants measure from the anchor instead of the corner: 2 points to the right in the
    // world are 1 in the doubled node.
    expectNear(parent->convertToNodeSpaceAR(Vec2(102, 50)), Vec2(1, 0));
    expectNear(parent->convertToWorldSpaceAR(Vec2(1, 0)), Vec2(102, 50));

    parent->setScale(1.0f);
    parent->setRotation(90.0f);
    // Clockwise: the node's +x axis points down on screen.
    expectNear(parent->convertToWorldSpaceAR(Vec2(10, 0)), Vec2(100, 40));

    Node* child = Node::create();
    child->setPosition(20, 10);
    parent->addChild(child);
    // The child sits on its parent's anchor, which is at (100, 50) in the world. Its offset (10,
    // 0) inherits the clockwise turn and becomes (0, -10).
    expectNear(child->convertToWorldSpace(Vec2(10, 0)), Vec2(100, 40));
    expectNear(child->convertToNodeSpace(Vec2(100, 40)), Vec2(10, 0));
}

TEST_F(NodeTest, BoundingBoxIsTheContentInParentSpace) {
    Node* node = Node::create();
    node->setContentSize(engine::Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(100, 100);
    node->setScaleX(2.0f);
    // Only the width is doubled, to 80, and the anchor is central, so the box reaches 40 to either
    // side and 10 up and down.
    const engine::Rect box = node->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 60.0f);
    EXPECT_FLOAT_EQ(box.getMaxX(), 140.0f);
    EXPECT_FLOAT_EQ(box.getMinY(), 90.0f);
    EXPECT_FLOAT_EQ(box.getMaxY(), 110.0f);
}

TEST_F(NodeTest, LayersCoverTheWindowAndIgnoreTheirAnchor) {
    engine::Layer* layer = engine::Layer::create();
    EXPECT_EQ(layer->getContentSize(), engine::Size(1136, 640));
    layer->setPosition(10, 20);
    // With a central anchor honoured, the corner would be half a window away from the position.
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(10, 20));
    // A dialog's zoom turns about the window centre.
    layer->setPosition(0, 0);
    layer->setScale(0.5f);
    // The centre (568, 320) stays fixed, and the corner moves halfway towards it.
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(284, 160));
    expectNear(layer->convertToWorldSpace(Vec2(568, 320)), Vec2(568, 320));
    engine::LayerColor* veil = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128));
    EXPECT_EQ(veil->getContentSize(), engine::Size(1136, 640));
    // The alpha of the fill colour becomes the layer's opacity.
    EXPECT_EQ(veil->getOpacity(), 128);
    EXPECT_EQ(veil->getDisplayedFill(), engine::Color4B(0, 0, 0, 128));
    engine::LayerColor* sized = engine::LayerColor::create(engine::Color4B::WHITE, 30, 40);
    EXPECT_EQ(sized->getContentSize(), engine::Size(30, 40));
}

TEST_F(NodeTest, PauseIsPerNodeAndOnEnterUndoesIt) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int parentTicks = 0;
    int childTicks = 0;
    parent->schedule([&](float) { ++parentTicks; }, "tick");
    child->schedule([&](float) { ++childTicks; }, "tick");
    parent->pause();
    engine.stepFrames(2);
    EXPECT_EQ(parentTicks, 0);
    // Pausing the parent does not reach its child, which ticks on both frames.
    EXPECT_EQ(childTicks, 2);

    parent->retain();
    // Leaving without cleanup keeps the schedule, so the tick counted after re-entry comes from
    // the original one. Ticks lost during the pause are not made up.
    parent->removeFromParentAndCleanup(false);
    scene->addChild(parent);
    parent->release();
    EXPECT_FALSE(parent->isPaused());
    engine.stepFrames(1);
    EXPECT_EQ(parentTicks, 1);
}

TEST_F(NodeTest, ActionsAndSchedulesOnAnOffStageNodeWaitForItToEnter) {
    Node* node = Node::create();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    node->runAction(engine::MoveBy::create(0.5f, Vec2(30, 0)));
    // Resuming must not start anything while the node is off stage; entering is what lets it run.
    node->resume();
    // Taken before the first step, as the node has no parent to keep it alive past that frame.
    node->retain();
    engine.stepFrames(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    scene->addChild(node);
    node->release();
    engine.stepFrames(30);
    EXPECT_EQ(ticks, 30);
    // Thirty frames are exactly the half second the move lasts, so it completes, with nothing lost
    // to the ten frames spent waiting.
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
}

} // namespace
