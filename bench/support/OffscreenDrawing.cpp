/*
 * Lends an offscreen renderer to the Director for an object's lifetime, and boils a run's frame
 * times down to two percentiles.
 */
#include "support/OffscreenDrawing.h"

#include <algorithm>
#include <vector>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"

namespace bench {

namespace {

constexpr double kMedian = 0.5;
constexpr double kHighPercentile = 0.99;
constexpr double kMicroseconds = 1e6;

} // namespace

OffscreenDrawing::OffscreenDrawing(benchmark::State& state) {
    const engine::Size design = engine::View::DEFAULT_DESIGN_SIZE;
    _renderer = engine::SdlRenderer::createOffscreen(static_cast<int>(design.width),
                                                     static_cast<int>(design.height));
    if (!_renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine::Director::getInstance()->setRenderer(_renderer.get());
}

// Runs before _renderer is destroyed, so the Director is never left pointing at a dead renderer.
OffscreenDrawing::~OffscreenDrawing() {
    if (_renderer) {
        engine::Director::getInstance()->setRenderer(nullptr);
    }
}

// Sorts the caller's vector in place. An empty one adds no counters, and the early return also
// keeps size() - 1 from wrapping round.
void reportFrames(benchmark::State& state, std::vector<double>& seconds) {
    if (seconds.empty()) {
        return;
    }
    std::sort(seconds.begin(), seconds.end());
    auto at = [&](double fraction) {
        // Rounds down to a measured frame, without interpolating: of 3,000 frames, the median is
        // index 1499 and the 99th percentile index 2969.
        const auto index =
            static_cast<std::size_t>(fraction * static_cast<double>(seconds.size() - 1));
        return seconds[index] * kMicroseconds;
    };
    state.counters["median_us"] = at(kMedian);
    state.counters["p99_us"] = at(kHighPercentile);
}

} // namespace bench
