/*
 * A dialog opened on the running scene grows from nothing with a back-out ease, gets a dark veil
 * once at full size, and on quitting drops the veil, shrinks with a back-in ease and leaves the
 * scene. The fixture puts a menu button and a plain touch listener beneath it, each with a
 * counter, so a touch that gets past the dialog shows up as a count. The tests advance the
 * headless engine by seconds or frames and compare the scale with the two easing formulas below.
 */
#include "game/app/ZkExitableLayer.h"
#include "support/Nodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestFixture.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

namespace {

// The dimming veil inside an open dialog.
constexpr int VEIL_TAG = 0xFF110;

using uitest::UiTestFixture;

// The customary constant of the back easings; it carries the curve about 10 percent past its end.
constexpr float OVERSHOOT = 1.70158f;

// Runs from 0 at t 0 to 1 at t 1, passing above 1 on the way: at t 0.8, u is -0.2 and the result
// about 1.046.
double backOut(double t) {
    const double u = t - 1.0;
    return u * u * ((OVERSHOOT + 1.0) * u + OVERSHOOT) + 1.0;
}

// The mirror of backOut, equal to 1 - backOut(1 - t). It dips below zero first: about -0.046 at t
// 0.2.
double backIn(double t) {
    return t * t * ((OVERSHOOT + 1.0) * t - OVERSHOOT);
}

class ZkExitableLayerTest : public UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        // A button of the screen beneath, and a plain touch listener on the screen itself.
        engine::MenuItem* item = engine::MenuItem::create([this](engine::Ref*) { ++presses; });
        item->setContentSize(engine::Size(200, 100));
        item->setPosition(568.0f, 320.0f);
        engine::Menu* menu = engine::Menu::create(item, nullptr);
        // With the menu at the origin, the button's position is also its place in the scene, where
        // the tests tap.
        menu->setPosition(0.0f, 0.0f);
        scene->addChild(menu);
        auto* screenTouches = engine::EventListenerTouchOneByOne::create();
        // Counts the touches that nothing above has taken. A tap on the button stays with the
        // menu, so it raises presses alone.
        screenTouches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++screenTouchCount;
            return true;
        };
        engine::Director::getInstance()
            ->getEventDispatcher()
            ->addEventListenerWithSceneGraphPriority(screenTouches, scene);
        engine.stepFrames(1);
    }

    // The scene keeps the dialog alive, so the pointer may be used after closing only if the test
    // holds its own reference.
    ZkExitableLayer* open() {
        ZkExitableLayer* dialog = ZkExitableLayer::create();
        ZkExitableLayer::openOnRunningScene(dialog);
        return dialog;
    }

    engine::Node* openDialog() const { return scene->getChildByTag(testsupport::DIALOG_TAG); }

    int presses = 0;
    int screenTouchCount = 0;
};

TEST_F(ZkExitableLayerTest, OpensOnTheRunningSceneUnderTheDialogTag) {
    ZkExitableLayer* dialog = open();
    EXPECT_EQ(openDialog(), dialog);
    EXPECT_EQ(dialog->getLocalZOrder(), 127);
    EXPECT_EQ(dialog->getScale(), 0.0f);
}

