/*
 * Checks that custom commands run in their place among the drawing commands, by letting a node
 * switch the renderer's scissor on before its children and off after them. The fixture nests that
 * node in an offset holder and fills it with a layer far larger than its view, so ink beyond the
 * view means the clip failed. One test reads the picture of the engine's own renderer. The other
 * visits the same scene with offscreen renderers of uneven stretch, which must first be set on the
 * Director because the commands fetch the renderer from there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/scene/CustomCommand.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/Picture.h"

using engine::Color4B;
using engine::Rect;
using engine::Vec2;

namespace {

const Color4B INK(255, 128, 0, 255);
const Color4B CLEAR(0, 0, 0, 255);

// Clips its children the way a paged view does: a command before the children turns the
// scissor on at (x s, y s, w s, h s), with (x, y) its position in world space and s its scale,
// and a command after them turns it off.
class ClippingNode : public engine::Node {
public:
    static ClippingNode* create() {
        auto* node = new ClippingNode();
        node->init();
        node->autorelease();
        return node;
    }

    void visit(engine::Renderer* renderer, const engine::AffineTransform& parent) override {
        // Position and scale are read when the command runs, not here. The position is in the
        // parent's space, so the parent converts it, and the node must have a parent by then.
        before.func = [this] {
            const Vec2 world = getParent()->convertToWorldSpace(getPosition());
            const float s = getScale();
            engine::Director::getInstance()->getRenderer()->enableScissor(
                Rect(world.x * s, world.y * s, VIEW_W * s, VIEW_H * s));
        };
        after.func = [] { engine::Director::getInstance()->getRenderer()->disableScissor(); };
        // Queue order is what limits the clip to the children: the marker drawn later would be cut
        // too if the second command came earlier or were left out.
        renderer->addCommand(&before);
        Node::visit(renderer, parent);
        renderer->addCommand(&after);
    }

    static constexpr float VIEW_W = 200;
    static constexpr float VIEW_H = 100;

private:
    // Members rather than locals, because the renderer is given their addresses and may use them
    // after visit() returns.
    engine::CustomCommand before;
    engine::CustomCommand after;
};

class CustomCommandTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        holder = engine::Node::create();
        holder->setPosition(50, 40);
        scene->addChild(holder);
        clip = ClippingNode::create();
        clip->setPosition(100, 100);
        clip->addChild(engine::LayerColor::create(INK, 1136, 640));
        holder->addChild(clip);
        // Drawn after the clipping node: never clipped.
        auto* marker = engine::LayerColor::create(INK, 10, 10);
        marker->setPosition(1100, 600);
        scene->addChild(marker);
        engine.runScene(scene);
    }

    engine::Scene* scene = nullptr;
    engine::Node* holder = nullptr;
    ClippingNode* clip = nullptr;
};

} // namespace

TEST_F(CustomCommandTest, ScissorFromTheWorldPositionClipsTheChildren) {
    // World position (150, 140): the clip is (150, 140, 200, 100).
    testsupport::Picture p(engine.render());
    // The view spans x 150 to 350 and y 140 to 240, so the points lie one unit inside or outside
    // its edges.
    EXPECT_EQ(p.atPoint(151, 141), INK);
    EXPECT_EQ(p.atPoint(349, 239), INK);
    EXPECT_EQ(p.atPoint(149, 141), CLEAR);
    EXPECT_EQ(p.atPoint(351, 200), CLEAR);
    EXPECT_EQ(p.atPoint(200, 241), CLEAR);
    EXPECT_EQ(p.atPoint(1105, 605), INK);
}

TEST_F(CustomCommandTest, ScissorIsScaledPerAxisUnderStretchToFill) {
    struct Case {
        int outW;
        int outH;
        Rect pixels; // expected lit box, y downwards
    };
    // The clip (150, 140, 200, 100) in points; the window is stretched unevenly.
    const std::vector<Case> cases = {
        {1136 * 2, 640, Rect(300, 640 - 240, 400, 100)},
        {568, 1280, Rect(75, (640 - 240) * 2, 100, 200)},
    };
    for (const Case& c : cases) {
        auto renderer = engine::SdlRenderer::createOffscreen(c.outW, c.outH);
        ASSERT_TRUE(renderer);
        renderer->setClearColor(CLEAR);
        engine::Director::getInstance()->setRenderer(renderer.get());
        renderer->beginFrame();
        scene->visit(renderer.get(), engine::AffineTransform::IDENTITY);
        renderer->endFrame();
        // The renderer dies at the end of this pass, so the Director must not keep its pointer.
        engine::Director::getInstance()->setRenderer(nullptr);
        testsupport::Picture p(renderer.get());
        const int left = static_cast<int>(c.pixels.getMinX());
        const int top = static_cast<int>(c.pixels.getMinY());
        const int right = static_cast<int>(c.pixels.getMaxX());
        const int bottom = static_cast<int>(c.pixels.getMaxY());
        EXPECT_EQ(p.at(left + 1, top + 1), INK) << c.outW;
        EXPECT_EQ(p.at(right - 1, bottom - 1), INK) << c.outW;
        EXPECT_EQ(p.at(left - 1, top + 1), CLEAR) << c.outW;
        EXPECT_EQ(p.at(right + 1, top + 1), CLEAR) << c.outW;
        EXPECT_EQ(p.at(left + 1, top - 1), CLEAR) << c.outW;
        EXPECT_EQ(p.at(left + 1, bottom + 1), CLEAR) << c.outW;
    }
}
