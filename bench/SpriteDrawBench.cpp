// Cost of drawing 2,000 rotated, scaled, tinted sprites from one sheet offscreen at
// 1136 x 640: the engine's frame (visit + draw through the renderer) against a hand-written
// loop that computes the same vertices and makes the same SDL_RenderGeometry call. BM_Ratio
// interleaves the two in one run and reports both times and engine / hand-written. Offscreen
// the engine draws with its own compositor, so the ratio compares the whole of the engine's
// path (its submission and its rasteriser) with SDL's software rasteriser.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/backend/Texture2D.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "support/HeadlessEngine.h"
#include "support/TestFiles.h"

namespace {

using namespace engine;

constexpr int SPRITES = 2000;
constexpr int WIDTH = 1136;
constexpr int HEIGHT = 640;
constexpr int FRAMES_IN_SHEET = 4;
constexpr float FRAME_SIZE = 32.0f;
// Fixed, so that each run, and each call of placements(), draws the same scene.
constexpr unsigned int SEED = 2024;

// Wraps the index round the sheet's frames, so sprite 5 uses f1.png. The sheet is written with
// indices 0 to 3 and looked up with 0 to 1999, both through here, which keeps the names in step.
std::string frameName(int index) {
    std::string name = "f";
    name += std::to_string(index % FRAMES_IN_SHEET);
    name += ".png";
    return name;
}

struct Placement {
    std::string frame;
    Vec2 position;
    float rotation;
    float scale;
    Color3B tint;
};

// Starts a new generator from SEED on each call, so the two calls in Fixture return the same list:
// one becomes the scene's sprites, the other the hand-written loop's input. A generator shared
// between calls would give the two sides different work.
std::vector<Placement> placements() {
    std::minstd_rand random(SEED);
    std::uniform_real_distribution<float> x(0, WIDTH);
    std::uniform_real_distribution<float> y(0, HEIGHT);
    std::uniform_real_distribution<float> turn(0, 360);
    // Frames of 32 points come out between 16 and 48 points wide.
    std::uniform_real_distribution<float> scale(0.5f, 1.5f);
    std::uniform_int_distribution<int> channel(64, 255);
    std::vector<Placement> result;
    for (int i = 0; i < SPRITES; ++i) {
        result.push_back(
            {frameName(i), Vec2(x(random), y(random)), turn(random), scale(random),
             Color3B(static_cast<uint8_t>(channel(random)), static_cast<uint8_t>(channel(random)),
                     static_cast<uint8_t>(channel(random)))});
    }
    return result;
}

// Holds one set of sprites in two forms, a scene for engineFrame() and a flat list for
// handWrittenFrame(), both drawn into the same offscreen renderer. What can be looked up or
// allocated beforehand is done in the constructor, outside the timed loops.
class Fixture {
public:
    Fixture() {
        std::vector<testsupport::TestFiles::SheetFrame> frames;
        for (int i = 0; i < FRAMES_IN_SHEET; ++i) {
            // Frames sit side by side, 4 x 32 filling the sheet's width of 128. They differ in
            // green (0, 60, 120, 180), and the alpha of 200 makes the pixels blend instead of just
            // overwriting.
            frames.push_back({frameName(i),
                              Rect(FRAME_SIZE * static_cast<float>(i), 0, FRAME_SIZE, FRAME_SIZE),
                              Color4B(255, static_cast<uint8_t>(60 * i), 255, 200)});
        }
        // The sheet has to be on disk before the cache is asked to load it on the next line.
        files.writeSheet("res/bench", 128, 32, frames);
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/bench.plist");
        renderer = SdlRenderer::createOffscreen(WIDTH, HEIGHT);
        scene = Scene::create();
        for (const Placement& p : placements()) {
            Sprite* sprite = Sprite::createWithSpriteFrameName(p.frame);
            sprite->setPosition(p.position);
            sprite->setRotation(p.rotation);
            sprite->setScale(p.scale);
            sprite->setColor(p.tint);
            scene->addChild(sprite);
        }
        engine.runScene(scene);
        // All four frames come from the one sheet, so the texture of f0.png serves every sprite,
        // and the hand-written loop can draw them in a single call.
        texture = SpriteFrameCache::getInstance()->getSpriteFrameByName("f0.png")->getTexture();
        native = toSdl(texture->getNativeTexture(toNative(renderer->getNativeRenderer())));
        // The hand-written loop passes this texture straight to SDL, so its blend mode is set
        // here, once, and not in each frame.
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        for (const Placement& p : placements()) {
            const SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(p.frame);
            // Keeps the frame's rectangle beside the placement, so the timed loop needs no lookup
            // by name.
            handWritten.push_back({p, f->getRect()});
        }
        // Room for 8,000 vertices and 12,000 indices. clear() keeps the capacity, so the
        // hand-written frames don't reallocate.
        vertices.reserve(SPRITES * 4);
        indices.reserve(SPRITES * 6);
    }

