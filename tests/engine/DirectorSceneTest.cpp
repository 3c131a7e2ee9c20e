/*
 * Checks how the Director changes scenes: each test makes a request, steps frames through the
 * fixture's engine, then compares the running scene and the order of lifecycle entries. Recording
 * scenes and their children write enter, exit, cleanup and destroy into one shared log, so the log
 * shows both the order of steps within a scene and which scene goes first. A run, replace, push or
 * pop request does not change the running scene at once; the switch belongs to the next frame.
 * Several tests clear the log after the first scene has entered, so that only the entries of the
 * switch under test remain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Recorder.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "support/EngineTest.h"

namespace {

using engine::Director;
using enginetest::Log;
using enginetest::RecordingNode;
using enginetest::RecordingScene;

class DirectorSceneTest : public testsupport::EngineTest {
protected:
    // Gives the scene one child that writes to the same log, so that a phase which skips the
    // children, or visits them before their parent, shows up: "enter A" must come before "enter
    // A.child".
    RecordingScene* makeScene(const std::string& name) {
        RecordingScene* scene = RecordingScene::create(name, &log);
        scene->addChild(RecordingNode::create(name + ".child", &log));
        return scene;
    }

    Director* director = Director::getInstance();
    Log log;
};

TEST_F(DirectorSceneTest, RunTakesEffectAtTheNextFrame) {
    RecordingScene* a = makeScene("A");
    director->runWithScene(a);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    engine.stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), a);
    EXPECT_EQ(log, (Log{"enter A", "enter A.child"}));
}

TEST_F(DirectorSceneTest, ReplaceExitsCleansReleasesThenEnters) {
    engine.runScene(makeScene("A"));
    log.clear();
    RecordingScene* b = makeScene("B");
    director->replaceScene(b);
    // Stepping zero frames must not carry out the request: A still runs, and only a real frame
    // brings B in.
    engine.stepFrames(0);
    EXPECT_NE(director->getRunningScene(), b);
    EXPECT_TRUE(director->getRunningScene()->isRunning());
    engine.stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), b);
    // A is destroyed before B enters, so nothing in B's onEnter can meet A or its child still
    // alive, provided nobody else holds a reference to A.
    EXPECT_EQ(log, (Log{"exit A", "exit A.child", "cleanup A", "cleanup A.child", "destroy A",
                        "destroy A.child", "enter B", "enter B.child"}));
}

TEST_F(DirectorSceneTest, TheOldSceneKeepsServingItsListenersUntilTheSwitch) {
    RecordingScene* a = makeScene("A");
    engine.runScene(a);
    int taps = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&taps](engine::Touch*, engine::Event*) {
        ++taps;
        return true;
    };
    // The listener hangs on A's child, so it shows whether A's nodes are still served while the
    // replace is pending.
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                           a->getChildren().at(0));
    director->replaceScene(makeScene("B"));
    engine.tap(10, 10);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(director->getRunningScene(), a);
    engine.stepFrames(1);
    // The same tap after the switch leaves the count at 1, because the listener's node left the
    // stage together with A.
    engine.tap(10, 10);
    EXPECT_EQ(taps, 1);
}

TEST_F(DirectorSceneTest, PushKeepsTheSceneBelowAliveWithoutCleanup) {
    RecordingScene* a = makeScene("A");
    engine.runScene(a);
    log.clear();
    director->pushScene(makeScene("S"));
    engine.stepFrames(1);
    // A exits but has no "cleanup A" entry: a pushed-over scene is kept to be entered again, and
    // cleanup is reserved for scenes that will not come back.
    EXPECT_EQ(log, (Log{"exit A", "exit A.child", "enter S", "enter S.child"}));
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(director->getSceneStackSize(), 2u);

    log.clear();
    director->popScene();
    engine.stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), a);
    // The popped scene goes through exit, cleanup and destruction before A enters a second time. A
    // is the same object as before the push, not a rebuilt one.
    EXPECT_EQ(log, (Log{"exit S", "exit S.child", "cleanup S", "cleanup S.child", "destroy S",
                        "destroy S.child", "enter A", "enter A.child"}));
}

TEST_F(DirectorSceneTest, LastRequestInAFrameWinsAndTheSupersededSceneIsReleased) {
    engine.runScene(makeScene("A"));
    log.clear();
    director->replaceScene(makeScene("B"));
    director->replaceScene(makeScene("C"));
    // B is cleaned up as soon as C takes its place, without waiting for a frame. It has no enter
    // or exit entries because it never ran.
    EXPECT_EQ(log, (Log{"cleanup B", "cleanup B.child"}));
    engine.stepFrames(1);
    // "destroy B" comes last although B was dropped first: the reference from its creation lasts
    // until the end of the frame, whereas A has only the Director's reference left and dies in the
    // switch itself.
    EXPECT_EQ(log, (Log{"cleanup B", "cleanup B.child", "exit A", "exit A.child", "cleanup A",
                        "cleanup A.child", "destroy A", "destroy A.child", "enter C",
                        "enter C.child", "destroy B", "destroy B.child"}));
}

// The pop makes G the scene to come, and the store's onExit then asks for G2 in the middle of that
// same switch. The later request must win, and G must leave the stack without being entered again.
TEST_F(DirectorSceneTest, ReplaceRequestedWhileThePoppedSceneExitsBecomesTheRunningScene) {
    Log& record = log;
    RecordingScene* game = makeScene("G");
    engine.runScene(game);
    struct Store : public engine::Scene {
        std::function<void()> whenLeaving;
        void onExit() override {
            // The base class finishes the exit first, so the callback makes its request from a
            // scene that has already left the stage.
            engine::Scene::onExit();
            whenLeaving();
        }
    };
    auto* store = new Store();
    store->init();
    store->autorelease();
    store->whenLeaving = [&record, this] {
        record.push_back("store leaves");
        director->replaceScene(makeScene("G2"));
    };
    director->pushScene(store);
    engine.stepFrames(1);
    // Drops the entries for G entering and for G exiting under the store. The store records
    // nothing by itself, so its callback writes the only sign of its leaving.
    log.clear();

    director->popScene();
    engine.stepFrames(1);
    ASSERT_NE(director->getRunningScene(), nullptr);
    // G has no "exit G" here because it already exited when the store was pushed, and no "enter G"
    // because G2 replaced it before its turn came.
    EXPECT_EQ(log, (Log{"store leaves", "cleanup G", "cleanup G.child", "destroy G",
                        "destroy G.child", "enter G2", "enter G2.child"}));
    EXPECT_EQ(director->getSceneStackSize(), 1u);
}

TEST_F(DirectorSceneTest, RequestMadeWhileEnteringWaitsForTheNextFrame) {
    RecordingScene* a = makeScene("A");
    engine.runScene(a);
    struct Hop : public engine::Scene {
        engine::Scene* target = nullptr;
        void onEnter() override {
            engine::Scene::onEnter();
            // A request from inside onEnter arrives while the Director is still busy with the
            // switch that brought this scene in.
            engine::Director::getInstance()->replaceScene(target);
        }
    };
    auto* hop = new Hop();
    hop->init();
    hop->autorelease();
    RecordingScene* b = makeScene("B");
    hop->target = b;
    director->replaceScene(hop);
    engine.stepFrames(1);
    // One frame carries out one switch: Hop stays the running scene for this frame even though its
    // own replace request is already waiting.
    EXPECT_EQ(director->getRunningScene(), hop);
    engine.stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), b);
}

TEST_F(DirectorSceneTest, PushThenPopInOneFrameLeavesTheRunningSceneAlone) {
    RecordingScene* a = makeScene("A");
    engine.runScene(a);
    log.clear();
    director->pushScene(makeScene("S"));
    director->popScene();
    engine.stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), a);
    // The pop cancels the waiting push, so S is cleaned up and destroyed without having entered,
    // and A gets no entries since it never left the stage.
    EXPECT_EQ(log, (Log{"cleanup S", "cleanup S.child", "destroy S", "destroy S.child"}));
}

TEST_F(DirectorSceneTest, PausedDirectorStillSwitchesScenes) {
    engine.runScene(makeScene("A"));
    director->pause();
    RecordingScene* b = makeScene("B");
    director->replaceScene(b);
    // A pause does not hold back a waiting switch; otherwise a replace requested while paused
    // would hang until the Director resumed.
    engine.stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), b);
}

TEST_F(DirectorSceneTest, PoppingTheLastSceneEndsTheProgram) {
    engine.runScene(makeScene("A"));
    EXPECT_FALSE(director->isEndRequested());
    director->popScene();
    // The end request is visible straight after the pop, with no frame stepped in between.
    EXPECT_TRUE(director->isEndRequested());
}

TEST_F(DirectorSceneTest, SceneHeldElsewhereIsDestroyedOnlyWhenBothOwnersLetGo) {
    RecordingScene* a = makeScene("A");
    a->retain(); // a singleton's reference
    engine.runScene(a);
    director->replaceScene(makeScene("B"));
    engine.stepFrames(1);
    // The switch has given up the Director's reference, but the one taken by retain() above still
    // keeps A alive.
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroy A"), 0);
    a->release();
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroy A"), 1);
}

TEST_F(DirectorSceneTest, ASingletonSceneReleasedAfterItsReplaceLivesUntilTheSwitch) {
    RecordingScene* game = makeScene("G");
    game->retain(); // the singleton's reference
    engine.runScene(game);
    log.clear();
    director->replaceScene(makeScene("M"));
    game->release(); // the singleton lets go right after asking for the menu
    // After this release the Director's own reference is what keeps G alive. If replaceScene gave
    // it up at once, G would be destroyed here, while it is still the running scene.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(director->getRunningScene(), game);
    EXPECT_TRUE(game->isRunning());
    engine.stepFrames(1);
    EXPECT_EQ(log, (Log{"exit G", "exit G.child", "cleanup G", "cleanup G.child", "destroy G",
                        "destroy G.child", "enter M", "enter M.child"}));
}

} // namespace
