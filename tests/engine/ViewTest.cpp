/*
 * Tests the mapping between window pixels and design points, and the sizes that the director and
 * layers take from the view. Views are created with a chosen window size and given a design
 * resolution, and their results are compared with worked values. Invalid sizes and the shared
 * context attributes are covered too.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/Application.h"
#include "engine/scene/Layer.h"
#include "support/EngineTest.h"

namespace {

using engine::Size;
using engine::Vec2;
using engine::View;

class ViewTest : public testsupport::EngineTest {};

TEST_F(ViewTest, StretchToFillMapsWindowPixelsToDesignPoints) {
    View* view = View::create(Size(568, 960));
    view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::EXACT_FIT);
    // The scales are window over design: 568 / 1136 = 0.5 and 960 / 640 = 1.5.
    EXPECT_FLOAT_EQ(view->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.5f);
    // Pixel y counts down from the top and design y up from the bottom. Pixel (100, 900) gives x =
    // 100 / 0.5 = 200 and y = (960 - 900) / 1.5 = 40.
    const struct {
        Vec2 pixel;
        Vec2 design;
    } cases[] = {
        {{0, 960}, {0, 0}},
        {{568, 0}, {1136, 640}},
        {{284, 480}, {568, 320}},
        {{100, 900}, {200, 40}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(view->convertWindowToDesign(c.pixel), c.design);
        EXPECT_EQ(view->convertDesignToWindow(c.design), c.pixel);
    }
}

TEST_F(ViewTest, LayersSeeTheDesignSizeWhateverTheWindow) {
    View* view = View::create(Size(1920, 1080));
    view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::EXACT_FIT);
    engine::Director::getInstance()->setView(view);
    EXPECT_EQ(engine::Director::getInstance()->getWinSize(), Size(1136, 640));
    EXPECT_EQ(engine::Director::getInstance()->getVisibleSize(), Size(1136, 640));
    EXPECT_EQ(engine::Director::getInstance()->getVisibleOrigin(), Vec2::ZERO);
    EXPECT_EQ(engine::Layer::create()->getContentSize(), Size(1136, 640));
}

TEST_F(ViewTest, ContextAttributesAreSharedWithTheApplication) {
    const engine::GLContextAttrs original = View::getGLContextAttrs();
    engine::GLContextAttrs attrs;
    attrs.multisamplingCount = 4;
    View::setGLContextAttrs(attrs);
    EXPECT_EQ(engine::Application::getGLContextAttrs(), attrs);
    // The attributes are static and would otherwise carry over into later tests.
    View::setGLContextAttrs(original);
}

TEST_F(ViewTest, EmptySizesAreIgnored) {
    View* view = View::create(Size(800, 600));
    view->setFrameSize(Size(0, 100));
    view->setDesignResolutionSize(-1, 5, engine::ResolutionPolicy::EXACT_FIT);
    // One bad side rejects the whole size, so the view keeps the frame and design sizes it was
    // created with.
    EXPECT_EQ(view->getFrameSize(), Size(800, 600));
    EXPECT_EQ(view->getDesignResolutionSize(), Size(1136, 640));
}

} // namespace
