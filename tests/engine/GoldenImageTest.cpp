// Renders one composed scene offscreen and compares it, pixel by pixel, with a reference drawn
// here by a deliberately simple rasteriser (every pixel centre is tested against every shape
// and the colours are blended by the textbook formulas). Both pictures, and a difference
// picture when they disagree, are written to the test output directory.
#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/ImageIO.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"
#include "support/Picture.h"
#include "support/TestFiles.h"
#include "support/TestOutput.h"

using engine::Color3B;
using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr int WIDTH = 1136;
constexpr int HEIGHT = 640;
// A pixel matches when no channel differs by more than this; edges may differ in coverage.
constexpr int CHANNEL_TOLERANCE = 6;
// At most this share of the pixels may fail to match (the shapes' edges).
constexpr double MAX_MISMATCHED_SHARE = 0.004;

const Color4B BACKGROUND(30, 40, 50, 255);
const Color4B WASH(200, 50, 50, 128);
const Color4B BOX(50, 200, 50, 255);
const Color4B LEFT_HALF(220, 30, 30, 255);
const Color4B RIGHT_HALF(30, 30, 220, 255);
const Color4B BAR(250, 250, 0, 255);
const Color3B TINT(0, 128, 255);
const Color4B GLOW(100, 0, 0, 255);
const Color4B DECOY(255, 0, 255, 255);
constexpr int GLYPH_W = 10;
constexpr int GLYPH_H = 16;
constexpr uint8_t GLYPH_STEP = 25;

enum class Blend { ALPHA, ADD };

// One shape of the reference: where a pixel centre falls in the shape's own box, and the
// colour there.
struct Shape {
    Vec2 centre;
    Size size;
    float scale = 1.0f;
    float clockwiseDegrees = 0.0f;
    std::function<Color4B(float u, float v)> color; // u, v in 0..1, v upwards
    Blend blend = Blend::ALPHA;

    std::optional<Color4B> at(float x, float y) const {
        const float a = clockwiseDegrees * std::numbers::pi_v<float> / 180.0f;
        const float dx = x - centre.x;
        const float dy = y - centre.y;
        // Undo a clockwise turn: turn the offset anticlockwise.
        const float lx = (dx * std::cos(a) - dy * std::sin(a)) / scale;
        const float ly = (dx * std::sin(a) + dy * std::cos(a)) / scale;
        const float u = lx / size.width + 0.5f;
        const float v = ly / size.height + 0.5f;
        if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) {
            return std::nullopt;
        }
        return color(u, v);
    }
};

uint8_t mix(int src, int dst, int alpha) {
    return static_cast<uint8_t>(std::lround((src * alpha + dst * (255 - alpha)) / 255.0));
}

Color4B blendOver(const Color4B& dst, const Color4B& src, Blend blend) {
    if (blend == Blend::ADD) {
        auto add = [&](int s, int d) {
            return static_cast<uint8_t>(std::min(255L, d + std::lround(s * src.a / 255.0)));
        };
        return {add(src.r, dst.r), add(src.g, dst.g), add(src.b, dst.b), 255};
    }
    return {mix(src.r, dst.r, src.a), mix(src.g, dst.g, src.a), mix(src.b, dst.b, src.a), 255};
}

std::vector<Shape> referenceShapes() {
    std::vector<Shape> shapes;
    // The translucent wash: a colour layer at (100, 100), 400 x 200.
    shapes.push_back(
        {Vec2(300, 200), Size(400, 200), 1, 0, [](float, float) { return WASH; }, Blend::ALPHA});
    // The sheet frame, turned 30 degrees clockwise and scaled by 1.5.
    shapes.push_back(
        {Vec2(700, 300), Size(100, 60), 1.5f, 30, [](float, float) { return BOX; }, Blend::ALPHA});
    // The tinted white square, then an additive glow over it.
    shapes.push_back({Vec2(300, 450), Size(80, 80), 1, 0,
                      [](float, float) { return Color4B(TINT, 255); }, Blend::ALPHA});
    shapes.push_back(
        {Vec2(330, 450), Size(120, 120), 1, 0, [](float, float) { return GLOW; }, Blend::ADD});
    // The two-coloured picture, mirrored: its right half shows on the left.
    shapes.push_back({Vec2(900, 500), Size(100, 50), 1, 0,
                      [](float u, float) { return u < 0.5f ? RIGHT_HALF : LEFT_HALF; },
                      Blend::ALPHA});
    // The bar at 50 %, growing from the left: the left half of a 200 x 40 picture.
    shapes.push_back(
        {Vec2(550, 100), Size(100, 40), 1, 0, [](float, float) { return BAR; }, Blend::ALPHA});
    // The scroll view's 150 x 150 window onto a white page.
    shapes.push_back({Vec2(925, 155), Size(150, 150), 1, 0,
                      [](float, float) { return Color4B::WHITE; }, Blend::ALPHA});
    // The digit strip "305": glyph k is grey 25 k.
    shapes.push_back({Vec2(50 + 1.5f * GLYPH_W, 550 + GLYPH_H / 2.0f), Size(3 * GLYPH_W, GLYPH_H),
                      1, 0,
                      [](float u, float) {
                          const int digit = "305"[std::min(2, static_cast<int>(u * 3))] - '0';
                          const auto grey = static_cast<uint8_t>(GLYPH_STEP * digit);
                          return Color4B(grey, grey, grey, 255);
                      },
                      Blend::ALPHA});
    return shapes;
}

