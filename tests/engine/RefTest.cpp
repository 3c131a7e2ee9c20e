/*
 * Tests when reference-counted objects die: at the end of a frame, at a final release, during a
 * pool drain, or when a container or retained slot lets go. Most cases create recording nodes,
 * change who holds them, then read reference counts and the "destroy" entries in a local log. That
 * log must outlive its nodes, because their destructors write to it.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Vector.h"
#include "support/EngineTest.h"

namespace {

using engine::AutoreleasePool;
using engine::Node;
using engine::Vector;
using enginetest::Log;
using enginetest::RecordingNode;

class RefTest : public testsupport::EngineTest {};

TEST_F(RefTest, CreatedObjectLivesToTheEndOfTheFrame) {
    Log log;
    RecordingNode::create("a", &log);
    // Zero frames leave the creation reference in place; the single frame after that drops it.
    engine.stepFrames(0);
    EXPECT_TRUE(log.empty());
    engine.stepFrames(1);
    EXPECT_EQ(log, Log{"destroy a"});
}

TEST_F(RefTest, RetainedObjectOutlivesTheFrame) {
    Log log;
    Node* node = RecordingNode::create("a", &log);
    node->retain();
    engine.stepFrames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->release();
    EXPECT_EQ(log, Log{"destroy a"});
}

// Hands its retained object back to the pool when destroyed, instead of releasing it.
class Handoff : public engine::Ref {
public:
    explicit Handoff(engine::Ref* held) : _held(held) { _held->retain(); }
    // Runs in the middle of a drain, so the held object enters the pool while the pool is being
    // emptied.
    ~Handoff() override { _held->autorelease(); }

private:
    engine::Ref* _held;
};

TEST_F(RefTest, DrainReleasesObjectsAutoreleasedWhileDraining) {
    Log log;
    Node* node = RecordingNode::create("b", &log);
    (new Handoff(node))->autorelease();
    // Dropping b's creation reference leaves the Handoff's own. Destroying the Handoff puts b back
    // in the pool, and this same drain must release it too.
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(log, Log{"destroy b"});
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
}

TEST_F(RefTest, VectorRetainsAndReleases) {
    Log log;
    Node* a = RecordingNode::create("a", &log);
    Node* b = RecordingNode::create("b", &log);
    {
        Vector<Node*> list;
        list.pushBack(a);
        list.pushBack(b);
        list.pushBack(a);
        EXPECT_EQ(a->getReferenceCount(), 3u);
        Vector<Node*> copy = list;
        // One creation reference, two entries in list and two in copy make 5.
        EXPECT_EQ(a->getReferenceCount(), 5u);
        EXPECT_EQ(copy.getIndex(b), 1);
        EXPECT_EQ(copy.getIndex(nullptr), -1);
        // Without the second argument just the first match goes, so a, b, a becomes b, a.
        copy.eraseObject(a);
        EXPECT_EQ(copy.at(0), b);
        EXPECT_EQ(copy.at(1), a);
        copy.erase(0);
        EXPECT_FALSE(copy.contains(b));
        EXPECT_TRUE(list.contains(b));
        EXPECT_EQ(copy.at(5), nullptr);
        engine.stepFrames(1);
        EXPECT_TRUE(log.empty());
    }
    // b's single entry lies between the two of a, so b reaches zero first.
    EXPECT_EQ(log, (Log{"destroy b", "destroy a"}));
}

TEST_F(RefTest, VectorEraseObjectCanRemoveEveryOccurrence) {
    Node* a = Node::create();
    Vector<Node*> list{a, Node::create(), a};
    list.eraseObject(a, true);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(a->getReferenceCount(), 1u);
}

TEST_F(RefTest, AssignRetainedOwnsTheNewObjectAndLetsTheOldOneGo) {
    Log log;
    Node* a = RecordingNode::create("a", &log);
    Node* b = RecordingNode::create("b", &log);
    Node* slot = nullptr;
    engine::assignRetained(slot, a);
    engine::assignRetained(slot, a);
    EXPECT_EQ(a->getReferenceCount(), 2u) << "the same object again is not retained twice";
    engine::assignRetained(slot, b);
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(b->getReferenceCount(), 2u);
    engine.stepFrames(1);
    // The frame drops both creation references; b survives through slot alone.
    EXPECT_EQ(log, Log{"destroy a"});
    engine::assignRetained(slot, static_cast<Node*>(nullptr));
    EXPECT_EQ(log, (Log{"destroy a", "destroy b"}));
    EXPECT_EQ(slot, nullptr);
}

} // namespace
