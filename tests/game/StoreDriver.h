// StoreDriver: finds the parts of a running store and touches them the way a player does, for
// the store tests. Positions are taken from the nodes themselves, in design points.
#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/Scene.h"
#include "game/app/StoreScene.h"
#include "game/app/ZkExitableLayer.h"
#include "game/store/ItemInfoPanel.h"
#include "game/store/ScorllView.h"
#include "game/store/StoreItem.h"
#include "game/store/StoreLayer.h"
#include "support/FirstChildOf.h"
#include "support/HeadlessEngine.h"
#include "support/Nodes.h"
#include "support/SavedState.h"

namespace storetest {

using testsupport::firstChildOf;

// Zoom-in and zoom-out of a panel take 0.5 s.
inline constexpr float PANEL_SECONDS = 0.6f;

// Pushes a new store over the running scene, as its openers do, and steps to it.
inline StoreScene* openStore(testsupport::HeadlessEngine& engine, FROM_WHERE_RNTER_STORE from) {
    StoreScene* store = StoreScene::create();
    if (store != nullptr) {
        store->gotoStore(from);
        engine::Director::getInstance()->pushScene(store);
        engine.stepFrames(1);
    }
    return store;
}

inline StoreLayer* storeLayer() {
    return firstChildOf<StoreLayer>(dynamic_cast<StoreScene*>(testsupport::runningScene()));
}

inline StoreItem* tile(StoreItemType type, int index) {
    StoreLayer* layer = storeLayer();
    ScorllView* view = layer != nullptr ? layer->getView(type) : nullptr;
    return view != nullptr ? dynamic_cast<StoreItem*>(view->getItems().at(index)) : nullptr;
}

inline engine::MenuItemToggle* tab(int tag) {
    return dynamic_cast<engine::MenuItemToggle*>(storeLayer()->getTabMenu()->getChildByTag(tag));
}

// Whatever is open under the dialog tag on the running scene.
inline engine::Node* openDialog() {
    return testsupport::runningScene()->getChildByTag(testsupport::DIALOG_TAG);
}

// Taps a tile and lets the panel zoom in.
inline ItemInfoPanel* openPanel(testsupport::HeadlessEngine& engine, StoreItemType type,
                                int index) {
    if (type != storeLayer()->getCurrentTab()) {
        engine.tapOn(tab(type == STORE_ITEM_PROP ? StoreLayer::TAB_PROP_TAG
                                                 : StoreLayer::TAB_EQUIPMENT_TAG));
    }
    engine.tapOn(tile(type, index));
    engine.step(PANEL_SECONDS);
    return dynamic_cast<ItemInfoPanel*>(openDialog());
}

// The decoded text of a saved number, "" when the key is missing.
inline std::string saved(const std::string& key) {
    return testsupport::saved::text(key);
}

inline constexpr const char* SAVED_GOLD = testsupport::saved::GOLD;
inline constexpr const char* SAVED_EQUIPPED = testsupport::saved::EQUIPPED;
inline std::string savedProp(int kind) {
    return saved(testsupport::saved::key(testsupport::saved::PROPS, kind));
}
inline std::string savedOwned(int machine) {
    return saved(testsupport::saved::key(testsupport::saved::OWNED, machine));
}

} // namespace storetest
