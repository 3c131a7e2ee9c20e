// Cost of a frame of the screens other than the play field, drawn offscreen at 1136 x 640 as
// the headless program draws them, each after its opening has played out:
//   menu: the main menu;
//   store: the store opened from the menu;
//   carousel: the map carousel with a finger dragging its page, a few points each frame to
//     and fro (the move is part of the frame);
//   tour: the first level of a new player, the tour showing over the paused run.
// BM_ScreenFrame reports the median and 99th percentile of single frames' processor time (the
// machine is shared, so wall time mostly measures the other builds); BM_ScreenAllocations
// the heap allocations per steady frame, all of them (SDL's inside included) and those through
// operator new (the engine's and the game's). A run with missing pictures is an error.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/MapScene.h"
#include "game/app/MenuScene.h"
#include "game/app/StoreScene.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameScene.h"
#include "support/AllocationCounter.h"
#include "support/HeadlessEngine.h"
#include "support/OffscreenDrawing.h"
#include "support/ThreadClock.h"

namespace {

using Clock = bench::ThreadClock;

constexpr float kDt = testsupport::HeadlessEngine::FRAME_SECONDS;
// Long enough for every screen's opening to play out.
constexpr int kSettleFrames = 180;
constexpr int kTimedFrames = 3000;
constexpr int kCountedFrames = 600;
constexpr float kDragX = 568.0f;
constexpr float kDragY = 320.0f;
constexpr float kDragStep = 3.0f;
constexpr int kDragSwing = 20;
constexpr const char* kSharedSheet = "res/comm.plist";

enum Screen { MENU, STORE, CAROUSEL, TOUR };

class ScreenFixture {
public:
    explicit ScreenFixture(const benchmark::State& state)
        : _screen(static_cast<Screen>(state.range(0))) {
        GameData::releaseInstance();
        GameData* data = GameData::getInstance();
        data->currentMap = 0;
        data->currentLevel = 0;
        data->showTeach = _screen == TOUR;
        // Every screen is reached from the menu, which loads the shared sheet.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSharedSheet);
        switch (_screen) {
        case MENU:
            engine.runScene(MenuScene::create());
            break;
        case STORE: {
            StoreScene* store = StoreScene::create();
            store->gotoStore(FROM_MAIN_MENU);
            engine.runScene(store);
            break;
        }
        case CAROUSEL:
            engine.runScene(MapScene::create());
            break;
        case TOUR:
            engine.runScene(GameScene::getInstance());
            break;
        }
    }

    ~ScreenFixture() {
        if (_dragging) {
            engine.touchUp(0, kDragX, kDragY);
        }
        if (_screen == TOUR) {
            GameScene::releaseInstance();
        }
        engine.shutdown();
        GameData::releaseInstance();
    }

    // Lets the opening play out and, on the carousel, puts the finger down.
    void settle() {
        for (int i = 0; i < kSettleFrames; ++i) {
            frame();
        }
        if (_screen == CAROUSEL) {
            engine.touchDown(0, kDragX, kDragY);
            _dragging = true;
        }
    }

    // One frame, with the finger's move when dragging.
    void frame() {
        if (_dragging) {
            ++_dragFrames;
            const int phase = _dragFrames % (2 * kDragSwing);
            const int offset = phase < kDragSwing ? phase : 2 * kDragSwing - phase;
            engine.touchMove(0, kDragX + kDragStep * static_cast<float>(offset), kDragY);
        }
        engine::Director::getInstance()->mainLoop(kDt);
    }

    bool complete(benchmark::State& state) const {
        if (engine.missingResourceCount() == 0) {
            return true;
        }
        state.SkipWithError(("missing resource: " + engine.missingResources().front()).c_str());
        return false;
    }

    testsupport::HeadlessEngine engine;

private:
    Screen _screen;
    bool _dragging = false;
    int _dragFrames = 0;
};

void BM_ScreenFrame(benchmark::State& state) {
    ScreenFixture fixture(state);
    const bench::OffscreenDrawing drawing(state);
    if (!drawing.ready()) {
        return;
    }
    fixture.settle();
    std::vector<double> frames;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        fixture.frame();
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        state.SetIterationTime(elapsed.count());
        frames.push_back(elapsed.count());
    }
    if (fixture.complete(state)) {
        bench::reportFrames(state, frames);
    }
}

void BM_ScreenAllocations(benchmark::State& state) {
    ScreenFixture fixture(state);
    const bench::OffscreenDrawing drawing(state);
    if (!drawing.ready()) {
        return;
    }
    fixture.settle();
    std::uint64_t all = 0;
    std::uint64_t throughNew = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCountedFrames; ++i) {
            const bench::AllocationScope scope;
            fixture.frame();
            all += scope.count();
            throughNew += scope.newCount();
        }
    }
    if (fixture.complete(state)) {
        state.counters["steady_allocs"] = static_cast<double>(all) / kCountedFrames;
        state.counters["steady_new_allocs"] = static_cast<double>(throughNew) / kCountedFrames;
    }
}

void screens(benchmark::internal::Benchmark* b) {
    b->ArgNames({"screen"});
    for (const Screen screen : {MENU, STORE, CAROUSEL, TOUR}) {
        b->Arg(screen);
    }
}

BENCHMARK(BM_ScreenFrame)
    ->Apply(screens)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScreenAllocations)->Apply(screens)->Iterations(1);

} // namespace
