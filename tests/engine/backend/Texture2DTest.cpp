/*
 * Checks that isOpaque spots a single pixel short of full alpha, and that pixels written straight
 * into a texture survive the renderer that was alive at the time. Textures are made from a
 * finished surface, or by createForFilling, which hands out pixel memory and its pitch to be
 * written before finishFilling is called.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <memory>
#include <vector>

#include "engine/backend/Texture2D.h"
#include "engine/backend/sdl/ImageIO.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "support/EngineTest.h"

namespace {

class Texture2DTest : public testsupport::EngineTest {};

} // namespace

TEST_F(Texture2DTest, IsOpaqueOnlyWhenEveryPixelIs) {
    struct Case {
        const char* name;
        int w, h;
        int x, y; // the one pixel given `alpha`
        Uint8 alpha;
        bool opaque;
    };
    // An alpha of 254 at (15, 8), the last pixel of 16 x 9, catches both a scan that ends too soon
    // and a test for nearly opaque.
    const std::vector<Case> cases = {
        {"all opaque", 16, 9, 0, 0, 255, true},
        {"first pixel see-through", 16, 9, 0, 0, 0, false},
        {"last pixel barely see-through", 16, 9, 15, 8, 254, false},
        {"a pixel inside half see-through", 3, 300, 1, 150, 128, false},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = engine::ImageIO::create(c.w, c.h);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 50, 60, 255));
        const SDL_Rect one{c.x, c.y, 1, 1};
        // SDL_FillRect overwrites without blending, so the pixel gets exactly this alpha.
        SDL_FillRect(s, &one, SDL_MapRGBA(s->format, 40, 50, 60, c.alpha));
        engine::Texture2D* texture = engine::Texture2D::createWithSurface(engine::toNative(s));
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(texture->isOpaque(), c.opaque) << c.name;
        // Asked again, from what was worked out the first time.
        EXPECT_EQ(texture->isOpaque(), c.opaque) << c.name;
    }
}

TEST_F(Texture2DTest, PicturesFilledIntoASoftwareRendererOutliveIt) {
    // Created before the texture, as the case under test is filling while a software renderer
    // exists.
    std::unique_ptr<engine::SdlRenderer> first = engine::SdlRenderer::createOffscreen(8, 8);
    ASSERT_TRUE(first);
    void* pixels = nullptr;
    int pitch = 0;
    engine::Texture2D* texture = engine::Texture2D::createForFilling(3, 2, pixels, pitch);
    ASSERT_NE(texture, nullptr);
    // Holds the texture until the release() at the end, whatever happens to the renderers.
    texture->retain();
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Rows are stepped by the pitch in bytes. Each pixel stores its own index under full
            // alpha: (1, 0) holds 1 and (2, 1) holds 1 * 3 + 2 = 5, so a mixed-up row or column is
            // noticed.
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch)[x] =
                0xff000000u | static_cast<Uint32>(y * 3 + x);
        }
    }
    texture->finishFilling();
    EXPECT_EQ(texture->getPixelARGB(2, 1), 0xff000005u);
    EXPECT_TRUE(texture->isOpaque());
    first.reset();
    // The pixels moved back into the texture when their renderer went, and a renderer made
    // later draws them.
    EXPECT_EQ(texture->getPixelARGB(1, 0), 0xff000001u);
    std::unique_ptr<engine::SdlRenderer> second = engine::SdlRenderer::createOffscreen(8, 8);
    ASSERT_TRUE(second);
    SDL_Texture* native =
        engine::toSdl(texture->getNativeTexture(engine::toNative(second->getNativeRenderer())));
    ASSERT_NE(native, nullptr);
    // Read once more, because making the native texture for the second renderer must not lose the
    // pixels either.
    EXPECT_EQ(texture->getPixelARGB(2, 1), 0xff000005u);
    texture->release();
}
