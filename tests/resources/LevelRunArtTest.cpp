// The level-run pictures as the game uses them: every animation frame differs from the next
// (legs, arms, wheels and flames really move), claws look different open and closed, sprites
// keep transparent corners, and a cart's load point lies in the open space just above the
// cart's rim, where a loaded diamond (drawn behind the animal) can be seen.
#include "resources/PackFiles.h"

#include "engine/backend/sdl/ImageIO.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using packfiles::Entry;

// Pixels of one frame, row by row, 32-bit ARGB.
struct Picture {
    int width = 0, height = 0;
    // Stays empty when frame() fails, so the tests check it before they call at(), which does no
    // bounds check of its own.
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    // Alpha is the top byte of ARGB, so 0xFF000000 gives 255 (opaque) and 0x00FFFFFF gives 0
    // (transparent).
    int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
};

// The name-to-sheet map is static and shared by the suite, while the frame lists and textures
// belong to the fixture object. GoogleTest makes a new fixture for each test, so those two caches
// last for one test.
class LevelRunArt : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the manifest is read a single time. If a
    // name were listed twice, the later entry would win.
    static void SetUpTestSuite() {
        for (const Entry& entry : packfiles::readManifest())
            sheetOf()[entry.name] = entry.sheet;
    }

    // The map is a function-local static returned by reference, so SetUpTestSuite fills the same
    // map that frame() and the corner test read.
    static std::map<std::string, std::string>& sheetOf() {
        static std::map<std::string, std::string> map;
        return map;
    }

    // The frame cut out of its sheet's image, or an empty picture when anything is missing.
    Picture frame(const std::string& name) {
        Picture picture;
        auto sheet = sheetOf().find(name);
        // A standalone image has "-" for its sheet and no frame list to cut from, so it counts as
        // missing here.
        if (sheet == sheetOf().end() || sheet->second == "-")
            return picture;
        // Each frame list is parsed on first use and kept. A list that cannot be read is kept too,
        // as an empty optional, so the next frame of that sheet fails without reading the file
        // again.
        auto list = lists_.find(sheet->second);
        if (list == lists_.end())
            list = lists_
                       .emplace(sheet->second,
                                packfiles::readFrameList(packfiles::packDir() / sheet->second))
                       .first;
        if (!list->second)
            return picture;
        auto rect = list->second->frames.find(name);
        if (rect == list->second->frames.end())
            return picture;
        SDL_Surface* image = texture(sheet->second, list->second->textureFileName);
        if (image == nullptr)
            return picture;
        const packfiles::Rect& r = rect->second;
        picture.width = r.width;
        picture.height = r.height;
        // Rows are pitch bytes apart, which can be more than width * 4, so the step to a row is
        // made in bytes before the cast to 32-bit pixels. The rows are appended without gaps,
        // which is the layout Picture::at() relies on.
        for (int y = r.y; y < r.y + r.height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(image->pixels) + y * image->pitch);
            picture.pixels.insert(picture.pixels.end(), row + r.x, row + r.x + r.width);
        }
        return picture;
    }

private:
    // Returns a borrowed pointer: textures_ keeps ownership and frees the surface with the
    // fixture. The image is looked up in the folder of its sheet.
    SDL_Surface* texture(const std::string& sheet, const std::string& file) {
        auto found = textures_.find(sheet);
        if (found != textures_.end())
            return found->second.get();
        std::filesystem::path path = (packfiles::packDir() / sheet).parent_path() / file;
        SDL_Surface* surface = engine::ImageIO::load(path.string());
        // A failed load is stored as a null pointer as well, so it is not tried again. unique_ptr
        // does not call its deleter on null.
        textures_.emplace(
            sheet, std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>(surface, SDL_FreeSurface));
        return surface;
    }

    std::map<std::string, std::optional<packfiles::FrameList>> lists_;
    std::map<std::string, std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>> textures_;
};

