// Start-up and memory of the real program, timed from outside as whole processes, headless:
//   BM_Help: the program printing its usage and leaving (the process's own start and exit);
//   BM_FirstMenuFrame: start, the main menu's first drawn frame, exit;
//   BM_FirstLevelFrame: start straight into map 3 level 5 (contest, machine 5), its first
//     drawn frame, exit;
//   BM_BusiestLevelMemory: ten seconds of map 3 level 5 and of map 1 level 22 in the
//     contest mode with two machine 5 stations; reports the peak resident memory.
// Each run's wall time is one repetition (the median of the repetitions is the figure);
// peak_rss_mb is the largest resident set of the run. Start-up figures are read against BM_Help.
// The settings folder is kept across runs, so every run but the first starts as a returning player
// does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ProgramRun.h"

namespace {

void timeProgram(benchmark::State& state, const std::vector<std::string>& arguments) {
    double peak = 0;
    for (auto _ : state) {
        const bench::ProgramRun run = bench::runProgram(arguments);
        if (!run.ok) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_rss_mb"] = peak;
}

void BM_Help(benchmark::State& state) {
    timeProgram(state, {"--help"});
}
BENCHMARK(BM_Help)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);

void BM_FirstMenuFrame(benchmark::State& state) {
    timeProgram(state, {"--headless", "--frames", "1", "--no-splash"});
}
BENCHMARK(BM_FirstMenuFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15);

void BM_FirstLevelFrame(benchmark::State& state) {
    timeProgram(state, {"--headless", "--frames", "1", "--level", "3:5", "--mode", "contest",
                        "--machine", "5"});
}
BENCHMARK(BM_FirstLevelFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15);

void BM_BusiestLevelMemory(benchmark::State& state) {
    const std::string level = std::to_string(state.range(0)) + ":" + std::to_string(state.range(1));
    timeProgram(state, {"--headless", "--frames", "600", "--level", level, "--mode", "contest",
                        "--machine", "5"});
}
BENCHMARK(BM_BusiestLevelMemory)
    ->Args({3, 5})
    ->Args({1, 22})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

} // namespace
