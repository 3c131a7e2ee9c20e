// The software compositor against pixman on a 1136 x 640 target, case by case, each draw's time
// beside the pixels it covers (`pixels`; the table divides one by the other):
//   BM_FrameCopy: one whole opaque frame copied (the memory floor every other figure is read by);
//   BM_*/own: engine::Compositor on straight-alpha pictures;
//   BM_*/pixman: pixman_image_composite32 on the same pictures premultiplied (pixman's format),
//     OVER (or ADD), nearest filter unless the name says bilinear, over the destination box.
// The cases: an upright blended copy of a 256 x 256 picture, the same scaled by 1.5, turned by
// 30 degrees, a rope (16 x 600 turned by 45 degrees, the box mostly empty) and a
// half-transparent full-window fill.
#include <benchmark/benchmark.h>

#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/backend/software/Compositor.h"

namespace {

using engine::CompositeMode;
using engine::Compositor;
using engine::CompositorVertex;
using engine::PixelBuffer;

constexpr int WIDTH = 1136;
constexpr int HEIGHT = 640;
constexpr int PICTURE = 256;

struct Fixture {
    std::vector<uint32_t> target = std::vector<uint32_t>(WIDTH * HEIGHT, 0xFF336699u);
    std::vector<uint32_t> frame = std::vector<uint32_t>(WIDTH * HEIGHT, 0xFF102030u);
    std::vector<uint32_t> straight = std::vector<uint32_t>(PICTURE * PICTURE);
    std::vector<uint32_t> premultiplied = std::vector<uint32_t>(PICTURE * PICTURE);
    pixman_image_t* dst = nullptr;
    pixman_image_t* src = nullptr;

    Fixture() {
        for (int y = 0; y < PICTURE; ++y) {
            for (int x = 0; x < PICTURE; ++x) {
                // Opaque in the middle, fading out towards the rim, as sprites are.
                const double r = std::hypot(x - PICTURE / 2.0, y - PICTURE / 2.0) / (PICTURE / 2.0);
                const uint32_t a = r < 0.7 ? 255u
                                   : r > 1 ? 0u
                                           : static_cast<uint32_t>((1 - r) / 0.3 * 255);
                const uint32_t red = static_cast<uint32_t>(x), green = static_cast<uint32_t>(y),
                               blue = 128;
                straight[static_cast<size_t>(y * PICTURE + x)] =
                    a << 24 | red << 16 | green << 8 | blue;
                premultiplied[static_cast<size_t>(y * PICTURE + x)] =
                    a << 24 | (red * a / 255) << 16 | (green * a / 255) << 8 | (blue * a / 255);
            }
        }
        dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, WIDTH, HEIGHT, target.data(), WIDTH * 4);
        src = pixman_image_create_bits(PIXMAN_a8r8g8b8, PICTURE, PICTURE, premultiplied.data(),
                                       PICTURE * 4);
    }
    ~Fixture() {
        pixman_image_unref(src);
        pixman_image_unref(dst);
    }
    PixelBuffer view() { return {target.data(), WIDTH, HEIGHT, WIDTH}; }
    PixelBuffer picture() { return {straight.data(), PICTURE, PICTURE, PICTURE}; }
};

// A picture-sized region's corners, centred on the target, scaled and turned clockwise.
std::vector<CompositorVertex> placed(float w, float h, float scale, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float unit[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<CompositorVertex> out;
    for (const auto& c : unit) {
        const float lx = (c[0] - 0.5f) * w * scale;
        const float ly = (c[1] - 0.5f) * h * scale;
        out.push_back({WIDTH / 2.0f + lx * std::cos(a) - ly * std::sin(a),
                       HEIGHT / 2.0f + lx * std::sin(a) + ly * std::cos(a), c[0] * w, c[1] * h});
    }
    return out;
}

double drawnPixels(float w, float h, float scale) {
    return static_cast<double>(w * scale) * (h * scale);
}

void report(benchmark::State& state, double pixels) {
    state.counters["pixels"] = pixels;
}

void BM_FrameCopy(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        std::copy(f.frame.begin(), f.frame.end(), f.target.begin());
        benchmark::DoNotOptimize(f.target.data());
    }
    report(state, WIDTH * HEIGHT);
}

// Own: the picture (w x h texels from its corner) scaled and turned.
void ownDraw(benchmark::State& state, float w, float h, float scale, float degrees) {
    Fixture f;
    Compositor compositor;
    compositor.setTarget(f.view());
    const PixelBuffer picture = f.picture();
    const std::vector<CompositorVertex> corners = placed(w, h, scale, degrees);
    for (auto _ : state) {
        compositor.drawPolygon(&picture, corners.data(), 4, 0xFFFFFFFFu, CompositeMode::BLEND);
        benchmark::DoNotOptimize(f.target.data());
    }
    report(state, drawnPixels(w, h, scale));
}

