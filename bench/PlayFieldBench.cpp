// Cost of one frame of the play field on the busiest levels, map 3 level 5 (24 diamonds) and
// map 1 level 22, in the contest mode with two machine 5 stations (four hooks), every hook
// fired as soon as it swings and an explosion set off every one and a half seconds, so that
// the field is as busy as play makes it. The shared sheet the
// menu loads stays loaded, as in a real run, so every picture of the field is drawn; a run with
// missing pictures is reported as an error.
//   BM_PlayFieldUpdate: the update alone, every hook's per-frame step and the field's logic
//     (explosions, animals, returning items, the empty-field check);
//   BM_PlayFieldFrame: the whole engine frame (input, scheduler, actions, drawing offscreen at
//     1136 x 640).
//   BM_FrameCopy: one whole 1136 x 640 frame of 32-bit pixels copied, the memory floor the
//     frame's cost is read against (measured in the same run, as the machine's load varies);
//   BM_PlayFieldAllocations: heap allocations per frame (drawing included), first in steady
//     play (hooks swinging, animals walking, nothing fired), then with every hook fired
//     continuously and explosions going off (the touches themselves not counted); all of them, and
//     those made through operator new (the engine's and the game's own, without SDL's inside).
// The level is rebuilt whenever it has been emptied or has run for a level's time; the rebuild
// and its start panel are not timed. Each reports the median and 99th percentile of single
// frames' processor time beside the mean (the machine is shared, so wall time mostly measures
// the other builds). The arguments are the map and the level, from 0.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/Player.h"
#include "game/hud/GameoverLayer.h"
#include "support/AllocationCounter.h"
#include "support/HeadlessEngine.h"
#include "support/OffscreenDrawing.h"
#include "support/ThreadClock.h"

namespace {

using Clock = bench::ThreadClock;

constexpr int kMachine = 5;
constexpr float kDt = testsupport::HeadlessEngine::FRAME_SECONDS;
// A level's time on map 3, in frames: the field is rebuilt after it.
constexpr int kFramesPerRun = 50 * 60;
// The start panel is over well within this.
constexpr int kStartFrameLimit = 10 * 60;
// Frames to settle before counting allocations, and frames counted in each phase.
constexpr int kSettleFrames = 120;
constexpr int kCountedFrames = 600;
// An explosion is set off this often, in frames, low in the field's left corner.
constexpr int kExplosionEvery = 90;
constexpr float kExplosionX = 80.0f;
constexpr float kExplosionY = 80.0f;
constexpr const char* kSharedSheet = "res/comm.plist";

class PlayFieldFixture {
public:
    explicit PlayFieldFixture(const benchmark::State& state) {
        GameData::releaseInstance();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSharedSheet);
        GameData* data = GameData::getInstance();
        data->currentMap = static_cast<uint32_t>(state.range(0));
        data->currentLevel = static_cast<uint32_t>(state.range(1));
        data->carOwned[kMachine] = 1u;
        data->equippedCar = static_cast<uint32_t>(kMachine);
        data->gameMode = GAME_MODE_DOUBLE_PK;
        data->showTeach = false;
        scene = GameScene::getInstance();
        engine.runScene(scene);
        waitForRun();
    }

    ~PlayFieldFixture() {
        GameScene::releaseInstance();
        engine.shutdown();
        GameData::releaseInstance();
    }

    GameMainLayer* field() const { return scene->getMainLayer(); }

    // False, with the run marked as failed, when pictures or sounds were asked for and not
    // found: a frame drawn without them would be cheaper than the real one.
    bool complete(benchmark::State& state) const {
        if (engine.missingResourceCount() == 0) {
            return true;
        }
        state.SkipWithError(("missing resource: " + engine.missingResources().front()).c_str());
        return false;
    }

    // Fires every station's next swinging hook, as a finger in its half would.
    void fireHooks() {
        int finger = 0;
        for (Player* station : field()->getPlayers()) {
            const bool swinging =
                std::any_of(station->getHooks().begin(), station->getHooks().end(),
                            [](const Hook* hook) { return hook->getHookState() == HOOK_SWING; });
            if (swinging) {
                const engine::Rect& area = station->getTouchRect();
                const engine::Vec2 point(area.getMidX(), area.getMidY());
                engine.touchDown(finger, point.x, point.y);
                engine.touchUp(finger, point.x, point.y);
            }
            ++finger;
        }
    }

    // Sets off an explosion once every kExplosionEvery calls.
    void keepExplosionsGoing() {
        if (++framesSinceExplosion >= kExplosionEvery) {
            framesSinceExplosion = 0;
            field()->addABomb(false, kExplosionX, kExplosionY);
        }
    }

