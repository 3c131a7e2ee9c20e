// Costs of the scene graph machinery as scenes grow, each against its budget:
//   BM_BuildAndTeardown: n nodes (each with a per-frame update, a touch listener, and every
//     tenth with a running move) added to the running scene in groups, then removed and
//     destroyed; linear when both stay under 2 us a node;
//   BM_Tap: one tap (down and up) reaching n touch listeners, none of which claims it;
//   BM_InputAllocations: heap allocations of the engine's input path (InputInjector, the
//     dispatcher) per tap and per finger move, to 100 busy nodes' listeners and one that claims
//     the finger, as a button or a dragged page does (its handlers allocate nothing);
//   BM_VisitUnchanged: one visit of a tree of n nodes that have not changed since the last;
//   BM_RunningActions: one step of the action manager with n repeating moves;
//   BM_Frame: a whole frame (input, scheduler, actions, no drawing) of n busy nodes.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "support/AllocationCounter.h"
#include "support/HeadlessEngine.h"

namespace {

using namespace engine;

constexpr int kGroupSize = 200;
constexpr int kActionEvery = 10;
constexpr float kDt = testsupport::HeadlessEngine::FRAME_SECONDS;

Action* repeatingMove() {
    MoveBy* move = MoveBy::create(0.5f, Vec2(10, 0));
    return RepeatForever::create(Sequence::create(move, move->reverse(), nullptr));
}

// A node as busy as the game's: it updates every frame and listens for touches.
Node* busyNode(int index, bool withAction) {
    Node* node = Node::create();
    node->setPosition(static_cast<float>(index % 1136), static_cast<float>(index % 640));
    node->setContentSize(Size(8, 8));
    if (withAction) {
        node->runAction(repeatingMove());
    }
    node->scheduleUpdateWithPriority(0, [node](float dt) { node->setRotation(dt); });
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return false; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          node);
    return node;
}

// n busy nodes in groups under `parent`, z orders mixed.
void addBusyNodes(Node* parent, int nodes, int actionEvery) {
    Node* group = nullptr;
    for (int i = 0; i < nodes; ++i) {
        if (i % kGroupSize == 0) {
            group = Node::create();
            parent->addChild(group);
        }
        group->addChild(busyNode(i, actionEvery > 0 && i % actionEvery == 0), i % 3);
    }
}

void BM_BuildAndTeardown(benchmark::State& state) {
    testsupport::HeadlessEngine engine;
    Scene* scene = Scene::create();
    engine.runScene(scene);
    for (auto _ : state) {
        Node* root = Node::create();
        root->retain();
        scene->addChild(root);
        addBusyNodes(root, static_cast<int>(state.range(0)), kActionEvery);
        root->removeFromParent();
        root->release();
        AutoreleasePool::getInstance()->drain();
    }
    state.counters["us_per_node"] = benchmark::Counter(
        static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildAndTeardown)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_Tap(benchmark::State& state) {
    testsupport::HeadlessEngine engine;
    Scene* scene = Scene::create();
    addBusyNodes(scene, static_cast<int>(state.range(0)), 0);
    engine.runScene(scene);
    engine.tap(100, 100);
    for (auto _ : state) {
        engine.tap(100, 100);
    }
}
BENCHMARK(BM_Tap)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A node that claims every touch and follows the finger, through the owner-members helper.
class Follower : public Node {
public:
    static Follower* create() {
        auto* node = new Follower();
        node->init();
        node->autorelease();
        return node;
    }
    bool began(Touch*, Event*) { return true; }
    void moved(Touch* touch, Event*) { setPosition(touch->getLocation()); }
    void ended(Touch*, Event*) { ++taps; }
    void cancelled(Touch*, Event*) {}
    int taps = 0;
};

void BM_InputAllocations(benchmark::State& state) {
    testsupport::HeadlessEngine engine;
    Scene* scene = Scene::create();
    addBusyNodes(scene, 100, 0);
    Follower* follower = Follower::create();
    scene->addChild(follower, 10);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerTouchOneByOne::createSwallowingFor<&Follower::began, &Follower::moved,
                                                        &Follower::ended, &Follower::cancelled>(
            follower),
        follower);
    engine.runScene(scene);
    // The first touches grow the lists that later ones reuse.
    engine.tap(100, 100);
    engine.stepFrames(1);
    std::uint64_t taps = 0;
    std::uint64_t moves = 0;
    std::uint64_t tapAllocations = 0;
    std::uint64_t moveAllocations = 0;
    for (auto _ : state) {
        {
            const bench::AllocationScope scope;
            engine.touchDown(0, 100, 100);
            engine.touchUp(0, 100, 100);
            tapAllocations += scope.count();
            ++taps;
        }
        engine.touchDown(0, 100, 100);
        {
            const bench::AllocationScope scope;
            for (int i = 0; i < 10; ++i) {
                engine.touchMove(0, 100.0f + static_cast<float>(i), 100);
            }
            moveAllocations += scope.count();
            moves += 10;
        }
        engine.touchUp(0, 110, 100);
        AutoreleasePool::getInstance()->drain();
    }
    state.counters["allocs_per_tap"] =
        static_cast<double>(tapAllocations) / static_cast<double>(taps);
    state.counters["allocs_per_move"] =
        static_cast<double>(moveAllocations) / static_cast<double>(moves);
    if (follower->taps == 0) {
        state.SkipWithError("the follower never got a touch");
    }
}
BENCHMARK(BM_InputAllocations);

void BM_VisitUnchanged(benchmark::State& state) {
    testsupport::HeadlessEngine engine;
    Scene* scene = Scene::create();
    Node* group = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        if (i % kGroupSize == 0) {
            group = Node::create();
            scene->addChild(group);
        }
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 1136), static_cast<float>(i % 640));
        node->setRotation(static_cast<float>(i % 360));
        group->addChild(node, i % 3);
    }
    engine.runScene(scene);
    for (auto _ : state) {
        scene->visit(nullptr, AffineTransform::IDENTITY);
    }
}
BENCHMARK(BM_VisitUnchanged)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_RunningActions(benchmark::State& state) {
    testsupport::HeadlessEngine engine;
    Scene* scene = Scene::create();
    for (int i = 0; i < state.range(0); ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        node->runAction(repeatingMove());
    }
    engine.runScene(scene);
    ActionManager* actions = Director::getInstance()->getActionManager();
    for (auto _ : state) {
        actions->update(kDt);
    }
}
BENCHMARK(BM_RunningActions)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_Frame(benchmark::State& state) {
    testsupport::HeadlessEngine engine;
    Scene* scene = Scene::create();
    addBusyNodes(scene, static_cast<int>(state.range(0)), 1);
    engine.runScene(scene);
    for (auto _ : state) {
        engine.stepFrames(1);
    }
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
