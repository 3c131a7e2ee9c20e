#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <vector>

#include "engine/backend/ImageIO.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/backend/Texture2D.h"
#include "engine/scene/CustomCommand.h"
#include "support/EngineTest.h"
#include "support/Picture.h"

using engine::BlendFunc;
using engine::Color4B;
using engine::PixelRect;
using engine::Rect;
using engine::SdlRenderer;
using engine::TexturedVertex;
using engine::Vec2;
using testsupport::Picture;

namespace {

constexpr int DESIGN_W = 1136;
constexpr int DESIGN_H = 640;
const Color4B CLEAR{10, 20, 30, 255};

void fillRect(engine::Renderer& r, const Rect& box, const Color4B& color,
              BlendFunc blend = BlendFunc::ALPHA_NON_PREMULTIPLIED,
              engine::Texture2D* texture = nullptr) {
    const TexturedVertex quad[] = {
        {Vec2(box.getMinX(), box.getMinY()), color, Vec2(0, 1)},
        {Vec2(box.getMaxX(), box.getMinY()), color, Vec2(1, 1)},
        {Vec2(box.getMinX(), box.getMaxY()), color, Vec2(0, 0)},
        {Vec2(box.getMaxX(), box.getMaxY()), color, Vec2(1, 0)},
    };
    r.drawQuad(texture, quad, blend);
}

std::unique_ptr<SdlRenderer> offscreen(int w = DESIGN_W, int h = DESIGN_H) {
    auto renderer = SdlRenderer::createOffscreen(w, h);
    if (renderer) {
        renderer->setClearColor(CLEAR);
    }
    return renderer;
}

engine::Texture2D* solidTexture(int w, int h, const Color4B& c) {
    SDL_Surface* s = engine::ImageIO::create(w, h);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    return engine::Texture2D::createWithSurface(s);
}

class SdlRendererTest : public testsupport::EngineTest {};

} // namespace

TEST_F(SdlRendererTest, FillsDesignRectangleAndLeavesTheRestClear) {
    auto r = offscreen();
    ASSERT_TRUE(r);
    r->beginFrame();
    fillRect(*r, Rect(100, 50, 200, 100), Color4B(200, 0, 0, 255));
    r->endFrame();
    Picture p(r.get());
    EXPECT_EQ(p.atPoint(150, 100), Color4B(200, 0, 0, 255));
    EXPECT_EQ(p.atPoint(299, 149), Color4B(200, 0, 0, 255));
    EXPECT_EQ(p.atPoint(99, 100), CLEAR);
    EXPECT_EQ(p.atPoint(150, 151), CLEAR);
    // Design y grows upwards: the rectangle is near the bottom of the picture.
    EXPECT_EQ(p.at(150, DESIGN_H - 60), Color4B(200, 0, 0, 255));
}

TEST_F(SdlRendererTest, StretchesDesignPointsOverTheOutputWithSeparateScales) {
    auto r = offscreen(DESIGN_W / 2, DESIGN_H * 2);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(r->getScaleY(), 2.0f);
    r->beginFrame();
    fillRect(*r, Rect(0, 0, 200, 100), Color4B(0, 200, 0, 255));
    r->endFrame();
    Picture p(r.get());
    // 200 x 100 points cover 100 x 200 pixels at the bottom left.
    EXPECT_EQ(p.at(99, p.height() - 1), Color4B(0, 200, 0, 255));
    EXPECT_EQ(p.at(0, p.height() - 200), Color4B(0, 200, 0, 255));
    EXPECT_EQ(p.at(101, p.height() - 1), CLEAR);
    EXPECT_EQ(p.at(0, p.height() - 202), CLEAR);
}