SDL_Surface* drawReference(const std::vector<Shape>& shapes) {
    SDL_Surface* surface = engine::ImageIO::create(WIDTH, HEIGHT);
    for (int py = 0; py < HEIGHT; ++py) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + py * surface->pitch);
        for (int px = 0; px < WIDTH; ++px) {
            const float x = px + 0.5f;
            const float y = HEIGHT - py - 0.5f;
            Color4B c = BACKGROUND;
            for (const Shape& s : shapes) {
                if (const auto src = s.at(x, y)) {
                    c = blendOver(c, *src, s.blend);
                }
            }
            row[px] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
        }
    }
    return surface;
}

// The share of pixels that differ by more than the tolerance; both pictures, and a difference
// picture when too many differ, are written as `name`-scene, -reference and -difference.
double mismatchedShare(const testsupport::Picture& rendered, const testsupport::Picture& reference,
                       const std::string& name) {
    const std::string out = testsupport::outputPath(name);
    EXPECT_TRUE(rendered.save(out + "-scene.png"));
    EXPECT_TRUE(reference.save(out + "-reference.png"));
    if (rendered.width() != WIDTH || rendered.height() != HEIGHT) {
        ADD_FAILURE() << name << " is " << rendered.width() << "x" << rendered.height();
        return 1.0;
    }
    SDL_Surface* diff = engine::ImageIO::create(WIDTH, HEIGHT);
    long mismatched = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(diff->pixels) + y * diff->pitch);
        for (int x = 0; x < WIDTH; ++x) {
            const int distance = testsupport::colorDistance(rendered.at(x, y), reference.at(x, y));
            if (distance > CHANNEL_TOLERANCE) {
                ++mismatched;
                row[x] = SDL_MapRGBA(diff->format, 255, 0, 255, 255);
            }
        }
    }
    const double share = static_cast<double>(mismatched) / (WIDTH * HEIGHT);
    if (share > MAX_MISMATCHED_SHARE) {
        engine::ImageIO::savePng(diff, out + "-difference.png");
    }
    SDL_FreeSurface(diff);
    return share;
}

class GoldenImageTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        using Frame = testsupport::TestFiles::SheetFrame;
        ASSERT_TRUE(files.writeSheet("res/golden", 128, 128,
                                     {Frame{"box.png", Rect(10, 10, 100, 60), BOX}}));
        ASSERT_TRUE(files.writeSolidImage("imgs/white.png", 80, 80, Color4B::WHITE));
        ASSERT_TRUE(files.writeSolidImage("imgs/glow.png", 120, 120, GLOW));
        ASSERT_TRUE(files.writeImage("imgs/halves.png", 100, 50,
                                     [](int x, int) { return x < 50 ? LEFT_HALF : RIGHT_HALF; }));
        ASSERT_TRUE(files.writeSolidImage("imgs/bar.png", 200, 40, BAR));
        ASSERT_TRUE(files.writeImage("nums/grey.png", 10 * GLYPH_W, GLYPH_H, [](int x, int) {
            const auto grey = static_cast<uint8_t>(GLYPH_STEP * (x / GLYPH_W));
            return Color4B(grey, grey, grey, 255);
        }));
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/golden.plist");
    }

    engine::Scene* composeScene() {
        auto* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(BACKGROUND));

        auto* wash = engine::LayerColor::create(WASH, 400, 200);
        wash->setPosition(100, 100);
        scene->addChild(wash);

        auto* box = engine::Sprite::createWithSpriteFrameName("box.png");
        box->setPosition(700, 300);
        box->setRotation(30);
        box->setScale(1.5f);
        scene->addChild(box);

        auto* tinted = engine::Sprite::create("imgs/white.png");
        tinted->setColor(TINT);
        tinted->setPosition(300, 450);
        scene->addChild(tinted);
        auto* glow = engine::Sprite::create("imgs/glow.png");
        glow->setBlendFunc(engine::BlendFunc::ADDITIVE);
        glow->setPosition(330, 450);
        scene->addChild(glow);

        auto* mirrored = engine::Sprite::create("imgs/halves.png");
        mirrored->setFlippedX(true);
        mirrored->setPosition(900, 500);
        scene->addChild(mirrored);

        auto* bar = engine::ProgressTimer::create(engine::Sprite::create("imgs/bar.png"));
        bar->setType(engine::ProgressTimer::Type::BAR);
        bar->setMidpoint(Vec2(0, 0));
        bar->setBarChangeRate(Vec2(1, 0));
        bar->setPercentage(50);
        bar->setPosition(600, 100);
        scene->addChild(bar);

        auto* page = engine::LayerColor::create(Color4B::WHITE, 1000, 1000);
        auto* view = engine::ScrollView::create(Size(150, 150), page);
        view->setContentOffset(Vec2(-300, -300));
        view->setPosition(850, 80);
        scene->addChild(view);

        auto* digits = engine::Label::createWithDigitStrip("nums/grey.png");
        digits->setString("305");
        digits->setAnchorPoint(Vec2::ZERO);
        digits->setPosition(50, 550);
        scene->addChild(digits);
        return scene;
    }

    testsupport::TestFiles files;
};

} // namespace