TEST_F(ZkExitableLayerTest, OpenDialogTakesEveryTouchUntilItIsGone) {
    engine.tap(568.0f, 320.0f);
    engine.tap(5.0f, 5.0f);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(screenTouchCount, 1);

    ZkExitableLayer* dialog = open();
    // Taps once at scale 0, before the zoom has moved, and once after the half-second zoom: the
    // size of the dialog must not matter for blocking touches.
    for (float seconds : {0.0f, 0.6f}) {
        engine.step(seconds);
        engine.tap(568.0f, 320.0f);
        engine.tap(5.0f, 5.0f);
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(screenTouchCount, 1);

    dialog->onQuit();
    // Halfway through the zoom-out the button must still be out of reach; the 0.3 seconds that
    // follow carry it past the half second.
    engine.step(0.25f);
    engine.tap(568.0f, 320.0f);
    EXPECT_EQ(presses, 1);
    engine.step(0.3f);
    EXPECT_EQ(openDialog(), nullptr);
    engine.tap(568.0f, 320.0f);
    engine.tap(5.0f, 5.0f);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(screenTouchCount, 2);
}

// Frames count from the start of the zoom, so the loops step by the difference to the row before:
// 6, 9, 9, then 6.
struct ScaleMoment {
    unsigned int frames;
    double expected;
};

TEST_F(ZkExitableLayerTest, ZoomsInWithBackOutThenVeilsAndZoomsOutWithBackIn) {
    ZkExitableLayer* dialog = open();
    const double frame = testsupport::HeadlessEngine::FRAME_SECONDS;
    const std::vector<ScaleMoment> zoomIn = {
        {6, backOut(6 * frame / 0.5)},
        {15, backOut(15 * frame / 0.5)},
        {24, backOut(24 * frame / 0.5)},
        {30, 1.0},
    };
    unsigned int done = 0;
    for (const ScaleMoment& m : zoomIn) {
        engine.stepFrames(m.frames - done);
        done = m.frames;
        EXPECT_NEAR(dialog->getScale(), m.expected, 1e-4) << m.frames;
        // The veil may appear only on the frame that completes the zoom.
        EXPECT_EQ(dialog->getChildByTag(VEIL_TAG) != nullptr, m.frames == 30) << m.frames;
    }
    // Makes sure the table holds a point above full size, which an ease without overshoot would
    // fail.
    EXPECT_GT(backOut(24 * frame / 0.5), 1.0);

    auto* veil = dynamic_cast<engine::LayerColor*>(dialog->getChildByTag(VEIL_TAG));
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->getLocalZOrder(), -1);
    EXPECT_EQ(veil->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(veil->getOpacity(), 160);
    EXPECT_EQ(veil->getContentSize(), engine::Director::getInstance()->getWinSize());

    dialog->onQuit();
    // The veil goes within the quit call, before another frame is stepped.
    EXPECT_EQ(dialog->getChildByTag(VEIL_TAG), nullptr);
    const std::vector<ScaleMoment> zoomOut = {
        {6, 1.0 - backIn(6 * frame / 0.5)},
        {15, 1.0 - backIn(15 * frame / 0.5)},
        {24, 1.0 - backIn(24 * frame / 0.5)},
    };
    done = 0;
    for (const ScaleMoment& m : zoomOut) {
        engine.stepFrames(m.frames - done);
        done = m.frames;
        EXPECT_NEAR(dialog->getScale(), m.expected, 1e-4) << m.frames;
        EXPECT_EQ(openDialog(), dialog);
    }
    // Closing swells the dialog first, to about 1.046 at a fifth of the way.
    EXPECT_GT(1.0 - backIn(6 * frame / 0.5), 1.0);
    engine.stepFrames(6);
    EXPECT_EQ(openDialog(), nullptr);
}

TEST_F(ZkExitableLayerTest, ClosingDuringTheZoomInNeverShowsTheVeil) {
    ZkExitableLayer* dialog = open();
    // Leaving the scene could free the dialog, yet the loop reads it for 40 frames, longer than
    // the 30 of a full zoom.
    dialog->retain();
    engine.step(0.25f);
    dialog->onQuit();
    for (int i = 0; i < 40; ++i) {
        engine.stepFrames(1);
        EXPECT_EQ(dialog->getChildByTag(VEIL_TAG), nullptr);
    }
    EXPECT_EQ(dialog->getParent(), nullptr);
    dialog->release();
}

TEST_F(ZkExitableLayerTest, SecondBackKeyDuringTheZoomOutStillClosesOnce) {
    ZkExitableLayer* dialog = open();
    engine.step(0.6f);
    dialog->onQuit();
    engine.step(0.2f);
    dialog->onQuit();
    engine.step(0.6f);
    EXPECT_EQ(openDialog(), nullptr);
    // The one child left is the menu added in SetUp.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

} // namespace