// Share of pixels whose colour or coverage changes clearly between two pictures.
double changedShare(const Picture& a, const Picture& b) {
    // A channel has to move by more than this: 100 against 124 counts as equal, 100 against 125 as
    // changed.
    constexpr int kThreshold = 24;
    size_t changed = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            int ca = static_cast<int>((a.pixels[i] >> shift) & 0xff);
            int cb = static_cast<int>((b.pixels[i] >> shift) & 0xff);
            if (std::abs(ca - cb) > kThreshold) {
                ++changed;
                // One changed channel is enough. Leaving the loop here counts the pixel once,
                // which keeps the share between 0 and 1.
                break;
            }
        }
    }
    // Empty pictures give 0 instead of a division by zero.
    return a.pixels.empty() ? 0 : static_cast<double>(changed) / a.pixels.size();
}

struct Animation {
    // Takes one int, the frame number, which runs from 0 to frames - 1.
    const char* format; // printf pattern of the frame names
    int frames;
};

// Every animated picture of the level run, with the frame counts the game plays.
const Animation kAnimations[] = {
    {"kangaroo_0_%d.png", 9},
    {"kangaroo_1_%d.png", 3},
    {"kangaroo_dimon_0_%d.png", 8},
    {"kangaroo_dimon_1_%d.png", 3},
    {"kangaroo_car_0_%d.png", 8},
    {"kangaroo_car_1_%d.png", 3},
    {"kangaroo_car_2_%d.png", 7},
    {"pig_0_%d.png", 8},
    {"pig_1_%d.png", 3},
    {"pig_dimon_0_%d.png", 8},
    {"pig_dimon_1_%d.png", 3},
    {"pig_car_0_%d.png", 8},
    {"pig_car_1_%d.png", 3},
    {"pig_car_2_%d.png", 2},
    {"seal_0_%d.png", 6},
    {"seal_1_%d.png", 2},
    {"seal_dimon_0_%d.png", 6},
    {"seal_dimon_1_%d.png", 2},
    {"seal_car_0_%d.png", 6},
    {"seal_car_1_%d.png", 2},
    {"seal_car_2_%d.png", 10},
    {"cat_0_%d.png", 9},
    {"cat_1_%d.png", 2},
    {"cat_dimon_0_%d.png", 8},
    {"cat_dimon_1_%d.png", 2},
    {"cat_car_0_%d.png", 8},
    {"cat_car_1_%d.png", 2},
    {"cat_car_2_%d.png", 2},
    {"normal_0_%d.png", 6},
    {"laugh_0_%d.png", 2},
    {"strenous_0_%d.png", 6},
    {"angery_0_%d.png", 5},
    {"blink_0_%d.png", 2},
    {"car0_chain_%d.png", 4},
    {"car0_lamp_%d.png", 4},
    {"car1_light_%d.png", 4},
    {"car2_eye_%d.png", 2},
    {"car3_plier_%d.png", 2},
    {"car4_magic_matrix_%d.png", 9},
    {"car4_magic_light_%d.png", 9},
    {"car5_body_%d.png", 6},
    {"car5_blue_shine_%d.png", 2},
    {"bomb_%d.png", 12},
};

std::string frameName(const char* format, int frame) {
    // snprintf cuts a longer name off at 63 characters. "pig_0_%d.png" with frame 3 becomes
    // "pig_0_3.png".
    char name[64];
    std::snprintf(name, sizeof name, format, frame);
    return name;
}

TEST_F(LevelRunArt, EveryAnimationFrameDiffersFromTheNext) {
    // Small parts (a lamp's flicker, a blinking eye) change little of their picture.
    constexpr double kMinimumChange = 0.004;
    for (const Animation& animation : kAnimations) {
        Picture previous = frame(frameName(animation.format, 0));
        ASSERT_FALSE(previous.pixels.empty()) << frameName(animation.format, 0);
        // Neighbours are compared in playing order, so 12 frames give 11 comparisons. The step
        // from the last frame back to the first is not among them.
        for (int f = 1; f < animation.frames; ++f) {
            Picture next = frame(frameName(animation.format, f));
            ASSERT_FALSE(next.pixels.empty()) << frameName(animation.format, f);
            ASSERT_EQ(next.width, previous.width) << frameName(animation.format, f);
            ASSERT_EQ(next.height, previous.height) << frameName(animation.format, f);
            // In a 100 x 100 picture 0.004 is 40 pixels, so at least 41 have to change.
            EXPECT_GT(changedShare(previous, next), kMinimumChange)
                << frameName(animation.format, f) << " looks like the frame before it";
            previous = std::move(next);
        }
    }
}

