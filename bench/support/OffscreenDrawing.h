// OffscreenDrawing: while it lives, the Director draws every frame offscreen at the design
// size, as the headless program does.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

namespace engine {
class SdlRenderer;
}

namespace bench {

class OffscreenDrawing {
public:
    // Marks the run as failed when no renderer can be made.
    explicit OffscreenDrawing(benchmark::State& state);
    ~OffscreenDrawing();
    OffscreenDrawing(const OffscreenDrawing&) = delete;
    OffscreenDrawing& operator=(const OffscreenDrawing&) = delete;

    bool ready() const { return _renderer != nullptr; }

private:
    std::unique_ptr<engine::SdlRenderer> _renderer;
};

// Reports the median and 99th percentile of single frames' times (seconds) as median_us and
// p99_us.
void reportFrames(benchmark::State& state, std::vector<double>& seconds);

} // namespace bench