TEST_F(SdlRendererTest, ConvertsPointRectanglesToPixelsPerAxis) {
    struct Case {
        int outW, outH;
        Rect points;
        PixelRect pixels;
    };
    const std::vector<Case> cases = {
        {DESIGN_W, DESIGN_H, Rect(0, 0, DESIGN_W, DESIGN_H), {0, 0, DESIGN_W, DESIGN_H}},
        {DESIGN_W, DESIGN_H, Rect(10, 20, 30, 40), {10, DESIGN_H - 60, 30, 40}},
        {DESIGN_W * 2, DESIGN_H, Rect(10, 20, 30, 40), {20, DESIGN_H - 60, 60, 40}},
        {DESIGN_W, DESIGN_H / 2, Rect(10, 20, 30, 40), {10, (DESIGN_H - 60) / 2, 30, 20}},
        {1920, 1080, Rect(142, 80, 852, 480), {240, 135, 1440, 810}},
    };
    for (const Case& c : cases) {
        auto r = offscreen(c.outW, c.outH);
        ASSERT_TRUE(r);
        const PixelRect got = r->toPixels(c.points);
        EXPECT_EQ(got, c.pixels) << c.outW << "x" << c.outH << ": " << got.x << "," << got.y << " "
                                 << got.w << "x" << got.h;
    }
}

TEST_F(SdlRendererTest, ScissorClipsToTheRectangleUntilDisabled) {
    auto r = offscreen();
    ASSERT_TRUE(r);
    r->beginFrame();
    r->enableScissor(Rect(100, 100, 50, 50));
    EXPECT_TRUE(r->isScissorEnabled());
    fillRect(*r, Rect(0, 0, DESIGN_W, DESIGN_H), Color4B(255, 255, 0, 255));
    r->disableScissor();
    fillRect(*r, Rect(0, 0, 10, 10), Color4B(0, 0, 255, 255));
    r->endFrame();
    Picture p(r.get());
    EXPECT_EQ(p.atPoint(125, 125), Color4B(255, 255, 0, 255));
    EXPECT_EQ(p.atPoint(99, 125), CLEAR);
    EXPECT_EQ(p.atPoint(125, 151), CLEAR);
    EXPECT_EQ(p.atPoint(5, 5), Color4B(0, 0, 255, 255));
}

TEST_F(SdlRendererTest, BlendModesCombineWithWhatIsBelow) {
    struct Case {
        const char* name;
        BlendFunc blend;
        Color4B expected;
    };
    const Color4B below(0, 0, 200, 255);
    const Color4B above(200, 0, 0, 128);
    const std::vector<Case> cases = {
        {"alpha", BlendFunc::ALPHA_NON_PREMULTIPLIED, Color4B(100, 0, 100, 255)},
        {"premultiplied alias", BlendFunc::ALPHA_PREMULTIPLIED, Color4B(100, 0, 100, 255)},
        {"additive", BlendFunc::ADDITIVE, Color4B(100, 0, 200, 255)},
    };
    engine::Texture2D* white = solidTexture(4, 4, Color4B::WHITE);
    for (const Case& c : cases) {
        auto r = offscreen();
        ASSERT_TRUE(r);
        r->beginFrame();
        fillRect(*r, Rect(0, 0, 100, 100), below);
        fillRect(*r, Rect(0, 0, 100, 100), above, c.blend, white);
        r->endFrame();
        Picture p(r.get());
        {
            const Color4B got = p.atPoint(50, 50);
            EXPECT_LE(testsupport::colorDistance(got, c.expected), 2)
                << c.name << " " << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                << int(got.a);
        }
    }
}

TEST_F(SdlRendererTest, TexturesAreTintedByVertexColour) {
    auto r = offscreen();
    ASSERT_TRUE(r);
    engine::Texture2D* white = solidTexture(4, 4, Color4B::WHITE);
    r->beginFrame();
    fillRect(*r, Rect(0, 0, 100, 100), Color4B(255, 128, 0, 255),
             BlendFunc::ALPHA_NON_PREMULTIPLIED, white);
    r->endFrame();
    Picture p(r.get());
    EXPECT_LE(testsupport::colorDistance(p.atPoint(50, 50), Color4B(255, 128, 0, 255)), 1);
}