// Pixman: the same, as an inverse transform over the destination box.
void pixmanDraw(benchmark::State& state, float w, float h, float scale, float degrees,
                pixman_filter_t filter) {
    Fixture f;
    const std::vector<CompositorVertex> corners = placed(w, h, scale, degrees);
    float minX = WIDTH, minY = HEIGHT, maxX = 0, maxY = 0;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
    const int x1 = static_cast<int>(std::ceil(maxX)), y1 = static_cast<int>(std::ceil(maxY));
    // Destination pixel (relative to the box) to texel: undo the turn and the scale.
    const double a = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(a) / scale, s = std::sin(a) / scale;
    const double ox = x0 - WIDTH / 2.0, oy = y0 - HEIGHT / 2.0;
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    auto fixed = [](double v) { return pixman_double_to_fixed(v); };
    t.matrix[0][0] = fixed(c), t.matrix[0][1] = fixed(s);
    t.matrix[0][2] = fixed(c * ox + s * oy + w / 2.0);
    t.matrix[1][0] = fixed(-s), t.matrix[1][1] = fixed(c);
    t.matrix[1][2] = fixed(-s * ox + c * oy + h / 2.0);
    pixman_image_t* src =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, static_cast<int>(w), static_cast<int>(h),
                                 f.premultiplied.data(), PICTURE * 4);
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, filter, nullptr, 0);
    pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, f.dst, 0, 0, 0, 0, x0, y0, x1 - x0,
                                 y1 - y0);
        benchmark::DoNotOptimize(f.target.data());
    }
    pixman_image_unref(src);
    report(state, drawnPixels(w, h, scale));
}

void BM_UprightBlend_own(benchmark::State& s) {
    ownDraw(s, PICTURE, PICTURE, 1, 0);
}
void BM_UprightBlend_pixman(benchmark::State& s) {
    pixmanDraw(s, PICTURE, PICTURE, 1, 0, PIXMAN_FILTER_NEAREST);
}
void BM_Scaled15_own(benchmark::State& s) {
    ownDraw(s, PICTURE, PICTURE, 1.5f, 0);
}
void BM_Scaled15_pixman(benchmark::State& s) {
    pixmanDraw(s, PICTURE, PICTURE, 1.5f, 0, PIXMAN_FILTER_NEAREST);
}
void BM_Turned30_own(benchmark::State& s) {
    ownDraw(s, PICTURE, PICTURE, 1, 30);
}
void BM_Turned30_pixman(benchmark::State& s) {
    pixmanDraw(s, PICTURE, PICTURE, 1, 30, PIXMAN_FILTER_NEAREST);
}
void BM_Turned30_pixman_bilinear(benchmark::State& s) {
    pixmanDraw(s, PICTURE, PICTURE, 1, 30, PIXMAN_FILTER_BILINEAR);
}
void BM_Rope45_own(benchmark::State& s) {
    ownDraw(s, 16, 240, 2.5f, 45);
}
void BM_Rope45_pixman(benchmark::State& s) {
    pixmanDraw(s, 16, 240, 2.5f, 45, PIXMAN_FILTER_NEAREST);
}

void BM_HalfFill_own(benchmark::State& state) {
    Fixture f;
    Compositor compositor;
    compositor.setTarget(f.view());
    for (auto _ : state) {
        compositor.fillRect(0, 0, WIDTH, HEIGHT, 0x80000000u, CompositeMode::BLEND);
        benchmark::DoNotOptimize(f.target.data());
    }
    report(state, WIDTH * HEIGHT);
}

void BM_HalfFill_pixman(benchmark::State& state) {
    Fixture f;
    const pixman_color_t half{0, 0, 0, 0x8080};
    pixman_image_t* solid = pixman_image_create_solid_fill(&half);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, solid, nullptr, f.dst, 0, 0, 0, 0, 0, 0, WIDTH,
                                 HEIGHT);
        benchmark::DoNotOptimize(f.target.data());
    }
    pixman_image_unref(solid);
    report(state, WIDTH * HEIGHT);
}

BENCHMARK(BM_FrameCopy);
BENCHMARK(BM_UprightBlend_own);
BENCHMARK(BM_UprightBlend_pixman);
BENCHMARK(BM_Scaled15_own);
BENCHMARK(BM_Scaled15_pixman);
BENCHMARK(BM_Turned30_own);
BENCHMARK(BM_Turned30_pixman);
BENCHMARK(BM_Turned30_pixman_bilinear);
BENCHMARK(BM_Rope45_own);
BENCHMARK(BM_Rope45_pixman);
BENCHMARK(BM_HalfFill_own);
BENCHMARK(BM_HalfFill_pixman);

} // namespace
