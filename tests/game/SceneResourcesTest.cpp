/*
 * Checks which sheets and images are in the engine's caches while a scene lives and after it is
 * gone. Scenes are created without being run, held by one reference and then destroyed, with the
 * caches queried at each stage. The rest covers the resource list of the game scene, which depends
 * on the map and the machine, and the object that loads such a list when built and removes it when
 * destroyed. The caches are shared by the whole process, so every test starts by emptying them.
 */
#include "game/navigation/SceneResources.h"
#include "game/app/GameModelScene.h"
#include "game/app/LevelScene.h"
#include "game/app/MapScene.h"
#include "game/app/MenuScene.h"
#include "game/app/SplashScene.h"
#include "game/app/StoreScene.h"
#include "game/gameplay/GameSceneResources.h"

#include "PlatformTestFixture.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Director.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using platformtest::PlatformTestFixture;

bool sheetLoaded(const std::string& plist) {
    return engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(plist);
}

// Only looks the texture up by its key and does not load it, so the question cannot change the
// answer.
bool textureLoaded(const std::string& image) {
    return engine::TextureCache::getInstance()->getTextureForKey(image) != nullptr;
}

struct SceneCase {
    const char* name;
    std::function<engine::Scene*()> create;
    std::vector<std::string> sheetsLoaded;
    // Checked while the scene is alive, straight after its creation and before any frame has run.
    std::vector<std::string> imagesLoaded;
    // Sheets whose frames and textures are gone once the scene is destroyed.
    std::vector<std::string> sheetsRemoved;
    // A sheet and its texture are cached separately, so the texture of a removed sheet is listed
    // here by its own image name.
    std::vector<std::string> imagesRemoved;
    // Loaded by the scene and kept for later screens.
    std::vector<std::string> sheetsKept;
    std::vector<std::string> imagesKept;
};

// Cases run in this order on the same caches, so what the menu keeps is still there when the next
// scene is created. Empty kept lists mean that nothing is checked for them.
const SceneCase SCENES[] = {
    {"MenuScene",
     [] { return MenuScene::create(); },
     {"res/comm.plist", "res/menu_scene.plist"},
     {"imgs/menu_bg.png", "imgs/comm_bg.png"},
     {"res/menu_scene.plist"},
     {"res/menu_scene.png", "imgs/menu_bg.png"},
     {"res/comm.plist"},
     {"imgs/comm_bg.png"}},
    {"GameModelScene",
     [] { return GameModelScene::create(); },
     {"res/comm.plist", "res/mode_scene.plist"},
     {"imgs/comm_bg.png"},
     {"res/mode_scene.plist"},
     {"res/mode_scene.png"},
     {},
     {}},
    {"MapScene",
     [] { return MapScene::create(); },
     {"res/comm.plist", "res/map_scene.plist", "res/map_miniatures.plist"},
     {"imgs/comm_bg.png"},
     {"res/map_scene.plist", "res/map_miniatures.plist"},
     {"res/map_scene.png", "res/map_miniatures.png"},
     {},
     {}},
    {"LevelScene",
     [] { return LevelScene::create(); },
     {"res/comm.plist", "res/level_scene.plist"},
     {"imgs/level_map_bg.png"},
     {"res/level_scene.plist"},
     {"res/level_scene.png", "imgs/level_map_bg.png"},
     {},
     {}},
    {"StoreScene",
     [] { return StoreScene::create(); },
     {"res/comm.plist", "res/store_scene.plist", "res/store_car.plist"},
     {"imgs/comm_bg.png"},
     {"res/store_scene.plist", "res/store_car.plist"},
     {"res/store_scene.png", "res/store_car.png"},
     {},
     {}},
};