TEST_F(GoldenImageTest, ComposedSceneMatchesTheReferenceRasterisation) {
    engine.runScene(composeScene());
    testsupport::Picture rendered(engine.render());
    testsupport::Picture reference(drawReference(referenceShapes()));
    EXPECT_LE(mismatchedShare(rendered, reference, "golden"), MAX_MISMATCHED_SHARE);
    EXPECT_EQ(engine.missingResourceCount(), 0);

    // Interior probes must match closely wherever the shapes are.
    const std::vector<Vec2> probes = {{50, 50},    {300, 200}, {700, 300}, {290, 450}, {360, 450},
                                      {870, 500},  {930, 500}, {520, 100}, {620, 100}, {925, 155},
                                      {1050, 155}, {55, 558},  {65, 558},  {75, 558}};
    for (const Vec2& p : probes) {
        const int px = static_cast<int>(p.x);
        const int py = HEIGHT - 1 - static_cast<int>(p.y);
        EXPECT_LE(testsupport::colorDistance(rendered.at(px, py), reference.at(px, py)),
                  CHANNEL_TOLERANCE)
            << "at " << p.x << "," << p.y;
    }
}

// Large turned pictures from the far end of a wide sheet, one reaching past the output's
// edges: each triangle must still take its texels from its own frame.
TEST_F(GoldenImageTest, LargeTurnedSheetPicturesMatchTheReferenceRasterisation) {
    struct Placed {
        const char* name;
        Rect frame;
        Vec2 centre;
        float scale;
        float clockwiseDegrees;
    };
    const std::vector<Placed> pictures = {
        {"burst.png", Rect(1400, 20, 600, 600), Vec2(300, 400), 1.0f, 30},
        {"spark.png", Rect(3700, 100, 300, 300), Vec2(870, 320), 1.3f, 20},
    };
    using Frame = testsupport::TestFiles::SheetFrame;
    std::vector<Frame> frames;
    for (const Placed& p : pictures) {
        const float half = p.frame.size.width / 2;
        const float y = p.frame.getMinY();
        const float h = p.frame.size.height;
        frames.push_back(
            {std::string("left-") + p.name, Rect(p.frame.getMinX(), y, half, h), LEFT_HALF});
        frames.push_back(
            {std::string("right-") + p.name, Rect(p.frame.getMidX(), y, half, h), RIGHT_HALF});
        frames.push_back({p.name, p.frame, BOX});
    }
    // Everything else on the sheet shows as a colour no frame has.
    frames.push_back({"decoy.png", Rect(0, 0, 4096, 640), DECOY});
    ASSERT_TRUE(files.writeSheet("res/wide", 4096, 640, frames));
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/wide.plist");

    auto* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(BACKGROUND));
    std::vector<Shape> shapes;
    for (const Placed& p : pictures) {
        auto* sprite = engine::Sprite::createWithSpriteFrameName(p.name);
        ASSERT_NE(sprite, nullptr) << p.name;
        sprite->setPosition(p.centre);
        sprite->setScale(p.scale);
        sprite->setRotation(p.clockwiseDegrees);
        scene->addChild(sprite);
        shapes.push_back({p.centre, p.frame.size, p.scale, p.clockwiseDegrees,
                          [](float u, float) { return u < 0.5f ? LEFT_HALF : RIGHT_HALF; },
                          Blend::ALPHA});
    }
    engine.runScene(scene);
    EXPECT_LE(mismatchedShare(testsupport::Picture(engine.render()),
                              testsupport::Picture(drawReference(shapes)), "large-turned"),
              MAX_MISMATCHED_SHARE);
}