    // Visits the scene directly and not through the Director's main loop, so only the drawing is
    // timed, without updates or scheduling. The identity transform leaves the sprites at their own
    // positions.
    void engineFrame() {
        renderer->beginFrame();
        scene->visit(renderer.get(), AffineTransform::IDENTITY);
        renderer->endFrame();
    }

    // What a programmer would write by hand: one clockwise-rotated, scaled, tinted quad per
    // sprite about its centre, all in one SDL_RenderGeometry call.
    void handWrittenFrame() {
        SDL_Renderer* sdl = renderer->getNativeRenderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        vertices.clear();
        indices.clear();
        const float atlasW = static_cast<float>(texture->getPixelsWide());
        const float atlasH = static_cast<float>(texture->getPixelsHigh());
        for (const auto& [p, rect] : handWritten) {
            // Negated because rotation is clockwise in degrees while y points up here. At 90
            // degrees and scale 1, c is 0 and s is -1, so the bottom left corner (-16, -16) moves
            // to (-16, 16), the top left.
            const float a = -p.rotation * std::numbers::pi_v<float> / 180.0f;
            const float c = std::cos(a) * p.scale;
            const float s = std::sin(a) * p.scale;
            // Taken from FRAME_SIZE and not from the rectangle, so it holds only while every frame
            // is a 32-point square.
            const float half = FRAME_SIZE / 2.0f;
            // Texture coordinates run from 0 to 1: f1.png at x 32 in the 128 x 32 sheet gets u
            // from 0.25 to 0.5 and v from 0 to 1.
            const float u1 = rect.origin.x / atlasW;
            const float u2 = (rect.origin.x + rect.size.width) / atlasW;
            const float v1 = rect.origin.y / atlasH;
            const float v2 = (rect.origin.y + rect.size.height) / atlasH;
            const SDL_Color tint{p.tint.r, p.tint.g, p.tint.b, 255};
            // Bottom left, bottom right, top left, top right, each as x, y, u, v. The lower
            // corners take v2 because v grows down the image while y grows up.
            const float corners[4][4] = {{-half, -half, u1, v2},
                                         {half, -half, u2, v2},
                                         {-half, half, u1, v1},
                                         {half, half, u2, v1}};
            // Indices count from the start of the whole batch: the third sprite's corners begin at
            // 8.
            const int base = static_cast<int>(vertices.size());
            for (const auto& k : corners) {
                const float wx = p.position.x + k[0] * c - k[1] * s;
                const float wy = p.position.y + k[0] * s + k[1] * c;
                // Turns the y-up position into SDL's y-down one: 640 becomes 0, the top row.
                vertices.push_back({{wx, HEIGHT - wy}, tint, {k[2], k[3]}});
            }
            // Two triangles that share the edge between corners 1 and 2.
            for (int index : {0, 1, 2, 2, 1, 3}) {
                indices.push_back(base + index);
            }
        }
        SDL_RenderGeometry(sdl, native, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        // SDL may queue draw commands. Without the flush, the rasterising could fall outside the
        // timed frame.
        SDL_RenderFlush(sdl);
    }

    SdlRenderer* getRenderer() { return renderer.get(); }

private:
    // Declared first, so it is built before the members that use the engine and destroyed after
    // them.
    testsupport::HeadlessEngine engine;
    testsupport::TestFiles files;
    std::unique_ptr<SdlRenderer> renderer;
    Scene* scene = nullptr;
    Texture2D* texture = nullptr;
    SDL_Texture* native = nullptr;
    std::vector<std::pair<Placement, Rect>> handWritten;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

void BM_EngineFrame(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        fixture.engineFrame();
    }
    state.counters["draw_calls"] = fixture.getRenderer()->getDrawCallCount();
    state.counters["triangles"] = fixture.getRenderer()->getTriangleCount();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_HandWrittenFrame(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        fixture.handWrittenFrame();
    }
}
BENCHMARK(BM_HandWrittenFrame)->Unit(benchmark::kMillisecond);

// Alternating the two frames lets a slow spell of the machine fall on both sides alike. t1 both
// ends the engine's share and starts the hand-written one, so no time between them is lost.
void BM_Ratio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Fixture fixture;
    std::chrono::duration<double, std::milli> engineTime{};
    std::chrono::duration<double, std::milli> handTime{};
    long frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        fixture.engineFrame();
        const auto t1 = Clock::now();
        fixture.handWrittenFrame();
        const auto t2 = Clock::now();
        engineTime += t1 - t0;
        handTime += t2 - t1;
        ++frames;
    }
    state.counters["engine_ms"] = engineTime.count() / static_cast<double>(frames);
    state.counters["handwritten_ms"] = handTime.count() / static_cast<double>(frames);
    // A ratio of totals, so long frames weigh more than in a mean of per-frame ratios. Totals of
    // 300 ms and 600 ms give 0.5: the engine takes half the time.
    state.counters["ratio"] = engineTime.count() / handTime.count();
}
BENCHMARK(BM_Ratio)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