class SceneResourcesTest : public PlatformTestFixture {
protected:
    void SetUp() override {
        PlatformTestFixture::SetUp();
        // Anything left from an earlier test would let the checks for loaded pictures pass without
        // the scene having loaded them.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    // Drops the last reference and lets the frame's pool drain.
    void destroy(engine::Scene* scene) {
        // The scene may still be held by the autorelease pool after this release, so its
        // destructor is only certain to have run once the frame has ended.
        scene->release();
        engine.stepFrames(1);
    }
};

TEST_F(SceneResourcesTest, EachSceneHoldsItsPicturesFromConstructionToDestruction) {
    for (const SceneCase& c : SCENES) {
        engine::Scene* scene = c.create();
        ASSERT_NE(scene, nullptr) << c.name;
        // Keeps the scene alive past the pool, so that the moment of its destruction is up to the
        // test.
        scene->retain();
        for (const std::string& sheet : c.sheetsLoaded) {
            EXPECT_TRUE(sheetLoaded(sheet)) << c.name << " " << sheet;
        }
        for (const std::string& image : c.imagesLoaded) {
            EXPECT_TRUE(textureLoaded(image)) << c.name << " " << image;
        }
        destroy(scene);
        for (const std::string& sheet : c.sheetsRemoved) {
            EXPECT_FALSE(sheetLoaded(sheet)) << c.name << " " << sheet;
        }
        for (const std::string& image : c.imagesRemoved) {
            EXPECT_FALSE(textureLoaded(image)) << c.name << " " << image;
        }
        for (const std::string& sheet : c.sheetsKept) {
            EXPECT_TRUE(sheetLoaded(sheet)) << c.name << " " << sheet;
        }
        for (const std::string& image : c.imagesKept) {
            EXPECT_TRUE(textureLoaded(image)) << c.name << " " << image;
        }
    }
    // None of the scenes asked for a file that could not be found.
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

TEST_F(SceneResourcesTest, TheLevelRunLetsGoOfTheCommonPicturesAndLaterScreensLoadThemBack) {
    MenuScene* menu = MenuScene::create();
    ASSERT_NE(menu, nullptr);
    // The menu stays alive during the block below, which shows that the common pictures go even
    // while an earlier screen still exists.
    menu->retain();
    ASSERT_TRUE(sheetLoaded("res/comm.plist"));
    {
        // Building this object is enough to drop the common sheet, its texture and the background.
        // It lives until the end of the block, so its own pictures are removed before the menu is
        // destroyed.
        const SceneResources level(GameSceneResources::listFor(0, 0));
        EXPECT_FALSE(sheetLoaded("res/comm.plist"));
        EXPECT_FALSE(textureLoaded("res/comm.png"));
        EXPECT_FALSE(textureLoaded("imgs/comm_bg.png"));
        // The pause panel and hints bring the sheet back, not the background.
        SceneResources::loadCommonSheet();
        EXPECT_TRUE(sheetLoaded("res/comm.plist"));
        EXPECT_FALSE(textureLoaded("imgs/comm_bg.png"));
    }
    destroy(menu);
    // The level screen needs only the common sheet, while the store below needs the background as
    // well, so between them they cover both halves of loading back.
    LevelScene* grid = LevelScene::create();
    ASSERT_NE(grid, nullptr);
    grid->retain();
    EXPECT_TRUE(sheetLoaded("res/comm.plist"));
    destroy(grid);
    StoreScene* store = StoreScene::create();
    ASSERT_NE(store, nullptr);
    store->retain();
    EXPECT_TRUE(textureLoaded("imgs/comm_bg.png"));
    destroy(store);
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

TEST_F(SceneResourcesTest, TheSplashRemovesItsBadgeWhenDestroyed) {
    SplashScene* splash = SplashScene::create();
    ASSERT_NE(splash, nullptr);
    splash->retain();
    EXPECT_TRUE(textureLoaded("res/game_age.png"));
    destroy(splash);
    EXPECT_FALSE(textureLoaded("res/game_age.png"));
}

TEST_F(SceneResourcesTest, TheGameSceneListFollowsTheMapAndMachineTables) {
    // Covers all 24 pairs of 4 maps and 6 machines, each with its own goods sheet, background and
    // rope.
    for (uint32_t map = 0; map < 4; ++map) {
        for (uint32_t car = 0; car < 6; ++car) {
            const std::string m = std::to_string(map);
            const std::string goods = "res/map_goods_" + m + ".plist";
            const std::string background = "imgs/map_bg_" + m + ".png";
            const std::string rope = "imgs/rope_" + std::to_string(car) + ".png";
            using R = SceneResources::Resource;
            // The first group is what gets loaded and the second what gets removed. The second
            // also names the texture of each sheet, which makes 12 entries against 7.
            const SceneResources::List expected = {{{R::SHEET, "res/comm_goods.plist"},
                                                    {R::SHEET, "res/hero.plist"},
                                                    {R::SHEET, "res/game_scene.plist"},
                                                    {R::SHEET, goods},
                                                    {R::IMAGE, background},
                                                    {R::SHEET, "res/cars.plist"},
                                                    {R::IMAGE, rope}},
                                                   {{R::SHEET, "res/comm_goods.plist"},
                                                    {R::SHEET, "res/hero.plist"},
                                                    {R::SHEET, "res/game_scene.plist"},
                                                    {R::IMAGE, "res/comm_goods.png"},
                                                    {R::IMAGE, "res/hero.png"},
                                                    {R::IMAGE, "res/game_scene.png"},
                                                    {R::SHEET, goods},
                                                    {R::IMAGE, "res/map_goods_" + m + ".png"},
                                                    {R::IMAGE, background},
                                                    {R::SHEET, "res/cars.plist"},
                                                    {R::IMAGE, "res/cars.png"},
                                                    {R::IMAGE, rope}}};
            const SceneResources::List list = GameSceneResources::listFor(map, car);
            // Vectors compare element by element, so the order of the resources is checked along
            // with their names.
            EXPECT_EQ(list.load, expected.load) << map << " " << car;
            EXPECT_EQ(list.remove, expected.remove) << map << " " << car;
        }
    }
}

TEST_F(SceneResourcesTest, TheGameSceneUnloadsTheMapItWasBuiltForAfterTheCurrentMapMovedOn) {
    GameData* data = GameData::getInstance();
    data->currentMap = 0u;
    data->equippedCar = 2u;
    // Held by a pointer so that the test can decide when the pictures are removed. The list is
    // made from the map and machine that are current at this moment.
    auto resources = std::make_unique<SceneResources>(GameSceneResources::listForCurrentState());
    EXPECT_TRUE(sheetLoaded("res/map_goods_0.plist"));
    EXPECT_TRUE(textureLoaded("imgs/map_bg_0.png"));
    EXPECT_TRUE(textureLoaded("imgs/rope_2.png"));

    // The map's last level is won and the next map's pictures are in use elsewhere.
    data->currentMap = 1u;
    // The current state now points at other pictures. A list worked out anew at destruction would
    // remove those and leave the old ones behind.
    data->equippedCar = 3u;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/map_goods_1.plist");
    engine::TextureCache::getInstance()->addImage("imgs/map_bg_1.png");
    engine::TextureCache::getInstance()->addImage("imgs/rope_3.png");
    // Runs the destructor, which has to use the list from construction: map 0 and rope 2 go, map 1
    // and rope 3 stay.
    resources.reset();

    EXPECT_FALSE(sheetLoaded("res/map_goods_0.plist"));
    EXPECT_FALSE(textureLoaded("res/map_goods_0.png"));
    EXPECT_FALSE(textureLoaded("imgs/map_bg_0.png"));
    EXPECT_FALSE(textureLoaded("imgs/rope_2.png"));
    EXPECT_FALSE(sheetLoaded("res/cars.plist"));
    EXPECT_TRUE(sheetLoaded("res/map_goods_1.plist"));
    EXPECT_TRUE(textureLoaded("imgs/map_bg_1.png"));
    EXPECT_TRUE(textureLoaded("imgs/rope_3.png"));
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

TEST_F(SceneResourcesTest, IndicesOutsideTheTablesLoadNothingOfTheirKind) {
    // 4 and 6 are the first indices past the tables, which end at map 3 and machine 5.
    const SceneResources::List list = GameSceneResources::listFor(4, 6);
    for (const auto& resource : list.load) {
        EXPECT_EQ(resource.file.find("map_"), std::string::npos) << resource.file;
        EXPECT_EQ(resource.file.find("rope_"), std::string::npos) << resource.file;
    }
    // Of the usual 7 entries, the goods sheet, the background and the rope drop out, which leaves
    // the three common sheets and the one for the cars.
    EXPECT_EQ(list.load.size(), 4u);
    { SceneResources loaded(list); }
    // Loading and removing the shortened list must not ask for a picture that does not exist, such
    // as one named after map 4.
    EXPECT_EQ(engine.missingResources(), std::vector<std::string>{});
}

} // namespace