TEST_F(SdlRendererTest, BatchesRunsOfOneTextureAndBlendIntoOneCall) {
    auto r = offscreen();
    ASSERT_TRUE(r);
    engine::Texture2D* a = solidTexture(2, 2, Color4B::WHITE);
    engine::Texture2D* b = solidTexture(2, 2, Color4B::WHITE);
    struct Case {
        const char* name;
        std::vector<engine::Texture2D*> textures;
        std::vector<BlendFunc> blends;
        int calls;
    };
    const std::vector<Case> cases = {
        {"one texture",
         {a, a, a},
         {BlendFunc::ALPHA_NON_PREMULTIPLIED, BlendFunc::ALPHA_NON_PREMULTIPLIED,
          BlendFunc::ALPHA_NON_PREMULTIPLIED},
         1},
        {"alternating textures",
         {a, b, a},
         {BlendFunc::ALPHA_NON_PREMULTIPLIED, BlendFunc::ALPHA_NON_PREMULTIPLIED,
          BlendFunc::ALPHA_NON_PREMULTIPLIED},
         3},
        {"blend change",
         {a, a, a},
         {BlendFunc::ALPHA_NON_PREMULTIPLIED, BlendFunc::ADDITIVE, BlendFunc::ADDITIVE},
         2},
    };
    for (const Case& c : cases) {
        r->beginFrame();
        for (std::size_t i = 0; i < c.textures.size(); ++i) {
            fillRect(*r, Rect(10.0f * static_cast<float>(i), 0, 10, 10), Color4B::WHITE,
                     c.blends[i], c.textures[i]);
        }
        r->endFrame();
        EXPECT_EQ(r->getDrawCallCount(), c.calls) << c.name;
        EXPECT_EQ(r->getTriangleCount(), 6) << c.name;
    }
}

TEST_F(SdlRendererTest, CustomCommandsRunInDrawOrder) {
    auto r = offscreen();
    ASSERT_TRUE(r);
    engine::CustomCommand clipOn;
    clipOn.renderFunc = [](engine::Renderer* target) { target->enableScissor(Rect(0, 0, 50, 50)); };
    engine::CustomCommand clipOff;
    clipOff.renderFunc = [](engine::Renderer* target) { target->disableScissor(); };
    r->beginFrame();
    fillRect(*r, Rect(0, 0, 100, 100), Color4B(255, 0, 0, 255));
    r->addCommand(&clipOn);
    fillRect(*r, Rect(0, 0, 100, 100), Color4B(0, 255, 0, 255));
    r->addCommand(&clipOff);
    r->endFrame();
    Picture p(r.get());
    EXPECT_EQ(p.atPoint(25, 25), Color4B(0, 255, 0, 255));
    EXPECT_EQ(p.atPoint(75, 75), Color4B(255, 0, 0, 255));
}

TEST_F(SdlRendererTest, TextureStaysDrawableForARendererMadeLater) {
    engine::Texture2D* texture = solidTexture(4, 4, Color4B(0, 0, 255, 255));
    texture->retain();
    for (int round = 0; round < 2; ++round) {
        auto r = offscreen();
        ASSERT_TRUE(r);
        r->beginFrame();
        fillRect(*r, Rect(0, 0, 20, 20), Color4B::WHITE, BlendFunc::ALPHA_NON_PREMULTIPLIED,
                 texture);
        r->endFrame();
        Picture p(r.get());
        EXPECT_EQ(p.atPoint(10, 10), Color4B(0, 0, 255, 255)) << "renderer " << round;
    }
    texture->release();
}

TEST_F(SdlRendererTest, ScreenshotWritesAPngThatReadsBack) {
    auto r = offscreen();
    ASSERT_TRUE(r);
    r->beginFrame();
    fillRect(*r, Rect(0, 0, 30, 30), Color4B(1, 2, 3, 255));
    r->endFrame();
    const std::string path = std::string(RAVELSTONE_TEST_OUTPUT_DIR) + "/renderer-screenshot.png";
    ASSERT_TRUE(r->screenshot(path));
    Picture back(engine::ImageIO::load(path));
    ASSERT_TRUE(back.valid());
    EXPECT_EQ(back.width(), DESIGN_W);
    EXPECT_EQ(back.height(), DESIGN_H);
    EXPECT_EQ(back.atPoint(15, 15), Color4B(1, 2, 3, 255));
    EXPECT_EQ(back.atPoint(500, 500), CLEAR);
}
