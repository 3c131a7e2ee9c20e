#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlRenderer.h"
#include "host/Window.h"
#include "host/WindowView.h"
#include "support/EngineTest.h"

namespace {
class WindowTest : public testsupport::EngineTest {};
} // namespace

// Runs wherever SDL has a video driver; CI uses the dummy one, which needs no display.
TEST_F(WindowTest, OpensAtTheDesignSizeAndSwitchesFullScreen) {
    auto window = host::Window::open("test", 568, 320, false);
    if (!window) {
        GTEST_SKIP() << "no video driver";
    }
    EXPECT_EQ(window->getView()->getFrameSize(), engine::Size(568, 320));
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

// Opened straight into full screen, the window still knows where it stood in a window: it
// returns there and reports that place to be remembered, not the display's corner.
TEST_F(WindowTest, AWindowOpenedFullScreenKeepsItsWindowedPosition) {
    host::Window::Placement placement;
    placement.x = 120;
    placement.y = 90;
    placement.width = 568;
    placement.height = 320;
    placement.fullscreen = true;
    auto window = host::Window::open("test", placement, false);
    if (!window) {
        GTEST_SKIP() << "no video driver";
    }
    ASSERT_TRUE(window->isFullscreen());
    EXPECT_EQ(window->getPlacement(), placement);
    window->toggleFullscreen();
    placement.fullscreen = false;
    EXPECT_EQ(window->getPlacement(), placement);
}
