// StoreItem: one tile of the store, showing a catalogue row's icon and name on the tile
// picture, and for a machine a lock badge while it is not owned or an equipped badge while it
// is in use. A press shows the pressed picture; a confirmed press opens the item information
// panel for the row.
#pragma once

#include "engine/base/Macros.h"
#include "engine/base/Rect.h"
#include "game/data/GameData.h"
#include "game/store/ZkStoreItem.h"

namespace engine {
class Sprite;
}

class StoreItem : public ZkStoreItem {
public:
    static constexpr int TILE_LOCK_TAG = 0xff01;
    static constexpr int TILE_EQUIPPED_TAG = 0xff02;

    CREATE_FUNC(StoreItem)
    bool init() override;

    // Binds the tile to a catalogue row and draws it.
    void setTypeAndIndex(StoreItemType type, int index);
    // Redraws the machine badges from the game state.
    void reset() override;
    bool onTouchBeganHandler(engine::Touch* touch) override;
    bool onTouchEndHandler(bool confirmed) override;
    // Fills the panel singleton and opens it, unless it is already open.
    void showItemInfoPanel();

    int getItemIndex() const { return itemIndex; }
    StoreItemType getItemType() const { return itemType; }
    bool isPressed() const { return pressed; }
    engine::Sprite* getTileSprite() const { return tileSprite; }
    engine::Sprite* getIconSprite() const { return iconSprite; }

protected:
    StoreItem() = default;

private:
    int itemIndex = -1;
    StoreItemType itemType = STORE_ITEM_PROP;
    engine::Sprite* tileSprite = nullptr;
    engine::Sprite* iconSprite = nullptr;
    bool pressed = false;
    engine::Rect touchRect;
};
