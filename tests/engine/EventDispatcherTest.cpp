/*
 * Checks which listeners the dispatcher calls for touches and keys, and in what order. The helper
 * listeners append an entry such as "button:began0" to a shared list, and each test compares that
 * list after feeding input through the engine. One-by-one touch listeners are asked first and may
 * claim or swallow a touch; all-at-once listeners then receive what is left, as a group. Within
 * each kind, listeners with negative fixed priority come first, then those bound to nodes from the
 * topmost node down, then those with positive fixed priority. The remaining tests change the tree
 * or the set of listeners between events or during one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchAllAtOnce.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using Calls = std::vector<std::string>;
using Code = EventTouch::EventCode;

class EventDispatcherTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        scene = Scene::create();
        // The scene is running before a test adds to it, so nodes added under it are on stage at
        // once and their listeners can be served.
        engine.runScene(scene);
    }

    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // Siblings with equal z are stacked in the order they were added, so of two nodes made with
    // the default z the second is on top and hears a touch first.
    Node* addNode(Node* parent, int z = 0) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    // A one-by-one listener that records every call and claims touches when `claims`.
    EventListenerTouchOneByOne* oneByOne(const std::string& name, bool claims, bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The name and the claim flag are captured by value because the listener outlives this
        // call. Only "began" records the touch id; the later phases log the phase alone, as in
        // "button:ended".
        listener->onTouchBegan = [this, name, claims](Touch* t, Event*) {
            calls.push_back(name + ":began" + std::to_string(t->getID()));
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { calls.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { calls.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) {
            calls.push_back(name + ":cancelled");
        };
        return listener;
    }

    // Each call leaves one entry with the ids of all its touches run together: touches 1 and 3
    // beginning at once give "field:began13".
    EventListenerTouchAllAtOnce* allAtOnce(const std::string& name) {
        auto* listener = EventListenerTouchAllAtOnce::create();
        // Builds one callback per phase. The returned lambda holds its own copies of the name and
        // the phase, so it stays valid after this function returns.
        auto record = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& touches, Event*) {
                std::string ids;
                for (Touch* t : touches) {
                    ids += std::to_string(t->getID());
                }
                calls.push_back(name + ":" + phase + ids);
            };
        };
        listener->onTouchesBegan = record("began");
        listener->onTouchesMoved = record("moved");
        listener->onTouchesEnded = record("ended");
        listener->onTouchesCancelled = record("cancelled");
        return listener;
    }

    // Keys are logged by number, so a press and release of the back key, code 6, gives "down6" and
    // "up6".
    EventListenerKeyboard* keyboard(const std::string& name) {
        auto* listener = EventListenerKeyboard::create();
        listener->onKeyPressed = [this, name](KeyCode code, Event*) {
            calls.push_back(name + ":down" + std::to_string(static_cast<int>(code)));
        };
        listener->onKeyReleased = [this, name](KeyCode code, Event*) {
            calls.push_back(name + ":up" + std::to_string(static_cast<int>(code)));
        };
        return listener;
    }

    Scene* scene = nullptr;
    Calls calls;
};

TEST_F(EventDispatcherTest, ClaimingAndSwallowingDecideWhoSeesATouch) {
    struct Case {
        const char* label;
        bool claims;
        bool swallows;
        Calls expected;
    };
    // The first case has swallowing switched on but no claim: swallowing takes effect only for a
    // touch that its listener has claimed, so everybody else still sees it.
    const Case cases[] = {
        {"not claimed",
         false,
         true,
         {"button:began0", "below:began0", "field:began0", "field:ended0"}},
        {"claimed, not swallowed",
         true,
         false,
         {"button:began0", "below:began0", "field:began0", "button:ended", "field:ended0"}},
        {"claimed and swallowed", true, true, {"button:began0", "button:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Node* field = addNode(scene);
        Node* below = addNode(field);
        // Added after "below" with the same z, the button lies above it and is asked first.
        Node* button = addNode(field);
        dispatcher()->addEventListenerWithSceneGraphPriority(allAtOnce("field"), field);
        dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("below", false, false),
                                                             below);
        dispatcher()->addEventListenerWithSceneGraphPriority(
            oneByOne("button", c.claims, c.swallows), button);
        calls.clear();
        engine.tap(10, 10);
        EXPECT_EQ(calls, c.expected);
        // Takes the listeners of this case off stage together with their nodes; otherwise they
        // would also answer the tap of the next case.
        field->removeFromParent();
    }
}

TEST_F(EventDispatcherTest, OneByOneListenersComeBeforeAllAtOnceWhateverTheirPriority) {
    Node* field = addNode(scene, 10);
    Node* back = addNode(scene, -5);
    dispatcher()->addEventListenerWithSceneGraphPriority(allAtOnce("field"), field);
    // Priority -1 puts this listener ahead of the others of its kind, yet it still has to wait for
    // both one-by-one listeners, even "prop" with its later priority 1.
    dispatcher()->addEventListenerWithFixedPriority(allAtOnce("early"), -1);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("back", false, false), back);
    dispatcher()->addEventListenerWithFixedPriority(oneByOne("prop", false, false), 1);
    engine.touchDown(4, 1, 1);
    EXPECT_EQ(calls, (Calls{"back:began4", "prop:began4", "early:began4", "field:began4"}));
}

TEST_F(EventDispatcherTest, ANodeFreedByItsOwnTouchHandlerDoesNotBreakTheDispatch) {
    Node* panel = addNode(scene, 5);
    Node* field = addNode(scene);
    auto* closer = EventListenerTouchOneByOne::create();
    closer->onTouchBegan = [this, panel](Touch* t, Event*) {
        calls.push_back("panel:began" + std::to_string(t->getID()));
        // The panel is destroyed while its own callback is still running, so the dispatcher has to
        // keep the listener usable until the call returns.
        panel->removeFromParent();
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(closer, panel);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("below", false, false), field);
    dispatcher()->addEventListenerWithSceneGraphPriority(allAtOnce("field"), field);
    engine.stepFrames(1); // only the parent owns the panel now, so removal frees it
    engine.multiTouch(Code::BEGAN, {{1, {10, 10}}, {2, {20, 20}}});
    // The panel gets touch 1 but not touch 2, since it is gone by then. "below:began1" before
    // "below:began2" shows that a touch is offered to the one-by-one listeners in turn before the
    // next touch is looked at.
    EXPECT_EQ(calls, (Calls{"panel:began1", "below:began1", "below:began2", "field:began12"}));
}

TEST_F(EventDispatcherTest, ATouchListenerAddedDuringADispatchMissesThatTouch) {
    Node* store = addNode(scene);
    // With z 127 the panel is above the store, so once its listener takes part it comes first and
    // swallows the tap.
    Node* panel = addNode(scene, 127);
    auto* opener = EventListenerTouchOneByOne::create();
    opener->onTouchBegan = [this, panel](Touch*, Event*) {
        calls.push_back("open panel");
        // The new listener would claim and swallow the touch if it were asked, so a wrongly
        // included listener would leave "panel:began0" in the list.
        dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("panel", true, true), panel);
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(opener, store);
    engine.tap(1, 1);
    // The tap's end does not reach the panel either, because its listener claimed nothing when the
    // touch began.
    EXPECT_EQ(calls, (Calls{"open panel"}));
    dispatcher()->removeEventListener(opener);
    calls.clear();
    engine.tap(1, 1);
    EXPECT_EQ(calls, (Calls{"panel:began0", "panel:ended"}));
}

TEST_F(EventDispatcherTest, LaterPhasesGoOnlyToTheClaimer) {
    Node* a = addNode(scene);
    Node* b = addNode(scene);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("a", true, false), a);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("b", false, false), b);
    engine.touchDown(1, 5, 5);
    engine.touchMove(1, 6, 6);
    engine.touchCancel(1);
    // Node b is on top and is asked first, but it returns false and hears no more of the touch.
    // Node a claimed it and gets the move and the cancel.
    EXPECT_EQ(calls, (Calls{"b:began1", "a:began1", "a:moved", "a:cancelled"}));
}

TEST_F(EventDispatcherTest, PriorityOrder) {
    Node* panel = addNode(scene, 128);
    Node* unlock = addNode(scene, 128);
    Node* menu = addNode(panel, 2);
    Node* veil = addNode(panel, -1);
    Node* back = addNode(scene, 0);
    dispatcher()->addEventListenerWithFixedPriority(oneByOne("prop", false, false), 1);
    dispatcher()->addEventListenerWithFixedPriority(oneByOne("late", false, false), 5);
    dispatcher()->addEventListenerWithFixedPriority(oneByOne("first", false, false), -3);
    dispatcher()->addEventListenerWithFixedPriority(oneByOne("second", false, false), -1);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("back", false, false), back);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("panel", false, false), panel);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("veil", false, false), veil);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("menu", false, false), menu);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("unlock", false, false), unlock);
    engine.touchDown(0, 1, 1);
    // Among the listeners bound to nodes the order is the drawing order reversed. "unlock" was
    // added after "panel" at the same z, so it and its place come first; "menu" (z 2) lies above
    // its parent and "veil" (z -1) beneath it, but both belong to the panel's subtree and so
    // precede "back".
    EXPECT_EQ(calls,
              (Calls{"first:began0", "second:began0", "unlock:began0", "menu:began0",
                     "panel:began0", "veil:began0", "back:began0", "prop:began0", "late:began0"}));
}

TEST_F(EventDispatcherTest, TheOrderFollowsTheTreeAsItChangesBetweenTouches) {
    Node* low = addNode(scene, 1);
    Node* high = addNode(scene, 2);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("low", false, false), low);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("high", false, false), high);
    engine.touchDown(0, 1, 1);
    // Raises "low" above "high" (3 against 2) after both were registered; the next touch must use
    // the new order without any new registration.
    low->setLocalZOrder(3);
    engine.touchDown(1, 1, 1);
    Node* moved = Node::create();
    // Registered while the node has no parent yet, so its place in the order can only come from
    // where it is added afterwards.
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("moved", false, false), moved);
    high->addChild(moved);
    engine.touchDown(2, 1, 1);
    // Holds the node while it has no parent, so that taking it out of "high" cannot destroy it
    // before "low" receives it.
    moved->retain();
    high->removeChild(moved);
    low->addChild(moved);
    moved->release();
    engine.touchDown(3, 1, 1);
    // By touch 2 "low" is on top and "moved" sits just above its parent "high". By touch 3 "moved"
    // has gone along to "low" and is therefore asked before all the others.
    EXPECT_EQ(calls,
              (Calls{"high:began0", "low:began0", "low:began1", "high:began1", "low:began2",
                     "moved:began2", "high:began2", "moved:began3", "low:began3", "high:began3"}));
}

TEST_F(EventDispatcherTest, PausedAndOffStageListenersAreSkippedButInvisibleOnesAreNot) {
    Node* paused = addNode(scene);
    Node* hidden = addNode(scene);
    Node* offStage = Node::create();
    Node* prop = addNode(scene);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("paused", false, false), paused);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("hidden", false, false), hidden);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("off", false, false), offStage);
    // A fixed-priority listener can be tied to a node too. The node does not affect its place in
    // the order, but pausing the node silences the listener.
    dispatcher()->addEventListenerWithFixedPriority(oneByOne("prop", false, false), 1, prop);
    dispatcher()->addEventListenerWithSceneGraphPriority(keyboard("pausedKeys"), paused);
    paused->pause();
    prop->pause();
    hidden->setVisible(false);
    engine.touchDown(0, 1, 1);
    engine.pressBack();
    // The hidden node still hears the touch: being paused or off stage silences a listener, being
    // invisible does not. Code that hides a node and wants no input there has to pause it or
    // remove its listeners as well.
    EXPECT_EQ(calls, (Calls{"hidden:began0"}));

    calls.clear();
    prop->resume();
    engine.touchDown(1, 1, 1);
    // Only "prop" was resumed, so "paused" stays silent and "off" still has no place on stage.
    EXPECT_EQ(calls, (Calls{"hidden:began1", "prop:began1"}));
}

TEST_F(EventDispatcherTest, AListenerRegisteredBeforeItsNodeEntersServesOnceItHas) {
    Node* panel = Node::create();
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("panel", true, true), panel);
    dispatcher()->addEventListenerWithSceneGraphPriority(keyboard("keys"), panel);
    engine.tap(1, 1);
    EXPECT_TRUE(calls.empty());
    // Adding the node is enough to bring both listeners into service; they are not registered a
    // second time.
    scene->addChild(panel);
    engine.tap(1, 1);
    engine.pressBack();
    EXPECT_EQ(calls, (Calls{"panel:began0", "panel:ended", "keys:down6", "keys:up6"}));
}

TEST_F(EventDispatcherTest, PausingANodeLeavesItsChildrensListenersActive) {
    Node* bar = addNode(scene);
    Node* pauseButton = addNode(bar);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("bar", false, false), bar);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("button", false, false),
                                                         pauseButton);
    dispatcher()->addEventListenerWithSceneGraphPriority(keyboard("buttonKeys"), pauseButton);
    // The pause applies to this node's own listeners alone. To silence a whole subtree, each node
    // in it has to be paused.
    bar->pause();
    engine.touchDown(0, 1, 1);
    engine.pressBack();
    EXPECT_EQ(calls, (Calls{"button:began0", "buttonKeys:down6", "buttonKeys:up6"}));
}

TEST_F(EventDispatcherTest, ListenersAddedDuringADispatchMissThatEvent) {
    Node* layer = addNode(scene);
    auto* opener = EventListenerKeyboard::create();
    opener->onKeyReleased = [this, layer](KeyCode, Event*) {
        calls.push_back("open panel");
        dispatcher()->addEventListenerWithSceneGraphPriority(keyboard("panel"), layer);
    };
    // Priority -1 makes the opener run before any listener bound to a node. The one it adds would
    // still have its turn in this same dispatch if new listeners were not kept out of it.
    dispatcher()->addEventListenerWithFixedPriority(opener, -1);
    engine.pressBack();
    // "panel:up6" must be missing, since the panel's listener was added during that very key
    // release.
    EXPECT_EQ(calls, (Calls{"open panel"}));
    // Without this the next release would run the opener again, logging "open panel" and adding a
    // second panel listener.
    dispatcher()->removeEventListener(opener);
    calls.clear();
    engine.pressBack();
    EXPECT_EQ(calls, (Calls{"panel:down6", "panel:up6"}));
}

TEST_F(EventDispatcherTest, ListenersRemovedDuringADispatchAreNotCalled) {
    Node* top = addNode(scene, 2);
    Node* bottom = addNode(scene, 1);
    auto* remover = EventListenerTouchOneByOne::create();
    remover->onTouchBegan = [this, bottom](Touch*, Event*) {
        calls.push_back("remover");
        // The bottom node lies below this one, so its listener is still waiting for its turn when
        // it is removed.
        bottom->removeFromParent();
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(remover, top);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("bottom", false, false), bottom);
    dispatcher()->addEventListenerWithFixedPriority(oneByOne("fixed", false, false), 1);
    engine.touchDown(0, 1, 1);
    // The removed listener is passed over, but the dispatch goes on to the fixed one behind it.
    EXPECT_EQ(calls, (Calls{"remover", "fixed:began0"}));
}

TEST_F(EventDispatcherTest, RemovingAListenerDuringItsOwnDispatchStopsIt) {
    Node* panel = addNode(scene);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, panel](Touch*, Event*) {
        calls.push_back("panel closes itself");
        panel->removeFromParent();
        // Claims the touch although the panel has already left the stage.
        return true;
    };
    listener->onTouchEnded = [this](Touch*, Event*) { calls.push_back("ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, panel);
    dispatcher()->addEventListenerWithSceneGraphPriority(allAtOnce("field"), scene);
    engine.tap(3, 3);
    // The swallow still counts, so "field" gets nothing, while the end of the touch finds no
    // listener: the claimer was removed and nobody else takes its place.
    EXPECT_EQ(calls, (Calls{"panel closes itself"}));
}

TEST_F(EventDispatcherTest, ClonedListenersServeAnotherNode) {
    Node* a = addNode(scene);
    Node* b = addNode(scene);
    EventListenerTouchOneByOne* listener = oneByOne("tile", true, true);
    a->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, a);
    // The copy has the callbacks and the swallow setting but not the registration, so it can be
    // bound to another node. Its callbacks captured the same name and therefore also log as
    // "tile".
    EventListenerTouchOneByOne* copy = listener->clone();
    EXPECT_TRUE(copy->isSwallowTouches());
    EXPECT_FALSE(copy->isRegistered());
    b->getEventDispatcher()->addEventListenerWithSceneGraphPriority(copy, b);
    // Silences the original, so the single entry below can only come from the copy on b.
    a->pause();
    engine.touchDown(0, 1, 1);
    EXPECT_EQ(calls, (Calls{"tile:began0"}));
}

TEST_F(EventDispatcherTest, KeysReachEveryActiveListener) {
    Node* a = addNode(scene);
    Node* b = addNode(scene);
    dispatcher()->addEventListenerWithSceneGraphPriority(keyboard("a"), a);
    dispatcher()->addEventListenerWithSceneGraphPriority(keyboard("b"), b);
    engine.pressKey(KeyCode::KEY_SPACE);
    // A key event cannot be claimed: each listener gets the press before either one gets the
    // release, with b first because it is on top.
    EXPECT_EQ(calls, (Calls{"b:down25", "a:down25", "b:up25", "a:up25"}));
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_BACK), 6);
    // Both names stand for one code, so code that checks for either of them reacts to the back
    // key.
    EXPECT_EQ(KeyCode::KEY_ESCAPE, KeyCode::KEY_BACK);
}

TEST_F(EventDispatcherTest, MultiTouchCarriesSeveralTouchesMinusTheSwallowedOnes) {
    Node* button = addNode(scene);
    auto* claimer = EventListenerTouchOneByOne::create();
    claimer->setSwallowTouches(true);
    // Claims touch 2 alone and leaves touches 1 and 3 to the other listeners.
    claimer->onTouchBegan = [](Touch* t, Event*) { return t->getID() == 2; };
    dispatcher()->addEventListenerWithSceneGraphPriority(claimer, button);
    dispatcher()->addEventListenerWithSceneGraphPriority(allAtOnce("field"), scene);
    engine.multiTouch(Code::BEGAN, {{1, {10, 10}}, {2, {20, 20}}, {3, {30, 30}}});
    engine.multiTouch(Code::MOVED, {{1, {11, 11}}, {2, {21, 21}}});
    // Touch 2 is taken out of the group when it begins and again when it moves, so a swallowed
    // touch stays hidden from all-at-once listeners in later phases. Touch 3 is missing from the
    // second entry merely because it did not move.
    EXPECT_EQ(calls, (Calls{"field:began13", "field:moved1"}));
}

TEST_F(EventDispatcherTest, TouchKnowsItsStartPreviousAndDelta) {
    Vec2 start, previous, delta;
    auto* listener = EventListenerTouchOneByOne::create();
    // The claim is needed for the moves to arrive at all.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        delta = t->getDelta();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    engine.touchDown(0, 10, 10);
    engine.touchMove(0, 15, 12);
    engine.touchMove(0, 25, 10);
    EXPECT_EQ(start, Vec2(10, 10));
    EXPECT_EQ(previous, Vec2(15, 12));
    // The previous location is that of the first move, not the start: (25, 10) - (15, 12) = (10,
    // -2). The start stays at (10, 10) however often the touch moves.
    EXPECT_EQ(delta, Vec2(10, -2));
}

TEST_F(EventDispatcherTest, ListenersOfARemovedNodeNeverFireAndGoWithTheNode) {
    Node* node = addNode(scene);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("gone", false, false), node);
    const std::size_t before = dispatcher()->getListenerCount();
    node->removeFromParent();
    // Tapped before any frame has been stepped: leaving the stage silences the listener at once,
    // even while the node itself still exists.
    engine.tap(1, 1);
    EXPECT_TRUE(calls.empty());
    engine.stepFrames(1); // the node's creation reference goes with the frame
    // The listener is dropped when the node is destroyed, not when it is removed, so a node that
    // someone retains keeps its listeners for a later return.
    EXPECT_EQ(dispatcher()->getListenerCount(), before - 1);
}

TEST_F(EventDispatcherTest, ListenersUnderAPushedSceneWaitUntilItIsBackOnTop) {
    dispatcher()->addEventListenerWithSceneGraphPriority(keyboard("menu"), scene);
    Director::getInstance()->pushScene(Scene::create());
    engine.stepFrames(1);
    engine.pressBack();
    // The pushed scene has no key listener of its own, so an empty list means that the scene
    // underneath was left out.
    EXPECT_TRUE(calls.empty());
    Director::getInstance()->popScene();
    engine.stepFrames(1);
    engine.pressBack();
    // The listener was only waiting while its scene was covered and was not removed, so it works
    // again without a new registration.
    EXPECT_EQ(calls, (Calls{"menu:down6", "menu:up6"}));
}

} // namespace
