// The program in a window on a display whose OpenGL is a software implementation (Xvfb, where
// Mesa draws with llvmpipe), drawing the way it picks for itself (--renderer auto):
//   BM_WindowOnSoftwareOpenGl: map 3 level 5 in the contest mode with two machine 5 stations;
//     cpu_ms_per_frame is the processor time of a frame (the difference between a long and a
//     short run, so that start-up cancels out) and peak_rss_mb the long run's peak resident
//     memory. Skipped when Xvfb is not installed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/ProgramRun.h"

extern char** environ;

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr int kShortFrames = 60;
constexpr int kLongFrames = 660;
constexpr double kMilliseconds = 1e3;
constexpr auto kDisplayWait = std::chrono::seconds(10);
constexpr auto kPoll = std::chrono::milliseconds(20);

// An X server of its own for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        for (int number = 90 + static_cast<int>(getpid() % 50); number < 200 && _pid == 0;
             ++number) {
            if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
                continue;
            }
            _name = ":" + std::to_string(number);
            std::vector<std::string> words = {kXvfb,         _name,       "-screen", "0",
                                              "1280x800x24", "-nolisten", "tcp"};
            std::vector<char*> argv;
            for (std::string& word : words) {
                argv.push_back(word.data());
            }
            argv.push_back(nullptr);
            if (posix_spawn(&_pid, kXvfb, nullptr, nullptr, argv.data(), environ) != 0) {
                _pid = 0;
                return;
            }
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            const auto until = std::chrono::steady_clock::now() + kDisplayWait;
            while (!std::filesystem::exists(socket) && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(kPoll);
            }
            _ready = std::filesystem::exists(socket);
        }
    }
    ~VirtualDisplay() {
        if (_pid != 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return _ready; }
    const std::string& name() const { return _name; }

private:
    pid_t _pid = 0;
    bool _ready = false;
    std::string _name;
};

bench::ProgramRun runLevel(const VirtualDisplay& display, int frames) {
    return bench::runProgram({"--windowed", "--renderer", "auto", "--frames",
                              std::to_string(frames), "--level", "3:5", "--mode", "contest",
                              "--machine", "5"},
                             {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"});
}

void BM_WindowOnSoftwareOpenGl(benchmark::State& state) {
    if (!std::filesystem::exists(kXvfb)) {
        state.SkipWithError("Xvfb is not installed");
        return;
    }
    const VirtualDisplay display;
    if (!display.ready()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    double perFrame = 0;
    double peak = 0;
    for (auto _ : state) {
        const bench::ProgramRun shortRun = runLevel(display, kShortFrames);
        const bench::ProgramRun longRun = runLevel(display, kLongFrames);
        if (!shortRun.ok || !longRun.ok) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(longRun.seconds);
        perFrame = (longRun.cpuSeconds - shortRun.cpuSeconds) / (kLongFrames - kShortFrames);
        peak = longRun.peakMegabytes;
    }
    state.counters["cpu_ms_per_frame"] = perFrame * kMilliseconds;
    state.counters["peak_rss_mb"] = peak;
}
BENCHMARK(BM_WindowOnSoftwareOpenGl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
