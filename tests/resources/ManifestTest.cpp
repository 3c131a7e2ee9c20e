// The committed manifest against the design: every named picture is listed, names are unique,
// shared frames live in the never-removed common sheet, and animations share one size.
#include "resources/PackFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace {

using packfiles::Entry;

// emplace keeps the first entry of a repeated name and ignores later ones; uniqueness is checked
// by a test of its own.
std::map<std::string, Entry> manifestByName() {
    std::map<std::string, Entry> byName;
    for (const Entry& entry : packfiles::readManifest())
        byName.emplace(entry.name, entry);
    return byName;
}

TEST(Manifest, ListsEveryPictureTheDesignNames) {
    auto manifest = manifestByName();
    auto names =
        packfiles::readLines(packfiles::sourceDir() / "tests/resources/data/design_names.txt");
    // readLines returns an empty list for a file it cannot open, and the loop below would then
    // pass without checking a single name.
    ASSERT_GT(names.size(), 400u);
    for (const std::string& name : names)
        EXPECT_TRUE(manifest.count(name)) << name;
}

TEST(Manifest, NoNameTwiceAndNoFrameInTwoSheets) {
    std::set<std::string> seen;
    // A frame placed in two sheets would appear as two lines with the same name, so one set of
    // names covers both cases.
    for (const Entry& entry : packfiles::readManifest())
        EXPECT_TRUE(seen.insert(entry.name).second) << entry.name << " is listed twice";
}

TEST(Manifest, FramesUsedOnSeveralScreensAreInTheCommonSheet) {
    auto manifest = manifestByName();
    const char* shared[] = {"btn_nor.png",
                            "btn_dow.png",
                            "btn_back_normal.png",
                            "btn_back_down.png",
                            "border_left_up.png",
                            "border_left_down.png",
                            "border_right_up.png",
                            "border_right_down.png",
                            "star_0.png",
                            "star_1.png",
                            "star_2.png",
                            "hint_bg.png",
                            "info_panel.png",
                            "dialog_bg.png",
                            "btn_panel_nor.png",
                            "btn_panel_dow.png",
                            "btn_free_gold_nor.png",
                            "btn_free_gold_dow.png"};
    for (const char* name : shared) {
        // This has to stop the test before the next line, since operator[] would insert an empty
        // entry for an unknown name.
        ASSERT_TRUE(manifest.count(name)) << name;
        EXPECT_EQ(manifest[name].sheet, "res/comm.plist") << name;
    }
}

TEST(Manifest, SheetsAreTheOnesTheScenesLoad) {
    const std::set<std::string> loaded = {
        "res/comm.plist",        "res/menu_scene.plist",     "res/mode_scene.plist",
        "res/map_scene.plist",   "res/map_miniatures.plist", "res/level_scene.plist",
        "res/store_scene.plist", "res/store_car.plist",      "res/comm_goods.plist",
        "res/hero.plist",        "res/game_scene.plist",     "res/cars.plist",
        "res/map_goods_0.plist", "res/map_goods_1.plist",    "res/map_goods_2.plist",
        "res/map_goods_3.plist"};
    for (const Entry& entry : packfiles::readManifest())
        if (entry.sheet != "-") {
            // The check runs one way: each sheet in the manifest must be in the set, but a sheet
            // in the set may have no entries.
            EXPECT_TRUE(loaded.count(entry.sheet)) << entry.name;
        }
}

