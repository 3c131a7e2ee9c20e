/*
 * Draws small scenes through SdlRenderer and reads the finished picture back to check scaling,
 * clipping, blending, batching and the clearing of frames. A drawing test makes a renderer,
 * offscreen or for a hidden window, puts its draws between beginFrame and endFrame, and then wraps
 * the renderer in a Picture to probe single points. Quads are built in design points with y
 * upwards, upright or turned, and go to drawQuad or drawTriangles. Textures are painted in memory,
 * so the expected colours follow from arithmetic alone. Windowed renderers belong to the fixture,
 * which drops them before their windows.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/backend/Texture2D.h"
#include "engine/backend/sdl/ImageIO.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/scene/CustomCommand.h"
#include "support/EngineTest.h"
#include "support/Picture.h"
#include "support/TestOutput.h"

using engine::BlendFunc;
using engine::Color4B;
using engine::PixelRect;
using engine::Rect;
using engine::SdlRenderer;
using engine::TexturedVertex;
using engine::Vec2;
using testsupport::Picture;

namespace {

// An output of this size has a scale of 1 on both axes, so one design point is one pixel in every
// test that calls offscreen() without arguments.
constexpr int DESIGN_W = 1136;
constexpr int DESIGN_H = 640;
// Unlike every colour the tests draw, so a pixel that still has it was cleared and then left
// alone.
const Color4B CLEAR{10, 20, 30, 255};

// Corners go bottom left, bottom right, top left, top right, the order drawQuad expects. Texture v
// grows downwards while design y grows upwards, so the bottom corners take v = 1 and the top ones
// v = 0; swapping them would turn the picture upside down. With a null texture the box is a plain
// fill in `color`.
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

// A failed creation comes back as an empty pointer, left for the caller's ASSERT_TRUE to report
// before anything is drawn.
std::unique_ptr<SdlRenderer> offscreen(int w = DESIGN_W, int h = DESIGN_H) {
    auto renderer = SdlRenderer::createOffscreen(w, h);
    if (renderer) {
        renderer->setClearColor(CLEAR);
    }
    return renderer;
}

// The texture is handed over without a retain; a test that calls release() on it must have called
// retain() first.
engine::Texture2D* solidTexture(int w, int h, const Color4B& c) {
    SDL_Surface* s = engine::ImageIO::create(w, h);
    // SDL_MapRGBA packs the channels for the surface's own format, so no byte order is assumed
    // here. SDL_FillRect stores the alpha as given and does not blend, which is how translucent
    // textures are made.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    return engine::Texture2D::createWithSurface(engine::toNative(s));
}

// A picture drawn pixel by pixel; `color(x, y)` with y downwards from the top row.
engine::Texture2D* paintedTexture(int w, int h, const std::function<Color4B(int, int)>& color) {
    SDL_Surface* s = engine::ImageIO::create(w, h);
    for (int y = 0; y < h; ++y) {
        // The row is found by the pitch in bytes, since a surface may pad its rows beyond w * 4.
        // Reading it as Uint32 relies on ImageIO::create giving 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const Color4B c = color(x, y);
            row[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    }
    return engine::Texture2D::createWithSurface(engine::toNative(s));
}

// A width x length rectangle about `centre`, turned clockwise by `degrees`, in design points,
// corners in drawQuad's order, the whole texture over it.
std::array<TexturedVertex, 4> turnedQuad(const Vec2& centre, float width, float length,
                                         float degrees, const Color4B& color) {
    // With y upwards a positive angle turns anticlockwise, so the clockwise angle is negated. For
    // 90 degrees the cosine is about 0 and the sine -1, and the top middle (0, length / 2) lands
    // at (length / 2, 0), on the right, as a clockwise turn should put it.
    const float a = -degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // Each row holds x and y as offsets from the centre, then u and v. The offsets are turned
    // first and the centre is added afterwards, so the quad spins in place instead of around the
    // design origin.
    const float corners[4][4] = {{-width / 2, -length / 2, 0, 1},
                                 {width / 2, -length / 2, 1, 1},
                                 {-width / 2, length / 2, 0, 0},
                                 {width / 2, length / 2, 1, 0}};
    std::array<TexturedVertex, 4> quad;
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0];
        const float y = corners[i][1];
        quad[i] = {Vec2(centre.x + x * c - y * s, centre.y + x * s + y * c), color,
                   Vec2(corners[i][2], corners[i][3])};
    }
    return quad;
}

// Windows drawn through SDL (its software renderer standing for the GPU under the test's dummy
// video driver), as offscreen renderers leave drawing to the engine's compositor, or by the
// compositor into the window's framebuffer.
class SdlRendererTest : public testsupport::EngineTest {
protected:
    // A window has to outlive the renderer made for it, so the renderers go first and the windows
    // next. The base fixture is torn down last, after the final SDL call made here.
    void TearDown() override {
        renderers.clear();
        for (SDL_Window* window : windows) {
            SDL_DestroyWindow(window);
        }
        testsupport::EngineTest::TearDown();
    }
    // Returns a borrowed pointer, or null when the window or its renderer cannot be made. The
    // fixture owns both until TearDown, so a test can hold several at once and must not delete
    // them.
    SdlRenderer* windowed(SdlRenderer::WindowDrawing drawing = SdlRenderer::WindowDrawing::GPU) {
        SDL_Window* window = SDL_CreateWindow("test", 0, 0, DESIGN_W, DESIGN_H, SDL_WINDOW_HIDDEN);
        if (window == nullptr) {
            return nullptr;
        }
        // Recorded before the renderer is made, so that TearDown destroys the window even if that
        // next step fails.
        windows.push_back(window);
        // SDL's own drawing, in software as the dummy video driver has no GPU.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        renderers.push_back(SdlRenderer::createForWindow(window, false, drawing));
        // Hints hold for the whole process, so this one is taken back at once and steers just the
        // creation above.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
        if (renderers.back()) {
            renderers.back()->setClearColor(CLEAR);
        }
        return renderers.back().get();
    }

private:
    std::vector<SDL_Window*> windows;
    // An entry is null where creation failed; clearing the vector copes with that, as an empty
    // unique_ptr deletes nothing.
    std::vector<std::unique_ptr<SdlRenderer>> renderers;
};

} // namespace

TEST_F(SdlRendererTest, FillsDesignRectangleAndLeavesTheRestClear) {
    auto r = offscreen();
    ASSERT_TRUE(r);
    r->beginFrame();
    fillRect(*r, Rect(100, 50, 200, 100), Color4B(200, 0, 0, 255));
    r->endFrame();
    Picture p(r.get());
    // The box spans x 100 to 300 and y 50 to 150. (299, 149) is just inside its far corner, while
    // x = 99 and y = 151 are just outside. Row 580 counted from the top is about 60 points above
    // the bottom, which lies inside only if y is flipped.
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
    // 568 / 1136 = 0.5 and 1280 / 640 = 2: each axis takes its own factor, so the picture is
    // stretched to the output rather than fitted with its shape kept.
    EXPECT_FLOAT_EQ(r->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(r->getScaleY(), 2.0f);
    r->beginFrame();
    fillRect(*r, Rect(0, 0, 200, 100), Color4B(0, 200, 0, 255));
    r->endFrame();
    Picture p(r.get());
    // 200 x 100 points cover 100 x 200 pixels at the bottom left.
    EXPECT_EQ(p.at(99, p.height() - 1), Color4B(0, 200, 0, 255));
    // The output has 1280 rows, so the box fills rows 1080 to 1279 and columns 0 to 99. The clear
    // probes, row 1078 and column 101, stay one pixel further off than the edge itself.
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
    // Pixel rectangles count y from the top, so y comes from the box's upper edge. Rect(10, 20,
    // 30, 40) ends at 60 points: on 640 rows y is 640 - 60 = 580, on 320 rows 290. In the last
    // case 142 is an eighth of 1136, hence x = 1920 / 8 = 240, and the upper edge at 560 of 640
    // leaves an eighth of 1080 above it, 135.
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
        // The conversion depends on the output size alone and is asked for without an open frame.
        const PixelRect got = r->toPixels(c.points);
        EXPECT_EQ(got, c.pixels) << c.outW << "x" << c.outH << ": " << got.x << "," << got.y << " "
                                 << got.w << "x" << got.h;
    }
}

TEST_F(SdlRendererTest, ScissorClipsToTheRectangleUntilDisabled) {
    auto r = offscreen();
    ASSERT_TRUE(r);
    r->beginFrame();
    // The clip is given in design points like the draws, here 100 to 150 on both axes.
    r->enableScissor(Rect(100, 100, 50, 50));
    EXPECT_TRUE(r->isScissorEnabled());
    fillRect(*r, Rect(0, 0, DESIGN_W, DESIGN_H), Color4B(255, 255, 0, 255));
    r->disableScissor();
    // Lies outside the old clip, so it shows only if disableScissor takes effect for later draws.
    // The yellow fill given before it must stay clipped all the same, even if drawing is put off
    // until endFrame.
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
    // An alpha of 128 / 255 is about 0.502. Blended, red is 200 * 0.502 = 100 and blue 200 * 0.498
    // = 100; added, blue keeps its full 200. ALPHA_PREMULTIPLIED is expected to mix just like the
    // first entry: a true premultiplied formula would leave red at 200.
    const std::vector<Case> cases = {
        {"alpha", BlendFunc::ALPHA_NON_PREMULTIPLIED, Color4B(100, 0, 100, 255)},
        {"premultiplied alias", BlendFunc::ALPHA_PREMULTIPLIED, Color4B(100, 0, 100, 255)},
        {"additive", BlendFunc::ADDITIVE, Color4B(100, 0, 200, 255)},
    };
    // White multiplies the vertex colour by one, so the textured draw can be checked with the
    // plain numbers of `above`.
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
            // Two steps of slack allow for the rounding of 8-bit mixing.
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
    // 255 * 128 / 255 gives back 128, so white texels must come out in the vertex colour, with one
    // step left for rounding.
    EXPECT_LE(testsupport::colorDistance(p.atPoint(50, 50), Color4B(255, 128, 0, 255)), 1);
}

TEST_F(SdlRendererTest, ASoftwareWindowIsDrawnByTheCompositorIntoItsFramebuffer) {
    SdlRenderer* r = windowed(SdlRenderer::WindowDrawing::SOFTWARE);
    ASSERT_NE(r, nullptr);
    // Makes sure the compositor is in use; the colours alone would not tell which path drew them.
    EXPECT_TRUE(r->isCompositing());
    r->beginFrame();
    fillRect(*r, Rect(100, 100, 200, 100), Color4B(200, 50, 50, 255));
    fillRect(*r, Rect(150, 120, 100, 50), Color4B(0, 0, 250, 128));
    r->endFrame();
    const Picture picture(r);
    // The second box covers x 150 to 250 and y 120 to 170, so (120, 180) meets the first box only.
    // At (200, 140) both overlap with alpha 0.502: red 200 * 0.498 = 100, green 25, and blue 250 *
    // 0.502 + 50 * 0.498 = 150. These are compared exactly.
    EXPECT_EQ(picture.atPoint(120, 180), Color4B(200, 50, 50, 255));
    EXPECT_EQ(picture.atPoint(200, 140), Color4B(100, 25, 150, 255));
    EXPECT_EQ(picture.atPoint(50, 50), CLEAR);
}

TEST_F(SdlRendererTest, OnlyOpenGlRenderersOfSoftwareImplementationsCountAsSoftware) {
    // LLVM and Mesa each appear in software and in hardware entries, so neither word can decide
    // the answer; a new rule has to keep both groups apart.
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Google SwiftShader", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"GDI Generic", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SdlRenderer::isSoftwareOpenGl(c.name), c.software) << c.name;
    }
}

TEST_F(SdlRendererTest, BatchesRunsOfOneTextureAndBlendIntoOneCall) {
    // A window in GPU mode draws through SDL, where neighbouring quads can be merged into one
    // call.
    SdlRenderer* r = windowed();
    ASSERT_TRUE(r);
    engine::Texture2D* a = solidTexture(2, 2, Color4B::WHITE);
    // Same size and colour as `a`, so that only the identity of the texture can break a run.
    engine::Texture2D* b = solidTexture(2, 2, Color4B::WHITE);
    struct Case {
        const char* name;
        std::vector<engine::Texture2D*> textures;
        std::vector<BlendFunc> blends;
        int calls;
    };
    // A run ends when the texture or the blend changes. In a, b, a the two quads with `a` may not
    // be joined across `b`, since that would change the drawing order, so there are 3 calls. In
    // the last case one normal quad is followed by two additive ones, which makes 2.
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
        // One renderer serves all cases, so the counts below must start afresh with each frame.
        r->beginFrame();
        for (std::size_t i = 0; i < c.textures.size(); ++i) {
            // The quads lie side by side at x = 0, 10 and 20. Each is two triangles, which gives 6
            // per frame however they are batched.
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
    // addCommand takes addresses, so both commands are locals that outlast endFrame; they must
    // still exist whenever the renderer runs them.
    engine::CustomCommand clipOn;
    clipOn.renderFunc = [](engine::Renderer* target) { target->enableScissor(Rect(0, 0, 50, 50)); };
    engine::CustomCommand clipOff;
    clipOff.renderFunc = [](engine::Renderer* target) { target->disableScissor(); };
    r->beginFrame();
    // Red is queued before the clip and green after it. If clipOn ran too early, red would be cut
    // as well and (75, 75) would be clear; if it ran too late, green would cover (75, 75). Only
    // the right order gives green inside 50 x 50 and red beyond.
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
    // Keeps the texture alive across both rounds, independently of any renderer; matched by the
    // release() at the end.
    texture->retain();
    // The first renderer is destroyed when round 0 ends. Round 1 then fails if the texture still
    // leans on anything that renderer owned.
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
    // Three different channel values, so a swap of red and blue in the file would show.
    fillRect(*r, Rect(0, 0, 30, 30), Color4B(1, 2, 3, 255));
    r->endFrame();
    const std::string path = testsupport::outputPath("renderer-screenshot.png");
    ASSERT_TRUE(r->screenshot(path));
    // The file is probed in design points too: a picture written upside down would have its box at
    // the top, and (15, 15) would be clear.
    Picture back(engine::ImageIO::load(path));
    ASSERT_TRUE(back.valid());
    EXPECT_EQ(back.width(), DESIGN_W);
    EXPECT_EQ(back.height(), DESIGN_H);
    EXPECT_EQ(back.atPoint(15, 15), Color4B(1, 2, 3, 255));
    EXPECT_EQ(back.atPoint(500, 500), CLEAR);
}

TEST_F(SdlRendererTest, LongTurnedQuadsComeOutAsTheyWouldInOneGo) {
    // A rope-like picture: a soft column on each side, a colour that changes along its length.
    constexpr int ROPE_WIDTH = 8;
    engine::Texture2D* rope = paintedTexture(ROPE_WIDTH, 512, [](int x, int y) {
        // y runs from 0 to 511, so y / 2 covers 0 to 255 and fits the byte. The colour changes
        // every second row, which makes a slip along the length visible.
        const auto shade = static_cast<uint8_t>(y / 2);
        return Color4B(shade, 255 - shade, 80, x == 0 || x == ROPE_WIDTH - 1 ? 128 : 255);
    });
    // Two triangles sharing the diagonal from bottom right to top left.
    constexpr int QUAD_INDICES[] = {0, 1, 2, 2, 1, 3};
    struct Case {
        float width, length, degrees;
        Color4B tint;
        Rect scissor; // empty: none
    };
    // Widths of 8, 12 and 16 draw the 8 texels at 1, 1.5 and 2 times their size, and lengths from
    // 450 to 900 shrink or stretch the 512 rows. At 35 degrees a length of 900 is about 737 points
    // high and runs off the 640 of the output. Translucent parts matter because a pixel covered by
    // two bands would be blended twice.
    const std::vector<Case> cases = {
        {8, 500, 40, Color4B::WHITE, Rect::ZERO},
        {8, 600, -65, Color4B(255, 200, 100, 255), Rect::ZERO},
        {16, 450, 20, Color4B(255, 255, 255, 160), Rect::ZERO},
        {12, 520, 120, Color4B::WHITE, Rect::ZERO},
        {8, 900, 35, Color4B::WHITE, Rect::ZERO},
        {8, 500, 40, Color4B::WHITE, Rect(500, 250, 120, 90)},
    };
    for (const Case& c : cases) {
        const auto quad = turnedQuad(Vec2(568, 320), c.width, c.length, c.degrees, c.tint);
        // New renderers for each case, each with its own window, so a scissor left enabled does
        // not reach the next case.
        SdlRenderer* banded = windowed();
        SdlRenderer* whole = windowed();
        ASSERT_TRUE(banded && whole);
        for (SdlRenderer* r : {banded, whole}) {
            r->beginFrame();
            // The scissor is left on for the rest of the frame, so the blue strip drawn last shows
            // whether splitting the quad has disturbed it.
            if (!(c.scissor == Rect::ZERO)) {
                r->enableScissor(c.scissor);
            }
            if (r == banded) {
                r->drawQuad(rope, quad.data(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
            } else {
                // Triangles are drawn as given: this is the quad in one go.
                r->drawTriangles(rope, quad.data(), 4, QUAD_INDICES, 6,
                                 BlendFunc::ALPHA_NON_PREMULTIPLIED);
            }
            // What follows is clipped as before the bands.
            fillRect(*r, Rect(0, 0, DESIGN_W, 20), Color4B(0, 0, 255, 255));
            r->endFrame();
        }
        // One call for the rope and one for the blue strip make 2, so a higher count proves that
        // the quad was split. Without this check the comparison could be between two identical
        // paths.
        EXPECT_GT(banded->getDrawCallCount(), 2) << c.degrees << ": drawn in one go";
        const Picture a(banded);
        const Picture b(whole);
        // Two empty pictures would also be equal, so the centre, which lies inside the scissor of
        // the last case too, must have been painted.
        EXPECT_NE(b.atPoint(568, 320), CLEAR) << c.degrees;
        int differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                differing += a.at(x, y) == b.at(x, y) ? 0 : 1;
            }
        }
        // No slack here: the bands must match the undivided quad pixel for pixel.
        EXPECT_EQ(differing, 0) << c.degrees;
    }
}

TEST_F(SdlRendererTest, OpaquePicturesCoverAndTranslucentOnesBlend) {
    const Color4B below(0, 0, 200, 255);
    const Color4B picture(200, 100, 0, 255);
    engine::Texture2D* opaque = solidTexture(8, 8, picture);
    // Solid in columns 0 to 3 and fully transparent in 4 to 7. The hole keeps the same colour
    // values, so a copy that ignored alpha would show the picture there instead of `below`.
    engine::Texture2D* holed =
        paintedTexture(8, 8, [&](int x, int) { return x < 4 ? picture : Color4B(200, 100, 0, 0); });
    struct Case {
        const char* name;
        engine::Texture2D* texture;
        Color4B vertex;
        BlendFunc blend;
        Vec2 probe;
        Color4B expected;
    };
    // Texel and vertex colours are multiplied first: (200, 100, 0) by (255, 0, 255) gives (200, 0,
    // 0). At half opacity red is 200 * 0.502 = 100, green 50, and blue 200 * 0.498 = 100 from
    // below. In the holed picture x = 20 of 100 falls on texel 1 and x = 80 on texel 6.
    const std::vector<Case> cases = {
        {"opaque", opaque, Color4B::WHITE, BlendFunc::ALPHA_NON_PREMULTIPLIED, Vec2(50, 50),
         picture},
        {"opaque, tinted", opaque, Color4B(255, 0, 255, 255), BlendFunc::ALPHA_NON_PREMULTIPLIED,
         Vec2(50, 50), Color4B(200, 0, 0, 255)},
        {"opaque at half opacity", opaque, Color4B(255, 255, 255, 128),
         BlendFunc::ALPHA_NON_PREMULTIPLIED, Vec2(50, 50), Color4B(100, 50, 100, 255)},
        {"opaque, additive", opaque, Color4B::WHITE, BlendFunc::ADDITIVE, Vec2(50, 50),
         Color4B(200, 100, 200, 255)},
        {"holed, solid part", holed, Color4B::WHITE, BlendFunc::ALPHA_NON_PREMULTIPLIED,
         Vec2(20, 50), picture},
        {"holed, hole", holed, Color4B::WHITE, BlendFunc::ALPHA_NON_PREMULTIPLIED, Vec2(80, 50),
         below},
        {"plain colour", nullptr, picture, BlendFunc::ALPHA_NON_PREMULTIPLIED, Vec2(50, 50),
         picture},
        {"plain colour at half opacity", nullptr, Color4B(200, 100, 0, 128),
         BlendFunc::ALPHA_NON_PREMULTIPLIED, Vec2(50, 50), Color4B(100, 50, 100, 255)},
    };
    for (const Case& c : cases) {
        auto r = offscreen();
        ASSERT_TRUE(r);
        r->beginFrame();
        fillRect(*r, Rect(0, 0, 100, 100), below);
        fillRect(*r, Rect(0, 0, 100, 100), c.vertex, c.blend, c.texture);
        // Turned, the picture goes through the triangle path instead of a rectangle copy.
        const auto turned = turnedQuad(Vec2(300, 300), 100, 100, 30, c.vertex);
        // Laid under the turned copy before it is drawn, so both copies blend with the same
        // colour. The copy's corners stick out of this box, but the turned probes stay within it.
        fillRect(*r, Rect(250, 250, 100, 100), below);
        r->drawQuad(c.texture, turned.data(), c.blend);
        r->endFrame();
        const Picture p(r.get());
        EXPECT_LE(testsupport::colorDistance(p.atPoint(c.probe.x, c.probe.y), c.expected), 2)
            << c.name;
        // The probe's place in the turned copy: turned back about the centre (300, 300).
        const float a = 30 * std::numbers::pi_v<float> / 180.0f;
        // The probe is taken relative to the middle of the upright copy, (50, 50), and moved with
        // the turn: (80, 50) has the offset (30, 0) and ends at about (326, 285).
        const Vec2 offset(c.probe.x - 50, c.probe.y - 50);
        const Vec2 turnedProbe(300 + offset.x * std::cos(a) + offset.y * std::sin(a),
                               300 - offset.x * std::sin(a) + offset.y * std::cos(a));
        EXPECT_LE(testsupport::colorDistance(p.atPoint(turnedProbe.x, turnedProbe.y), c.expected),
                  2)
            << c.name << ", turned";
    }
}

TEST_F(SdlRendererTest, EveryFrameStartsClearedUnlessAnOpaquePictureHidesAllOfIt) {
    const Color4B previous(255, 0, 0, 255);
    const Color4B picture(0, 200, 0, 255);
    engine::Texture2D* opaque = solidTexture(8, 8, picture);
    engine::Texture2D* translucent = solidTexture(8, 8, Color4B(0, 200, 0, 128));
    const Rect all(0, 0, DESIGN_W, DESIGN_H);
    struct Case {
        const char* name;
        std::function<void(SdlRenderer&)> draw;
        Vec2 probe;
        Color4B expected;
    };
    // Leaving out the clear is right only if each output pixel gets an opaque colour. Each case
    // but the second and the last breaks that need in its own way. Over CLEAR at alpha 0.502,
    // green is 200 * 0.502 + 20 * 0.498 = 110 and red 5; over the previous red frame, red would be
    // about 127.
    const std::vector<Case> cases = {
        {"nothing drawn", [](SdlRenderer&) {}, Vec2(500, 300), CLEAR},
        {"opaque picture over everything",
         [&](SdlRenderer& r) {
             fillRect(r, all, Color4B::WHITE, BlendFunc::ALPHA_NON_PREMULTIPLIED, opaque);
         },
         Vec2(DESIGN_W - 1, DESIGN_H - 1), picture},
        {"translucent picture over everything",
         [&](SdlRenderer& r) {
             fillRect(r, all, Color4B::WHITE, BlendFunc::ALPHA_NON_PREMULTIPLIED, translucent);
         },
         Vec2(500, 300), Color4B(5, 110, 15, 255)},
        {"opaque picture at part opacity",
         [&](SdlRenderer& r) {
             fillRect(r, all, Color4B(255, 255, 255, 128), BlendFunc::ALPHA_NON_PREMULTIPLIED,
                      opaque);
         },
         Vec2(500, 300), Color4B(5, 110, 15, 255)},
        {"opaque picture short of one edge",
         [&](SdlRenderer& r) {
             // One point narrower than the output: the last column, whose centre is at DESIGN_W -
             // 0.5, is not covered and must be clear.
             fillRect(r, Rect(0, 0, DESIGN_W - 1, DESIGN_H), Color4B::WHITE,
                      BlendFunc::ALPHA_NON_PREMULTIPLIED, opaque);
         },
         Vec2(DESIGN_W - 0.5f, 300), CLEAR},
        {"opaque picture clipped",
         [&](SdlRenderer& r) {
             // The quad itself spans everything, but the clip holds it to 100 x 100, so its size
             // alone must not decide.
             r.enableScissor(Rect(0, 0, 100, 100));
             fillRect(r, all, Color4B::WHITE, BlendFunc::ALPHA_NON_PREMULTIPLIED, opaque);
             r.disableScissor();
         },
         Vec2(500, 300), CLEAR},
        {"opaque picture turned",
         [&](SdlRenderer& r) {
             // At one and a half times the design size and 5 degrees the quad still reaches past
             // all four corners of the output.
             const auto quad = turnedQuad(Vec2(DESIGN_W / 2, DESIGN_H / 2), DESIGN_W * 1.5f,
                                          DESIGN_H * 1.5f, 5, Color4B::WHITE);
             r.drawQuad(opaque, quad.data(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
         },
         Vec2(500, 300), picture},
    };
    for (const Case& c : cases) {
        auto r = offscreen();
        ASSERT_TRUE(r);
        r->beginFrame();
        // The first frame leaves red everywhere, so whatever the second frame fails to clear or
        // cover shows up as red.
        fillRect(*r, all, previous);
        r->endFrame();
        r->beginFrame();
        c.draw(*r);
        r->endFrame();
        const Picture p(r.get());
        const Color4B got = p.atPoint(c.probe.x, c.probe.y);
        EXPECT_LE(testsupport::colorDistance(got, c.expected), 2)
            << c.name << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
}
