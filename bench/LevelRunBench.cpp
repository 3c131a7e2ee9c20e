// Cost of one frame of a busy level run: map 3 level 5 (24 diamonds) in the contest mode with
// two machine-5 stations (four hooks). Every free hook is fired again at once, so the hooks
// keep extending and pulling; an emptied field is restarted outside the measured time.
// "Update" is the frame's callbacks and actions (all hooks, the field's logic, the
// animations); "Frame" adds drawing the scene offscreen. Only the measured part is timed.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/Player.h"
#include "support/HeadlessEngine.h"

namespace {

constexpr unsigned int kMap = 3;
constexpr unsigned int kLevel = 5;
constexpr unsigned int kMachine = 5;
constexpr float kStartPanelSeconds = 3.1f;

class BusyLevelRun {
public:
    BusyLevelRun() {
        GameData::releaseInstance();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/comm.plist");
        GameData* data = GameData::getInstance();
        data->gameMode = GAME_MODE_DOUBLE_PK;
        data->currentMap = ZkEncryptData(kMap);
        data->currentLevel = ZkEncryptData(kLevel);
        data->equippedCar = ZkEncryptData(kMachine);
        data->showTeach = false;
        scene = GameScene::getInstance();
        engine.runScene(scene);
        engine.step(kStartPanelSeconds);
    }

    ~BusyLevelRun() {
        GameScene::releaseInstance();
        engine.shutdown();
        GameData::releaseInstance();
    }

    // Fires every free hook, and starts the level again once it is over.
    void keepBusy() {
        if (scene->isGameOver()) {
            scene->restartGame();
            engine.step(kStartPanelSeconds);
        }
        for (const Player* station : scene->getMainLayer()->getPlayers()) {
            for (const Hook* hook : station->getHooks()) {
                if (hook->getHookState() == HOOK_SWING) {
                    const engine::Rect& area = station->getTouchRect();
                    engine.tap(area.getMidX(), area.getMidY());
                }
            }
        }
    }

    testsupport::HeadlessEngine engine;
    GameScene* scene = nullptr;
};

template <class Work> double timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LevelRunUpdate(benchmark::State& state) {
    BusyLevelRun run;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    for (auto _ : state) {
        run.keepBusy();
        state.SetIterationTime(
            timed([&] { scheduler->update(testsupport::HeadlessEngine::FRAME_SECONDS); }));
    }
}
BENCHMARK(BM_LevelRunUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LevelRunFrame(benchmark::State& state) {
    BusyLevelRun run;
    for (auto _ : state) {
        run.keepBusy();
        state.SetIterationTime(timed([&] {
            run.engine.stepFrames(1);
            benchmark::DoNotOptimize(run.engine.render());
        }));
    }
}
BENCHMARK(BM_LevelRunFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