TEST(Manifest, SizesTheLayoutsForce) {
    struct Exact {
        const char* name;
        int width, height;
    };
    const Exact exact[] = {
        {"imgs/menu_bg.png", 1136, 640},
        {"btn_nor.png", 294, 123},
        {"border_left_up.png", 128, 45},
        {"border_left_down.png", 117, 182},
        {"border_right_down.png", 637, 79},
        {"border_right_up.png", 350, 57},
        {"btn_single_mode_nor.png", 364, 501},
        {"map_miniature_0.png", 380, 263},
        {"frame_top_nor.png", 791, 157},
        {"frame_left_dow.png", 94, 347},
        {"frame_right_nor.png", 88, 347},
        {"frame_below_nor.png", 791, 101},
        {"btn_level_dis.png", 171, 161},
        {"store_frame_bg.png", 1021, 747},
        {"btn_store_item_nor.png", 338, 250},
        {"purchase_str_bg.png", 328, 110},
        {"top_target_bg.png", 145, 61},
        {"game_over_icon.png", 325, 187},
        {"game_pk_bijou.png", 571, 144},
        {"unlock_panel.png", 385, 259},
        {"car1_body.png", 170, 49},
        {"car2_body.png", 123, 71},
        {"car4_body.png", 134, 93},
        {"car5_body_3.png", 99, 83},
        {"cat_car_1_1.png", 135, 90},
        {"nums/exchange_price_nums.png", 330, 40},
    };
    auto manifest = manifestByName();
    for (const Exact& e : exact) {
        // Asserting presence first keeps operator[] below from creating an entry of size 0 x 0 and
        // reporting a wrong size instead of a missing name.
        ASSERT_TRUE(manifest.count(e.name)) << e.name;
        EXPECT_EQ(manifest[e.name].width, e.width) << e.name;
        EXPECT_EQ(manifest[e.name].height, e.height) << e.name;
    }
    EXPECT_EQ(manifest["target_panel.png"].height % 33, 0);
}

TEST(Manifest, DigitStripsDivideIntoWholeGlyphs) {
    for (const Entry& entry : packfiles::readManifest()) {
        if (!entry.name.starts_with("nums/"))
            continue;
        // The price strip holds 11 glyphs and the others 10. At its width of 330 each price glyph
        // is 30 wide; a width of 335 would leave a remainder of 5 and fail.
        int glyphs = entry.name == "nums/exchange_price_nums.png" ? 11 : 10;
        EXPECT_EQ(entry.width % glyphs, 0) << entry.name;
    }
}

// The engine reads a sprite's size from its current frame, so every frame of one animated
// thing (an animal kind, the miner's moods, a button's states) must have one size.
TEST(Manifest, FramesOfOneThingShareOneSize) {
    // The captured group drops both numbers, so "pig_car_0_3.png" and "pig_car_2_1.png" share the
    // group "pig_car" and must agree in size, while "pig_0_3.png" belongs to "pig".
    static const std::regex animal(R"(((?:kangaroo|pig|seal|cat)(?:_dimon|_car)?)_\d+_\d+\.png)");
    // Nothing is captured here, because all five moods go into the single group "miner".
    static const std::regex mood(R"((?:normal|laugh|strenous|angery|blink)_0_\d+\.png)");
    // The state suffix is cut off: "btn_back_normal.png" and "btn_back_down.png" both fall into
    // "btn_back".
    static const std::regex button(R"((.+)_(?:nor|dow|down|dis|normal)\.png)");
    std::map<std::string, std::pair<int, int>> groups;
    for (const Entry& entry : packfiles::readManifest()) {
        std::smatch m;
        std::string group;
        // regex_match needs the whole name to fit, and names that fit none of the three patterns
        // are skipped.
        if (std::regex_match(entry.name, m, animal))
            group = m[1];
        else if (std::regex_match(entry.name, mood))
            group = "miner";
        else if (std::regex_match(entry.name, m, button))
            group = m[1];
        else
            continue;
        // The first frame of a group sets its size. Later ones leave the map unchanged and are
        // compared with it, so after a 135 x 90 frame one of 135 x 91 fails.
        auto [it, fresh] = groups.emplace(group, std::make_pair(entry.width, entry.height));
        if (!fresh) {
            EXPECT_EQ(it->second, std::make_pair(entry.width, entry.height)) << entry.name;
        }
    }
    // Four animal kinds in three forms (plain, "_dimon", "_car") already make 12 groups; fewer
    // would mean that the patterns no longer fit the names.
    EXPECT_GE(groups.size(), 12u);
}

} // namespace
