/*
 * Opens a real SDL window and checks that its view and renderer agree on size and scale, that full
 * screen toggles both ways and that ending the view requests a close.
 */
#include <gtest/gtest.h>

#include "engine/backend/DesktopView.h"
#include "engine/backend/DesktopWindow.h"
#include "engine/backend/SdlRenderer.h"
#include "support/EngineTest.h"

namespace {
class DesktopWindowTest : public testsupport::EngineTest {};
} // namespace

// Runs wherever SDL has a video driver; CI uses the dummy one, which needs no display.
TEST_F(DesktopWindowTest, OpensAtTheDesignSizeAndSwitchesFullScreen) {
    auto window = engine::DesktopWindow::open("test", 568, 320, false);
    // A null window is taken to mean that SDL has no video driver here, so the test is skipped,
    // not failed.
    if (!window) {
        GTEST_SKIP() << "no video driver";
    }
    EXPECT_EQ(window->getView()->getFrameSize(), engine::Size(568, 320));
    // 568 pixels at scale 0.5 stand for 1136 design points across, and 320 for 640 down.
    EXPECT_FLOAT_EQ(window->getView()->getScaleX(), 0.5f);
    ASSERT_NE(window->getRenderer(), nullptr);
    window->getRenderer()->beginFrame();
    window->getRenderer()->endFrame();
    EXPECT_EQ(window->getRenderer()->getOutputWidth(), 568);
    EXPECT_FLOAT_EQ(window->getRenderer()->getScaleY(), 0.5f);
    EXPECT_FALSE(window->isFullscreen());
    window->toggleFullscreen();
    EXPECT_TRUE(window->isFullscreen());
    window->toggleFullscreen();
    EXPECT_FALSE(window->isFullscreen());
    window->getView()->end();
    EXPECT_TRUE(window->getView()->isCloseRequested());
}
