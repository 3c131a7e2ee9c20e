#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/Window.h"
#include "host/WindowView.h"
#include "support/EngineTest.h"
#include "support/Picture.h"

#include <string>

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

// A window of another shape than the picture's (here taller, as a portrait screen or a
// resized window): the picture keeps its proportions, scaled to the width and centred between
// black bars above and below, and pointer positions map through the same fit.
TEST_F(WindowTest, ALetterboxedWindowKeepsThePicturesProportionsAndMapsPointersThroughIt) {
    auto window = host::Window::open("test", 1000, 800, false);
    if (!window) {
        GTEST_SKIP() << "no video driver";
    }
    window->setKeepsAspectRatio(true);
    host::WindowView* view = window->getView();
    // 1136 x 640 at 1000 / 1136: 1000 x 563.4, from y 118 to 681.
    const float scale = 1000.0f / 1136.0f;
    EXPECT_FLOAT_EQ(view->getScaleX(), scale);
    EXPECT_FLOAT_EQ(view->getScaleY(), scale);
    const engine::Vec2 middle = view->convertWindowToDesign(engine::Vec2(500, 400));
    EXPECT_NEAR(middle.x, 568.0f, 0.5f);
    EXPECT_NEAR(middle.y, 640.0f - (400.0f - 118.0f) / scale, 0.01f);
    const engine::Vec2 bottomLeft = view->convertWindowToDesign(engine::Vec2(0, 118 + 640 * scale));
    EXPECT_NEAR(bottomLeft.x, 0.0f, 0.01f);
    EXPECT_NEAR(bottomLeft.y, 0.0f, 0.01f);
    EXPECT_GT(view->convertWindowToDesign(engine::Vec2(500, 50)).y, 640.0f) << "in the top bar";
    const engine::Vec2 back = view->convertDesignToWindow(engine::Vec2(1136, 640));
    EXPECT_NEAR(back.x, 1000.0f, 0.01f);
    EXPECT_NEAR(back.y, 118.0f, 0.01f);

    // The play screen's background and its sun, drawn into the window, and a sprite reaching
    // past the picture's top edge, which the bar hides.
    engine::Director* director = engine::Director::getInstance();
    director->setView(view);
    director->setRenderer(window->getRenderer());
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* background = engine::Sprite::create("imgs/map_bg_0.png");
    ASSERT_NE(background, nullptr);
    background->setPosition(568, 320);
    scene->addChild(background);
    engine::Sprite* beyond = engine::Sprite::create("imgs/star.png");
    ASSERT_NE(beyond, nullptr);
    beyond->setPosition(568, 660);
    scene->addChild(beyond);
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60.0f);
    director->mainLoop(1.0f / 60.0f);
    testsupport::Picture picture(window->getRenderer());
    ASSERT_TRUE(picture.valid());
    ASSERT_EQ(picture.width(), 1000);
    ASSERT_EQ(picture.height(), 800);
    picture.save(std::string(RAVELSTONE_TEST_OUTPUT_DIR) + "/Window_letterboxed.png");
    const auto black = [&picture](int x, int y) {
        const engine::Color4B c = picture.at(x, y);
        return c.r == 0 && c.g == 0 && c.b == 0;
    };
    for (const int x : {0, 250, 500, 999}) {
        EXPECT_TRUE(black(x, 0)) << x;
        EXPECT_TRUE(black(x, 100)) << x << ": the star must not reach into the bar";
        EXPECT_TRUE(black(x, 117)) << x;
        EXPECT_FALSE(black(x, 119)) << x;
        EXPECT_FALSE(black(x, 400)) << x;
        EXPECT_FALSE(black(x, 680)) << x;
        EXPECT_TRUE(black(x, 683)) << x;
        EXPECT_TRUE(black(x, 799)) << x;
    }
    director->setRenderer(nullptr);
}
