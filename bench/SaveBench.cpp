// Cost of the saved state on a real disk (the settings file lives in a folder beside where the
// benchmark runs, the build tree, not in a memory file system), each with the flushes and fsyncs
// the game's saving order makes, left as they are:
//   BM_SavePoint: one save point (GameData::saveData) after play changed the money;
//   BM_FirstRun: the first run's writes, from an empty settings folder until the state is
//     saved and marked (GameData's first getInstance);
//   BM_ReadData: a returning player's start: the settings file read and the state decoded;
//   BM_Fsync: one fsync of a small new file in the same folder, the disk's own wait, to read
//     the others by (each reports its fsyncs per iteration).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/platform/UserDefault.h"
#include "game/data/GameData.h"
#include "support/SyncCounter.h"

namespace {

using Clock = std::chrono::steady_clock;

// A settings folder on the disk the program itself saves to, emptied before and after.
class DiskFolder {
public:
    DiskFolder() : _path(std::filesystem::current_path() / "save-bench") { clear(); }
    ~DiskFolder() { clear(); }
    DiskFolder(const DiskFolder&) = delete;
    DiskFolder& operator=(const DiskFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    void clear() const {
        engine::UserDefault::destroyInstance();
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
        engine::UserDefault::setFilePath((_path / "settings.xml").string());
    }

private:
    std::filesystem::path _path;
};

void reportSyncs(benchmark::State& state, std::uint64_t before) {
    state.counters["fsyncs"] = benchmark::Counter(static_cast<double>(bench::syncCount() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_SavePoint(benchmark::State& state) {
    DiskFolder folder;
    GameData::releaseInstance();
    GameData* data = GameData::getInstance();
    int change = 1;
    const std::uint64_t syncsBefore = bench::syncCount();
    for (auto _ : state) {
        change = -change;
        data->addMoney(change);
        const Clock::time_point start = Clock::now();
        data->saveData();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    reportSyncs(state, syncsBefore);
    GameData::releaseInstance();
}
BENCHMARK(BM_SavePoint)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_FirstRun(benchmark::State& state) {
    DiskFolder folder;
    std::uint64_t syncs = 0;
    for (auto _ : state) {
        folder.clear();
        GameData::releaseInstance();
        const std::uint64_t before = bench::syncCount();
        const Clock::time_point start = Clock::now();
        GameData::getInstance();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        syncs += bench::syncCount() - before;
    }
    state.counters["fsyncs"] =
        benchmark::Counter(static_cast<double>(syncs), benchmark::Counter::kAvgIterations);
    GameData::releaseInstance();
}
BENCHMARK(BM_FirstRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ReadData(benchmark::State& state) {
    DiskFolder folder;
    GameData::releaseInstance();
    GameData::getInstance();
    GameData::releaseInstance();
    const std::string file = engine::UserDefault::getFilePath();
    for (auto _ : state) {
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setFilePath(file);
        const Clock::time_point start = Clock::now();
        GameData::getInstance();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        GameData::releaseInstance();
    }
}
BENCHMARK(BM_ReadData)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_Fsync(benchmark::State& state) {
    DiskFolder folder;
    const std::string file = (folder.path() / "sync-probe").string();
    const std::string bytes(4096, 'x');
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) < 0) {
            state.SkipWithError("cannot write the probe file");
            return;
        }
        const Clock::time_point start = Clock::now();
        ::fsync(fd);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ::close(fd);
    }
}
BENCHMARK(BM_Fsync)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
