// StoreLayer: the store screen: the player's gold, two tabs (props and machines) each with its
// grid of tiles, and the back item. It shows the prop tab first. While on stage it listens to
// the game state (the wallet follows the gold, the machine tiles their badges) and to the back
// key, which first closes an open panel and otherwise leaves the store. Leaving pops the store
// scene once; the screen below then refreshes from the game state.
#pragma once

#include "engine/base/Macros.h"
#include "engine/core/KeyCode.h"
#include "engine/scene/Layer.h"
#include "game/data/GameData.h"
#include "game/data/ZkDataChangeListener.h"

namespace engine {
class Event;
class Label;
class Menu;
class Ref;
} // namespace engine

class ScorllView;

class StoreLayer : public engine::Layer, public ZkDataChangeListener {
public:
    static constexpr int TAB_PROP_TAG = 0xff10;
    static constexpr int TAB_EQUIPMENT_TAG = 0xff11;
    static constexpr int VIEW_PROP_TAG = 0xff20;
    static constexpr int VIEW_EQUIPMENT_TAG = 0xff21;
    // Toggle states: the active tab shows the pressed look.
    static constexpr unsigned int TAB_STATE_ACTIVE = 0;
    static constexpr unsigned int TAB_STATE_INACTIVE = 1;

    CREATE_FUNC(StoreLayer)
    bool init() override;

    void onEnter() override;
    void onExit() override;

    void propCallback(engine::Ref* sender);
    void equipmentCallback(engine::Ref* sender);
    void viewShowHandler(StoreItemType type);
    void btnBackCallback(engine::Ref* sender);
    void onKeyReleasedHandler(engine::KeyCode key, engine::Event* event);
    void datachangeHandler() override;

    StoreItemType getCurrentTab() const { return currentTab; }
    engine::Label* getWalletLabel() const { return walletLabel; }
    engine::Menu* getTabMenu() const { return tabMenu; }
    ScorllView* getView(StoreItemType type) const;

protected:
    StoreLayer() = default;

private:
    bool addBackground();
    bool addWallet();
    bool addTabMenu();
    bool initStoreItems();
    // Pops the store once: a second request before the pop has taken effect (the next frame)
    // would take away the screen below as well.
    void leaveStore();

    engine::Label* walletLabel = nullptr;
    engine::Menu* tabMenu = nullptr;
    StoreItemType currentTab = STORE_ITEM_PROP;
};
