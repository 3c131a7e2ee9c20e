/*
 * Checks the order in which a frame draws the node tree, the world transform each node receives
 * and what happens when no renderer is set. Painted nodes append their names to a shared string as
 * they are drawn, so that string is the draw order. The renderer is set before runScene, because
 * the frame examined is the one that runScene itself steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/Renderer.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using engine::Node;

// Counts frames; the nodes below write their names as they draw.
class CountingRenderer : public engine::Renderer {
public:
    void beginFrame() override { ++begun; }
    void endFrame() override { ++ended; }
    int begun = 0;
    int ended = 0;
};

class Painted : public Node {
public:
    static Painted* create(std::string name, std::string* canvas) {
        auto* node = new Painted();
        node->_name = std::move(name);
        node->_canvas = canvas;
        node->init();
        node->autorelease();
        return node;
    }
    void draw(engine::Renderer*, const engine::AffineTransform& world) override {
        *_canvas += _name;
        // Kept so that a test can ask, after the frame, where the node was drawn.
        lastWorld = world;
    }
    engine::AffineTransform lastWorld;

private:
    std::string _name;
    std::string* _canvas = nullptr;
};

class DrawOrderTest : public testsupport::EngineTest {
protected:
    std::string canvas;
    CountingRenderer renderer;
};

TEST_F(DrawOrderTest, NegativeZUnderTheParentThenZThenArrival) {
    engine::Scene* scene = engine::Scene::create();
    Painted* machine = Painted::create("M", &canvas);
    machine->addChild(Painted::create("h", &canvas), -1);
    machine->addChild(Painted::create("p", &canvas), -2);
    machine->addChild(Painted::create("a", &canvas), 1);
    machine->addChild(Painted::create("g", &canvas), 0);
    machine->addChild(Painted::create("b", &canvas), 1);
    Painted* hidden = Painted::create("X", &canvas);
    hidden->addChild(Painted::create("x", &canvas));
    hidden->setVisible(false);
    scene->addChild(machine);
    scene->addChild(hidden);
    engine::Director::getInstance()->setRenderer(&renderer);
    engine.runScene(scene);
    // The children p (-2) and h (-1) come before M itself, then g (0), then a and b, which share z
    // 1 and keep the order they were added in. X is invisible, which hides its child x as well.
    EXPECT_EQ(canvas, "phMgab");
    EXPECT_EQ(renderer.begun, 1);
    EXPECT_EQ(renderer.ended, 1);
}

TEST_F(DrawOrderTest, DrawGetsTheWorldTransform) {
    engine::Scene* scene = engine::Scene::create();
    Node* parent = Node::create();
    parent->setPosition(100, 0);
    Painted* child = Painted::create("c", &canvas);
    child->setPosition(0, 50);
    parent->addChild(child);
    scene->addChild(parent);
    engine::Director::getInstance()->setRenderer(&renderer);
    engine.runScene(scene);
    // The child's origin lies at (0, 50) in its parent, and the parent's position moves it to
    // (100, 50) in the world.
    EXPECT_EQ(child->lastWorld.apply(engine::Vec2::ZERO), engine::Vec2(100, 50));
}

TEST_F(DrawOrderTest, NothingIsDrawnWithoutARenderer) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(Painted::create("c", &canvas));
    engine.runScene(scene);
    EXPECT_EQ(canvas, "");
}

} // namespace
