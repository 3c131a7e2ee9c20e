// Cost of one engine frame and one touch dispatch as the scene grows: every node runs a
// repeating move and a per-frame callback, and every node has a touch listener.
#include <benchmark/benchmark.h>

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessEngine.h"

namespace {

using namespace engine;

// Builds a flat scene in which each node is a direct child, then times it from two sides: BM_Frame
// steps whole frames and BM_TouchDispatch sends taps. Both construct the HeadlessEngine before the
// scene, and build outside the timed loop, so only the stepping or tapping is measured.
Scene* buildScene(int nodes) {
    Scene* scene = Scene::create();
    for (int i = 0; i < nodes; ++i) {
        Node* node = Node::create();
        scene->addChild(node, i % 3);
        MoveBy* move = MoveBy::create(0.5f, Vec2(10, 0));
        // The reverse undoes the 10 unit move, so nodes swing about their start however many
        // frames run; nullptr ends the action list.
        node->runAction(RepeatForever::create(Sequence::create(move, move->reverse(), nullptr)));
        node->scheduleUpdateWithPriority(0, [node](float dt) { node->setRotation(dt); });
        auto* listener = EventListenerTouchOneByOne::create();
        // Returning false leaves the touch unclaimed, so it goes on to the other listeners.
        listener->onTouchBegan = [](Touch*, Event*) { return false; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, node);
    }
    return scene;
}

void BM_Frame(benchmark::State& state) {
    testsupport::HeadlessEngine engine;
    engine.runScene(buildScene(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        engine.stepFrames(1);
    }
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000);

void BM_TouchDispatch(benchmark::State& state) {
    testsupport::HeadlessEngine engine;
    engine.runScene(buildScene(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        engine.tap(100, 100);
    }
}
BENCHMARK(BM_TouchDispatch)->Arg(100)->Arg(1000);

} // namespace
