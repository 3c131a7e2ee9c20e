// Every panel that shows text, built in each of the six languages as the game builds it: no
// label runs outside the plate it is drawn on or into its rim, and a contact sheet of each
// panel in all six languages is written to the test output folder as "sheet-<panel>.png"
// (two columns: en fr / ja ko / ru zh), for a person to look over.
#include "game/ScreenTestFixture.h"
#include "game/StoreDriver.h"
#include "resources/TextTables.h"
#include "support/PanelSheet.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameModelScene.h"
#include "game/app/LevelScene.h"
#include "game/app/MapScene.h"
#include "game/maps/Unlock.h"
#include "game/store/LackGoldPanel.h"
#include "game/ui/ZkTextManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace storetest;

using testsupport::Panel;
using testsupport::Plate;

// These plates are shared by several panels: the info plate by the help and the item panels, the
// dialog plate by both store dialogs, and the button plate by the dialogs and the item panels.
const Plate kInfoPanel{"info_panel.png", 28.0f};
const Plate kDialog{"dialog_bg.png", 24.0f};
const Plate kPanelButton{"btn_panel_nor.png", 6.0f};

class PanelSheets : public screentest::ScreenTestFixture {
protected:
    // leave() still runs a scene on the engine, so it has to come before the base class tears
    // down. Clearing the language override last keeps this test's language from reaching the next
    // test.
    void TearDown() override {
        leave();
        ScreenTestFixture::TearDown();
        ItemInfoPanel::releaseInstance();
        engine::DeviceLanguage::clearOverride();
    }

    // Puts an empty scene in place of the panel first and only then releases the shared instances
    // the panel was built with. The next panel then starts from new ones.
    void leave() {
        engine.runScene(engine::Scene::create());
        ItemInfoPanel::releaseInstance();
        ZkTextManager::releaseInstance();
        GameData::releaseInstance();
    }

    void sheetOf(const std::vector<Panel>& panels) {
        // The sheet writer gets leave() as a callback, so it can clear one panel away without
        // knowing this fixture.
        testsupport::writePanelSheets(engine, panels, [this] { leave(); });
    }

    void openStoreOn(StoreItemType type) {
        ASSERT_NE(openStore(engine, FROM_MAIN_MENU), nullptr);
        // Only the equipment tab is ever tapped, so type must be either the tab the store opens on
        // or equipment. When the store already shows the wanted tab, no tap is made.
        if (type != storeLayer()->getCurrentTab()) {
            engine.tapOn(tab(StoreLayer::TAB_EQUIPMENT_TAG));
        }
        engine.step(PANEL_SECONDS);
    }

    // The dialog opens on whatever scene is running, so the store has to be opened first to lie
    // behind it. The message is a text key such as "str_lack_gold".
    void openDialogOnStore(const char* message) {
        ASSERT_NE(openStore(engine, FROM_MAIN_MENU), nullptr);
        ZkExitableLayer::openOnRunningScene(LackGoldPanel::create(message));
        engine.step(PANEL_SECONDS);
    }
};

TEST_F(PanelSheets, MenuHelpAndSelectionScreens) {
    sheetOf({
        {"menu", {}, [this] { showMenu(1.0f); }},
        {"help",
         {kInfoPanel},
         [this] {
             // The help opens from the menu, so the menu is shown briefly first. The menu's own
             // sheet gives it a full second.
             showMenu(0.1f);
             openHelp();
         }},
        {"modes",
         {},
         [this] {
             engine.runScene(GameModelScene::create());
             engine.step(1.0f);
         }},
        {"maps",
         {},
         [this] {
             engine.runScene(MapScene::create());
             engine.step(1.0f);
         }},
        {"levels",
         {{"map_name_bg.png", 6.0f}},
         [this] {
             engine.runScene(LevelScene::create());
             engine.step(1.0f);
         }},
        {"unlock",
         {{"unlock_panel.png", 14.0f}},
         [this] {
             // The unlock panel is placed on a bare scene, so the sheet is loaded by hand before
             // the panel is created.
             engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                 "res/game_scene.plist");
             engine::Scene* scene = engine::Scene::create();
             engine.runScene(scene);
             scene->addChild(Unlock::create(nullptr));
             engine.step(0.5f);
         }},
    });
}

TEST_F(PanelSheets, StoreAndItsDialogs) {
    sheetOf({
        {"store-props",
         {{"btn_store_item_nor.png", 12.0f}, {"item_tag_bg.png", 2.0f}},
         [this] { openStoreOn(STORE_ITEM_PROP); }},
        {"store-machines",
         {{"btn_store_item_nor.png", 12.0f}, {"item_tag_bg.png", 2.0f}},
         [this] { openStoreOn(STORE_ITEM_EQUIPMENT); }},
        {"lack-gold", {kDialog, kPanelButton}, [this] { openDialogOnStore("str_lack_gold"); }},
        {"free-gold", {kDialog, kPanelButton}, [this] { openDialogOnStore("str_watch_ad_tips"); }},
    });
}

TEST_F(PanelSheets, ItemPanels) {
    std::vector<Panel> panels;
    for (int prop = 0; prop < 5; ++prop) {
        // The lambda runs only after the loop has ended, so it captures prop by value; a reference
        // would no longer be valid. Sheet names count from 1 while the index counts from 0: prop 0
        // becomes "item-prop1".
        panels.push_back(
            {"item-prop" + std::to_string(prop + 1), {kInfoPanel, kPanelButton}, [this, prop] {
                 openStoreOn(STORE_ITEM_PROP);
                 ASSERT_NE(openPanel(engine, STORE_ITEM_PROP, prop), nullptr);
             }});
    }
    for (int car = 0; car < 6; ++car) {
        // Cars keep their index in the name, so the sheets run from "item-car0" to "item-car5".
        panels.push_back(
            {"item-car" + std::to_string(car), {kInfoPanel, kPanelButton}, [this, car] {
                 openStoreOn(STORE_ITEM_EQUIPMENT);
                 ASSERT_NE(openPanel(engine, STORE_ITEM_EQUIPMENT, car), nullptr);
             }});
    }
    // Up to here the panels are only described. The store is opened and the panels are built from
    // this call on.
    sheetOf(panels);
}

} // namespace
