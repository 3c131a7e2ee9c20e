#include <gtest/gtest.h>

#include <SDL.h>
#include <vector>

#include "engine/backend/ImageIO.h"
#include "engine/backend/Texture2D.h"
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
        SDL_FillRect(s, &one, SDL_MapRGBA(s->format, 40, 50, 60, c.alpha));
        engine::Texture2D* texture = engine::Texture2D::createWithSurface(s);
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(texture->isOpaque(), c.opaque) << c.name;
        // Asked again, from what was worked out the first time.
        EXPECT_EQ(texture->isOpaque(), c.opaque) << c.name;
    }
}
