// ItemInfoPanel: the panel a store tile opens: the item's icon, name, price and description
// and one action: "buy" for a prop or a machine not owned, "equip" for an owned machine, none
// for the machine in use (the back button then stands alone in the middle). Buying takes the
// price from the gold, adds the item and saves at once; a prop keeps the panel open and hops
// its owned count, a machine closes it and celebrates with BuySuccess; too little gold closes
// it and offers free gold (LackGoldPanel). The process keeps one panel (the singleton holds a
// counted reference) from its first use until the store leaves the stage; between uses it is
// off the scene, and every use fills it afresh.
#pragma once

#include "engine/base/Size.h"
#include "game/app/ZkExitableLayer.h"
#include "game/data/GameData.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Ref;
class Sprite;
} // namespace engine

class ItemInfoPanel : public ZkExitableLayer {
public:
    static ItemInfoPanel* getInstance();
    // Drops the singleton's reference; a panel still on a scene lives until it is removed.
    static void releaseInstance();
    static ItemInfoPanel* getExistingInstance() { return instance; }

    bool init() override;

    void setItemInfo(StoreItemType type, int index);
    void reset();
    void btnBuyCallback(engine::Ref* sender);
    void btnEquipCallback(engine::Ref* sender);
    void btnCloseCallback(engine::Ref* sender);
    void buySuccessAction();
    void buyPropSuccessAnimation();
    // Closing, by a button or the back key, disarms the panel until its next use.
    void onQuit() override;

    StoreItemType getItemType() const { return itemType; }
    int getItemIndex() const { return itemIndex; }
    int getOwnedCount() const { return ownedCount; }
    bool isActionArmed() const { return actionArmed; }
    engine::Sprite* getIconSprite() const { return iconSprite; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getPriceLabel() const { return priceLabel; }
    engine::Label* getDescLabel() const { return descLabel; }
    engine::Label* getCountLabel() const { return countLabel; }
    engine::MenuItemSprite* getBackItem() const { return backItem; }
    engine::MenuItemSprite* getActionItem() const { return actionItem; }
    engine::Label* getActionLabel() const { return actionLabel; }

protected:
    ItemInfoPanel() = default;

private:
    bool addCaptions();
    bool addButtons();

    static ItemInfoPanel* instance;

    StoreItemType itemType = STORE_ITEM_PROP;
    int itemIndex = -1;
    int ownedCount = 0;
    // Cleared by the first back, equip or machine purchase (and by a purchase that lacks gold),
    // and whenever the panel starts to close, so taps landing during the 0.5 s close do
    // nothing (a prop purchase is not guarded: each tap buys one).
    bool actionArmed = true;
    engine::Size panelSize;
    engine::Size buttonSize;
    engine::Sprite* panelSprite = nullptr;
    engine::Menu* panelMenu = nullptr;
    engine::Sprite* iconSprite = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Label* descLabel = nullptr;
    engine::Sprite* moneyIcon = nullptr;
    engine::Label* countLabel = nullptr;
    engine::MenuItemSprite* backItem = nullptr;
    engine::MenuItemSprite* actionItem = nullptr;
    engine::Label* actionLabel = nullptr;
};
