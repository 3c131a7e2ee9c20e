/*
 * Writes pictures into a test directory, loads them back through ImageIO and compares pixels, so
 * saving and loading are checked together. A computed pattern covers exact colours and alpha, an
 * RGB surface covers pictures with no alpha, and broken or absent files must load as null.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <fstream>

#include "engine/backend/sdl/ImageIO.h"
#include "support/Picture.h"
#include "support/TestFiles.h"

namespace {

using engine::Color4B;

// Gives the writer and the check the same colour for a pixel. Channels wrap at 256, so at x = 7
// red is 259 - 256 = 3. Alpha is 0 along row 0 and column 0, so the colour of fully transparent
// pixels must survive loading as well.
Color4B patternAt(int x, int y) {
    return Color4B(static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 53),
                   static_cast<uint8_t>((x + y) * 11), static_cast<uint8_t>((x * y) % 256));
}

TEST(ImageIOTest, PngFilesLoadInTheEngineFormatWithEveryPixelAsWritten) {
    testsupport::TestFiles files;
    // The sides differ, so a loader that swapped width and height would fail.
    constexpr int WIDTH = 23;
    constexpr int HEIGHT = 17;
    ASSERT_TRUE(files.writeImage("pattern.png", WIDTH, HEIGHT, patternAt));
    SDL_Surface* loaded = engine::ImageIO::load(files.path("pattern.png"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(engine::ImageIO::hasEngineFormat(loaded));
    testsupport::Picture picture(loaded);
    ASSERT_EQ(picture.width(), WIDTH);
    ASSERT_EQ(picture.height(), HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            ASSERT_EQ(testsupport::colorDistance(picture.at(x, y), patternAt(x, y)), 0)
                << x << "," << y;
        }
    }
}

TEST(ImageIOTest, PicturesWithoutAlphaLoadOpaque) {
    testsupport::TestFiles files;
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr);
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 10, 200, 30));
    ASSERT_TRUE(engine::ImageIO::savePng(rgb, files.path("rgb.png")));
    SDL_FreeSurface(rgb);
    testsupport::Picture picture(engine::ImageIO::load(files.path("rgb.png")));
    ASSERT_TRUE(picture.valid());
    // The last pixel of the 4 x 3 picture; its alpha of 255 has to come from the loader, as the
    // surface had none.
    EXPECT_EQ(testsupport::colorDistance(picture.at(3, 2), Color4B(10, 200, 30, 255)), 0);
}

TEST(ImageIOTest, DamagedAndMissingPicturesGiveNothing) {
    testsupport::TestFiles files;
    ASSERT_TRUE(files.writeSolidImage("whole.png", 64, 64, Color4B(1, 2, 3, 255)));
    std::string bytes;
    {
        std::ifstream in(files.path("whole.png"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The first half begins as a real PNG and then breaks off, while text.png is wrong from its
    // first byte.
    ASSERT_TRUE(files.writeText("cut.png", bytes.substr(0, bytes.size() / 2)));
    ASSERT_TRUE(files.writeText("text.png", "not a picture"));
    EXPECT_EQ(engine::ImageIO::load(files.path("cut.png")), nullptr);
    EXPECT_EQ(engine::ImageIO::load(files.path("text.png")), nullptr);
    EXPECT_EQ(engine::ImageIO::load(files.path("absent.png")), nullptr);
}

} // namespace
