/*
 * Draws one store tile and turns a confirmed touch on it into an opened information panel. init
 * builds the picture, setTypeAndIndex then binds a catalogue row and finishes by calling reset,
 * which redraws the badges from the game state and can be called again at any later time. The
 * pressed flag links the two touch handlers: only a tile that accepted the beginning of a touch
 * reacts to its end. Icon, name and badges are children of the tile picture, so their spots are
 * shares of its size.
 */
#include "game/store/StoreItem.h"

#include "engine/core/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/store/ItemInfoPanel.h"
#include "game/store/SizeShare.h"
#include "game/store/StoreCatalogue.h"
#include "game/ui/ZkColors.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

namespace {

constexpr const char* TILE_NORMAL_FRAME = "btn_store_item_nor.png";
constexpr const char* TILE_PRESSED_FRAME = "btn_store_item_dow.png";
constexpr const char* ICON_BACKDROP_FRAME = "exchange_item_bg.png";
constexpr const char* LOCK_FRAME = "store_item_lock.png";
constexpr const char* EQUIPPED_BADGE_FRAME = "item_tag_bg.png";
constexpr const char* EQUIPPED_TEXT = "str_equipped";
constexpr const char* PRESS_SOUND = "sounds/button.wav";

// Shares of the tile picture's size.
constexpr engine::Vec2 ICON_BACKDROP_SPOT{0.5f, 0.6f};
constexpr engine::Vec2 ICON_SPOT{0.5f, 0.575f};
constexpr engine::Vec2 NAME_SPOT{0.52f, 0.22f};
constexpr engine::Vec2 LOCK_SPOT{0.8f, 0.8f};
constexpr engine::Vec2 EQUIPPED_SPOT{0.75f, 0.82f};
// Share of the equipped badge's own size.
constexpr engine::Vec2 EQUIPPED_TEXT_SPOT{0.5f, 0.55f};
// Backdrop, icon and name are added with the default order, so a badge at 2 is drawn over them
// wherever they overlap.
constexpr int BADGE_Z_ORDER = 2;
// Longer names shrink to these shares of their picture's width, clear of its rim (the name
// sits right of the tile's middle).
constexpr float NAME_ROOM = 0.82f;
constexpr float EQUIPPED_TEXT_ROOM = 0.88f;

constexpr float NAME_FONT_SIZE = 26.0f;
constexpr int NAME_OUTLINE_WIDTH = 4;
constexpr float EQUIPPED_FONT_SIZE = 24.0f;
constexpr int EQUIPPED_OUTLINE_WIDTH = 2;

} // namespace

bool StoreItem::init() {
    if (!ZkStoreItem::init()) {
        return false;
    }
    tileSprite = engine::Sprite::createWithSpriteFrameName(TILE_NORMAL_FRAME);
    // Starts without a picture; setTypeAndIndex gives it the frame of the bound row.
    iconSprite = engine::Sprite::create();
    engine::Sprite* backdrop = engine::Sprite::createWithSpriteFrameName(ICON_BACKDROP_FRAME);
    if (tileSprite == nullptr || iconSprite == nullptr || backdrop == nullptr) {
        return false;
    }
    const engine::Size size = tileSprite->getContentSize();
    // The rectangle is centred on the node's origin because the tile picture is too: a picture of
    // 200 x 100 gives x from -100 to 100 and y from -50 to 50. It stays in unscaled units, as the
    // touch is converted to this node's space before the test, which also accounts for the tile's
    // scale.
    touchRect = engine::Rect(-size.width / 2, -size.height / 2, size.width, size.height);
    addChild(tileSprite);
    backdrop->setPosition(atShare(size, ICON_BACKDROP_SPOT));
    tileSprite->addChild(backdrop);
    iconSprite->setPosition(atShare(size, ICON_SPOT));
    tileSprite->addChild(iconSprite);
    return true;
}