    // Starts the level again once it is empty, over or has run its time.
    void keepLevelGoing() {
        ++framesInRun;
        if (framesInRun < kFramesPerRun && !field()->getGoods().empty() && !scene->isGameOver()) {
            return;
        }
        // The results panel goes first, as its restart button takes it away.
        const engine::Vector<engine::Node*> children = scene->getChildren();
        for (engine::Node* child : children) {
            if (dynamic_cast<GameoverLayer*>(child) != nullptr) {
                child->removeFromParent();
            }
        }
        scene->restartGame();
        waitForRun();
    }

    testsupport::HeadlessEngine engine;
    GameScene* scene = nullptr;

private:
    void waitForRun() {
        for (int i = 0; i < kStartFrameLimit && !field()->isLevelRunning(); ++i) {
            engine.stepFrames(1);
        }
        framesInRun = 0;
    }

    int framesInRun = 0;
    int framesSinceExplosion = 0;
};

void BM_PlayFieldUpdate(benchmark::State& state) {
    PlayFieldFixture fixture(state);
    engine::Director* director = engine::Director::getInstance();
    std::vector<double> frames;
    for (auto _ : state) {
        fixture.fireHooks();
        fixture.keepExplosionsGoing();
        GameMainLayer* field = fixture.field();
        const Clock::time_point start = Clock::now();
        for (Player* station : field->getPlayers()) {
            for (Hook* hook : station->getHooks()) {
                hook->doUpdate(kDt);
            }
        }
        field->gameLogic(kDt);
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        state.SetIterationTime(elapsed.count());
        frames.push_back(elapsed.count());
        // The rest of the frame, untimed: explosions and pop-ups play out, the pool drains.
        director->getActionManager()->update(kDt);
        engine::AutoreleasePool::getInstance()->drain();
        fixture.keepLevelGoing();
    }
    if (fixture.complete(state)) {
        bench::reportFrames(state, frames);
    }
}
// A fixed number of frames: the level's rebuilds, untimed, would otherwise dominate the run.
constexpr int kTimedFrames = 6000;

BENCHMARK(BM_PlayFieldUpdate)
    ->Args({3, 5})
    ->Args({1, 22})
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_PlayFieldFrame(benchmark::State& state) {
    PlayFieldFixture fixture(state);
    const bench::OffscreenDrawing drawing(state);
    if (!drawing.ready()) {
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    std::vector<double> frames;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        fixture.fireHooks();
        fixture.keepExplosionsGoing();
        director->mainLoop(kDt);
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        state.SetIterationTime(elapsed.count());
        frames.push_back(elapsed.count());
        fixture.keepLevelGoing();
    }
    if (fixture.complete(state)) {
        bench::reportFrames(state, frames);
    }
}
BENCHMARK(BM_PlayFieldFrame)
    ->Args({3, 5})
    ->Args({1, 22})
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_FrameCopy(benchmark::State& state) {
    const engine::Size design = engine::View::DEFAULT_DESIGN_SIZE;
    const auto pixels = static_cast<std::size_t>(design.width * design.height);
    std::vector<uint32_t> from(pixels, 0xFF102030u);
    std::vector<uint32_t> to(pixels);
    std::vector<double> frames;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::copy(from.begin(), from.end(), to.begin());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        state.SetIterationTime(elapsed.count());
        frames.push_back(elapsed.count());
    }
    bench::reportFrames(state, frames);
}
BENCHMARK(BM_FrameCopy)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

struct FrameAllocations {
    double all = 0;
    double throughNew = 0;
};

// Allocations per frame over `frames` frames, each drawn; `fire` fires the hooks before each.
FrameAllocations allocationsPerFrame(PlayFieldFixture& fixture, int frames, bool fire) {
    engine::Director* director = engine::Director::getInstance();
    std::uint64_t all = 0;
    std::uint64_t throughNew = 0;
    for (int i = 0; i < frames; ++i) {
        if (fire) {
            fixture.fireHooks();
            fixture.keepExplosionsGoing();
        }
        const bench::AllocationScope scope;
        director->mainLoop(kDt);
        all += scope.count();
        throughNew += scope.newCount();
        fixture.keepLevelGoing();
    }
    return {static_cast<double>(all) / frames, static_cast<double>(throughNew) / frames};
}

void BM_PlayFieldAllocations(benchmark::State& state) {
    PlayFieldFixture fixture(state);
    const bench::OffscreenDrawing drawing(state);
    if (!drawing.ready()) {
        return;
    }
    FrameAllocations steady;
    FrameAllocations busy;
    for (auto _ : state) {
        allocationsPerFrame(fixture, kSettleFrames, false);
        steady = allocationsPerFrame(fixture, kCountedFrames, false);
        busy = allocationsPerFrame(fixture, kCountedFrames, true);
    }
    if (fixture.complete(state)) {
        state.counters["steady_allocs"] = steady.all;
        state.counters["steady_new_allocs"] = steady.throughNew;
        state.counters["fired_allocs"] = busy.all;
        state.counters["fired_new_allocs"] = busy.throughNew;
    }
}
BENCHMARK(BM_PlayFieldAllocations)->Args({3, 5})->Args({1, 22})->Iterations(1);

} // namespace