TEST_F(LevelRunArt, ClawsCloseWhenHolding) {
    for (int machine = 0; machine < 6; ++machine) {
        // Gives names such as "car0_hook_normal.png" and "car0_hook_hold.png".
        std::string stem = "car" + std::to_string(machine) + "_hook";
        Picture open = frame(stem + "_normal.png");
        Picture closed = frame(stem + "_hold.png");
        ASSERT_FALSE(open.pixels.empty()) << stem;
        ASSERT_EQ(open.pixels.size(), closed.pixels.size()) << stem;
        // A closing claw moves much of its picture, so the limit is 5 percent here against 0.4
        // percent for animation frames.
        EXPECT_GT(changedShare(open, closed), 0.05) << stem;
    }
}

TEST_F(LevelRunArt, SpritesKeepTransparentCorners) {
    std::vector<std::string> names;
    for (const auto& [name, sheet] : sheetOf()) {
        // rfind with position 0 can only match at the start, which makes it a prefix test.
        bool catchable = name.rfind("goods_", 0) == 0;
        bool animal = name.rfind("kangaroo", 0) == 0 || name.rfind("pig_", 0) == 0 ||
                      name.rfind("seal_", 0) == 0 || name.rfind("cat_", 0) == 0;
        // The hook names carry the machine number in front, so "_hook_" is searched for anywhere
        // in the name.
        bool part = name.rfind("bomb_", 0) == 0 || name.find("_hook_") != std::string::npos;
        if (catchable || animal || part)
            names.push_back(name);
    }
    // Guards against an empty or shrunken manifest, with which the loop below would pass while
    // checking little or nothing.
    ASSERT_GT(names.size(), 200u);
    for (const std::string& name : names) {
        Picture p = frame(name);
        ASSERT_FALSE(p.pixels.empty()) << name;
        int right = p.width - 1, bottom = p.height - 1;
        // Alpha is never negative, so the sum is 0 only when all four corners are fully
        // transparent.
        EXPECT_EQ(p.alpha(0, 0) + p.alpha(right, 0) + p.alpha(0, bottom) + p.alpha(right, bottom),
                  0)
            << name << " does not leave its corners transparent";
    }
}

struct Cart {
    const char* stem;
    // Number of frames in the cart's "_0_" series, the one the load test goes through.
    int walkFrames;
    double loadX, loadY; // fractions of the picture, from its lower left
};

const Cart kCarts[] = {
    {"kangaroo_car", 8, 0.29, 0.44},
    {"pig_car", 8, 0.22, 0.35},
    {"seal_car", 6, 0.25, 0.48},
    {"cat_car", 8, 0.2444444, 0.3666667},
};

TEST_F(LevelRunArt, CartLoadShowsAboveTheRim) {
    // A 34 x 30 diamond centred at the load point: its top half must be in free space, its
    // bottom behind the cart's front wall.
    constexpr int kAbove = 9, kBelow = 9;
    for (const Cart& cart : kCarts) {
        for (int f = 0; f < cart.walkFrames; ++f) {
            std::string name = std::string(cart.stem) + "_0_" + std::to_string(f) + ".png";
            Picture p = frame(name);
            ASSERT_FALSE(p.pixels.empty()) << name;
            int x = static_cast<int>(cart.loadX * p.width);
            // The load point is measured from the bottom but rows count from the top, hence 1 -
            // loadY. For loadY 0.44 and a height of 120 that is 67.2, cut to row 67, and the rows
            // tested are 58 and 76.
            int y = static_cast<int>((1 - cart.loadY) * p.height);
            // alpha() does no bounds check, so both probe rows must lie inside the picture before
            // they are read.
            ASSERT_GE(y - kAbove, 0) << name;
            ASSERT_LT(y + kBelow, p.height) << name;
            // Fully transparent above and fully opaque below: a half-transparent edge pixel at
            // either probe fails the test.
            EXPECT_EQ(p.alpha(x, y - kAbove), 0) << name << ": the load would be hidden";
            EXPECT_EQ(p.alpha(x, y + kBelow), 255) << name << ": the load would not sit in a cart";
        }
    }
}

} // namespace
