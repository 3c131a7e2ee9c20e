/*
 * Scrolls a wide content layer behind a smaller window and checks its offset, its touch handling
 * and its clipping. The window is 300 wide and the content 1000, so the resting offset runs from 0
 * to 300 - 1000 = -700. The offset changes by direct setting, by a timed glide or by a drag, and a
 * delegate counts the notifications. A counter below the scene shows which touches the view did
 * not claim.
 */
#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/ScrollViewDelegate.h"
#include "support/EngineTest.h"
#include "support/Picture.h"

using engine::Color4B;
using engine::Rect;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;

namespace {

const Color4B CONTENT(0, 200, 0, 255);

class CountingDelegate : public engine::ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    int scrolls = 0;
};

class ScrollViewTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        parent = engine::Layer::create();
        // Makes scaling pivot on the origin, so a world position is just the view's position times
        // the scale plus the parent's position.
        parent->setAnchorPoint(Vec2::ZERO);
        scene->addChild(parent);
        content = engine::LayerColor::create(CONTENT, 1000, 200);
        view = ScrollView::create(Size(300, 200), content);
        view->setContentSize(Size(1000, 200));
        view->setPosition(100, 100);
        view->setDirection(ScrollView::Direction::HORIZONTAL);
        view->setDelegate(&delegate);
        parent->addChild(view);
        engine.countTouchesBelowScene(touchesBelow);
        engine.runScene(scene);
    }

    engine::Scene* scene = nullptr;
    engine::Layer* parent = nullptr;
    engine::LayerColor* content = nullptr;
    ScrollView* view = nullptr;
    CountingDelegate delegate;
    int touchesBelow = 0;
};

} // namespace

// Runs three moves in a row, each starting where the last one ended: a jump to -400, a glide to
// -700 and a glide back to -100.
TEST_F(ScrollViewTest, OffsetIsSetAtOnceOrGlidesThere) {
    view->setContentOffset(Vec2(-400, 0));
    EXPECT_EQ(view->getContentOffset(), Vec2(-400, 0));
    EXPECT_EQ(delegate.scrolls, 1);

    view->setContentOffset(Vec2(-700, 0), true);
    EXPECT_TRUE(view->isAnimating());
    engine.stepFrames(4);
    const float midway = view->getContentOffset().x;
    EXPECT_LT(midway, -400.0f);
    EXPECT_GT(midway, -700.0f);
    engine.step(ScrollView::ANIMATION_DURATION);
    EXPECT_EQ(view->getContentOffset(), Vec2(-700, 0));
    EXPECT_FALSE(view->isAnimating());
    // One notification from the jump, at least one for each of the four frames, and at least one
    // more on the way to the end.
    EXPECT_GE(delegate.scrolls, 6);
    const int settled = delegate.scrolls;
    engine.stepFrames(5);
    // Once the glide is over, idle frames must not notify the delegate again.
    EXPECT_EQ(delegate.scrolls, settled);

    // With its own touch handling off, a glide of a chosen length still runs.
    view->setTouchEnabled(false);
    view->setContentOffsetInDuration(Vec2(-100, 0), 0.5f);
    engine.step(0.25f);
    // Halfway in time is halfway in distance: from -700 to -100 the middle is -400.
    EXPECT_NEAR(view->getContentOffset().x, -400.0f, 1.0f);
    engine.step(0.25f);
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, 0));
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(ScrollViewTest, DragsAlongItsDirectionAndSettlesInsideTheContent) {
    engine.touchDown(0, 200, 200);
    engine.touchMove(0, 150, 260);
    // The finger moved 50 left and 60 up. The view scrolls horizontally, so the upward part is
    // dropped.
    EXPECT_EQ(view->getContentOffset(), Vec2(-50, 0));
    EXPECT_TRUE(view->isDragging());
    // Past the right end of the content: allowed while dragging, undone on release.
    engine.touchMove(0, -700, 260);
    engine.touchUp(0, -700, 260);
    EXPECT_FALSE(view->isDragging());
    engine.step(0.5f);
    EXPECT_EQ(view->getContentOffset(), Vec2(-700, 0));
    EXPECT_EQ(touchesBelow, 0);
}

// A view with touch handling off lets touches through to whatever lies below. When it is on, only
// touches inside the window are claimed.
TEST_F(ScrollViewTest, TouchHandlingCanBeSwitchedOffAndIgnoresTouchesOutside) {
    view->setTouchEnabled(false);
    engine.touchDown(0, 200, 200);
    engine.touchMove(0, 100, 200);
    engine.touchUp(0, 100, 200);
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
    EXPECT_EQ(touchesBelow, 1);
    view->setTouchEnabled(true);
    // The window ends at x = 400, so this tap passes through even though the content would reach
    // under it.
    engine.tap(450, 200);
    EXPECT_EQ(touchesBelow, 2);
    engine.tap(200, 200);
    EXPECT_EQ(touchesBelow, 2);
}

// Pausing ends the drag, and the later release of that finger does nothing. The next drag with the
// same finger id must start clean, moving by exactly its own 50 points.
TEST_F(ScrollViewTest, PausedMidDragItLetsTheDragGo) {
    engine.touchDown(0, 200, 200);
    view->pause();
    EXPECT_FALSE(view->isDragging());
    engine.touchUp(0, 200, 200);
    view->resume();
    engine.touchDown(0, 200, 200);
    engine.touchMove(0, 150, 200);
    engine.touchUp(0, 150, 200);
    EXPECT_EQ(view->getContentOffset(), Vec2(-50, 0));
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(ScrollViewTest, ClipsToTheViewRectangleInWorldSpace) {
    struct Case {
        float parentScale;
        Vec2 parentPosition;
        Rect expected;
    };
    // In the last case the corner lands at 100 x 2 - 100 = 100 and 100 x 2 + 20 = 220, and the
    // size doubles to 600 x 400.
    const std::vector<Case> cases = {
        {1.0f, Vec2(0, 0), Rect(100, 100, 300, 200)},
        {0.5f, Vec2(0, 0), Rect(50, 50, 150, 100)},
        {2.0f, Vec2(-100, 20), Rect(100, 220, 600, 400)},
    };
    for (const Case& c : cases) {
        parent->setScale(c.parentScale);
        parent->setPosition(c.parentPosition);
        EXPECT_EQ(view->getViewRect(), c.expected) << c.parentScale;
    }
    // The probes below are worked out for the unscaled view, so the last case has to be undone
    // before rendering.
    parent->setScale(1.0f);
    parent->setPosition(Vec2::ZERO);
    testsupport::Picture p(engine.render());
    EXPECT_EQ(p.atPoint(150, 150), CONTENT);
    // Just inside the corner at (400, 300); the next two probes are just outside it.
    EXPECT_EQ(p.atPoint(399, 299), CONTENT);
    EXPECT_NE(p.atPoint(401, 150), CONTENT);
    EXPECT_NE(p.atPoint(150, 301), CONTENT);
    view->setClippingToBounds(false);
    testsupport::Picture unclipped(engine.render());
    // Without clipping the content shows up to x = 1100, so a point past the window's edge is
    // covered.
    EXPECT_EQ(unclipped.atPoint(600, 150), CONTENT);
}