// Needs a successful init, and is meant for one call per tile: each call adds a name label without
// removing an earlier one. Outside the catalogue the type and index are still stored, but nothing
// is drawn.
void StoreItem::setTypeAndIndex(StoreItemType type, int index) {
    itemType = type;
    itemIndex = index;
    const StoreCatalogueEntry* entry = storeCatalogueEntry(type, index);
    if (entry == nullptr) {
        return;
    }
    iconSprite->setSpriteFrame(entry->iconFrame);
    if (engine::Label* name = ZkLabelUtils::createLabelWithSizeColorAndOutline(
            ZkTextManager::getInstance()->getStringByName(entry->nameText), NAME_FONT_SIZE,
            ZkColors::WHITE, NAME_OUTLINE_WIDTH, ZkColors::DARK_RED)) {
        // On a tile 200 points wide the name is centred at 104 and may take 164 points, so it
        // spans 22 to 186 at most.
        name->setPosition(atShare(tileSprite->getContentSize(), NAME_SPOT));
        ZkLabelUtils::shrinkToWidth(name, NAME_ROOM * tileSprite->getContentSize().width);
        tileSprite->addChild(name);
    }
    reset();
}

void StoreItem::reset() {
    // Props carry no badges, and index -1 marks a tile that is not bound to a row yet.
    if (itemType != STORE_ITEM_EQUIPMENT || itemIndex < 0) {
        return;
    }
    // Both badges go first, so repeated calls never stack them and a machine that was just bought
    // loses its lock. A state that is neither not-owned nor equipped leaves the tile bare.
    tileSprite->removeChildByTag(TILE_LOCK_TAG, true);
    tileSprite->removeChildByTag(TILE_EQUIPPED_TAG, true);
    const engine::Size size = tileSprite->getContentSize();
    const int state = GameData::getInstance()->getEquiptStateByIndex(itemIndex);
    if (state == EQUIP_STATE_NOT_OWNED) {
        if (engine::Sprite* lock = engine::Sprite::createWithSpriteFrameName(LOCK_FRAME)) {
            lock->setPosition(atShare(size, LOCK_SPOT));
            tileSprite->addChild(lock, BADGE_Z_ORDER, TILE_LOCK_TAG);
        }
    } else if (state == EQUIP_STATE_EQUIPPED) {
        engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(EQUIPPED_BADGE_FRAME);
        if (badge == nullptr) {
            return;
        }
        // The text is optional: if the label cannot be made, the badge is still shown without it.
        if (engine::Label* text = ZkLabelUtils::createLabelWithSizeColorAndOutline(
                ZkTextManager::getInstance()->getStringByName(EQUIPPED_TEXT), EQUIPPED_FONT_SIZE,
                ZkColors::WHITE, EQUIPPED_OUTLINE_WIDTH, ZkColors::DARK_RED)) {
            text->setPosition(atShare(badge->getContentSize(), EQUIPPED_TEXT_SPOT));
            ZkLabelUtils::shrinkToWidth(text, EQUIPPED_TEXT_ROOM * badge->getContentSize().width);
            badge->addChild(text);
        }
        badge->setPosition(atShare(size, EQUIPPED_SPOT));
        tileSprite->addChild(badge, BADGE_Z_ORDER, TILE_EQUIPPED_TAG);
    }
}

bool StoreItem::onTouchBeganHandler(engine::Touch* touch) {
    if (!touchRect.containsPoint(convertTouchToNodeSpaceAR(touch))) {
        return false;
    }
    pressed = true;
    tileSprite->setSpriteFrame(TILE_PRESSED_FRAME);
    return true;
}

// Does nothing on a tile that is not pressed, so the grid can report the end of a touch to all its
// tiles. The normal picture and the cleared flag come before the panel opens, and a cancelled
// press gets them too, without sound or panel.
bool StoreItem::onTouchEndHandler(bool confirmed) {
    if (!pressed) {
        return false;
    }
    tileSprite->setSpriteFrame(TILE_NORMAL_FRAME);
    pressed = false;
    if (confirmed) {
        GameData::getInstance()->playSoundEffect(PRESS_SOUND);
        showItemInfoPanel();
    }
    return true;
}

void StoreItem::showItemInfoPanel() {
    ItemInfoPanel* panel = ItemInfoPanel::getInstance();
    // The panel is one shared object, and a parent means it is already on stage. Returning before
    // setItemInfo keeps the open panel on the item it shows.
    if (panel == nullptr || panel->getParent() != nullptr) {
        return;
    }
    panel->setItemInfo(itemType, itemIndex);
    ZkExitableLayer::openOnRunningScene(panel);
}
