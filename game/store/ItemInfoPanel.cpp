/*
 * Builds one store dialog and refills it for whichever prop or machine is chosen. init makes the
 * nodes once; setItemInfo then writes the texts and selects the action button's callback, so it
 * has to run before each showing. The callbacks buy, equip or close, changing GameData before they
 * save it. They share actionArmed, which is set when an item is loaded and cleared as soon as the
 * panel begins to close, so that late taps do not close or equip again.
 */
#include "game/store/ItemInfoPanel.h"

#include <array>
#include <new>

#include "engine/action/JumpBy.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/data/ZkTools.h"
#include "game/store/BuySuccess.h"
#include "game/store/LackGoldPanel.h"
#include "game/store/PanelButton.h"
#include "game/store/SizeShare.h"
#include "game/store/StoreCatalogue.h"
#include "game/ui/Hint.h"
#include "game/ui/ZkColors.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

ItemInfoPanel* ItemInfoPanel::instance = nullptr;

namespace {

constexpr const char* BUTTON_SOUND = "sounds/button.wav";
constexpr const char* BUY_PROP_SOUND = "sounds/store_buy_prop.wav";
constexpr const char* PANEL_FRAME = "info_panel.png";
constexpr const char* ITEM_BACKDROP_FRAME = "item_bg.png";
constexpr const char* MONEY_ICON_FRAME = "icon_money.png";
constexpr float MONEY_ICON_SCALE = 0.6f;
constexpr const char* COUNT_STRIP = "nums/gold_nums.png";
constexpr const char* PRICE_STRIP = "nums/exchange_price_nums.png";
constexpr int PRICE_GLYPHS = 11;
// The strip starts at the character just before '0', so eleven glyphs cover '/' and the ten
// digits. Starting at '0' would show each digit as its neighbour.
constexpr char PRICE_FIRST_GLYPH = '/';

constexpr const char* BUY_TEXT = "iteminfopanel_buy";
constexpr const char* EQUIP_TEXT = "iteminfopanel_equip";
constexpr const char* BACK_TEXT = "str_back";
constexpr const char* LACK_GOLD_TEXT = "str_lack_gold";
constexpr const char* PURCHASE_TEXT = "purchase_success";

// Shares of the panel picture's size.
struct CaptionLayout {
    // The key of the text in the text table, not the words shown.
    const char* text;
    float x;
    float y;
};
constexpr std::array<CaptionLayout, 3> CAPTIONS = {{
    {"str_name", 0.48f, 0.78f},
    {"str_price", 0.48f, 0.63f},
    {"str_info", 0.16f, 0.38f},
}};
constexpr float CAPTION_FONT_SIZE = 32.0f;
constexpr int CAPTION_OUTLINE_WIDTH = 2;
constexpr engine::Color4B CAPTION_OUTLINE_COLOR{227, 94, 76, 255};
constexpr engine::Vec2 MONEY_ICON_SPOT{0.6f, 0.63f};
constexpr engine::Vec2 NAME_SPOT{0.56f, 0.78f};
constexpr engine::Vec2 PRICE_SPOT{0.65f, 0.63f};
constexpr engine::Vec2 DESC_SPOT{0.24f, 0.374f};
constexpr float DESC_WRAP = 0.68f;
constexpr float VALUE_FONT_SIZE = 28.0f;
constexpr engine::Vec2 LEFT_MIDDLE{0.0f, 0.5f};
// The item backdrop: shares of its own size, from the panel's left and top edges.
constexpr float BACKDROP_X = 0.75f;
// Counted down from the top edge. With a panel 400 high and a backdrop 100 high, the centre is at
// 400 - 80 = 320.
constexpr float BACKDROP_DROP = 0.8f;
// Buttons: one button width either side of the middle, 0.85 of a button high.
constexpr float BUTTON_Y = 0.85f;

// The owned count hops 5 points up and back in 0.1 s each way.
constexpr float HOP_SECONDS = 0.1f;
// The jump itself ends 5 points higher; the reversed jump in buyPropSuccessAnimation brings the
// label back down.
constexpr engine::Vec2 HOP_DELTA{0.0f, 5.0f};
constexpr float HOP_HEIGHT = 5.0f;
constexpr int HOP_JUMPS = 1;
constexpr engine::Vec2 HINT_SPOT{0.5f, 0.45f};
constexpr float HINT_SECONDS = 0.5f;

// High enough to lie above siblings with ordinary orders, including the panel that is still
// closing.
constexpr int BUY_SUCCESS_Z_ORDER = 0x10000;

std::string textOf(const char* name) {
    return ZkTextManager::getInstance()->getStringByName(name);
}

} // namespace

// The panel is not autoreleased: the static pointer keeps the reference from its creation, so it
// outlives each showing. A failed build is deleted and the pointer stays null, so callers must
// expect null, and the next call tries again.
ItemInfoPanel* ItemInfoPanel::getInstance() {
    if (instance == nullptr) {
        auto* panel = new (std::nothrow) ItemInfoPanel();
        if (panel != nullptr && panel->init()) {
            instance = panel;
        } else {
            delete panel;
        }
    }
    return instance;
}

void ItemInfoPanel::releaseInstance() {
    if (instance != nullptr) {
        ItemInfoPanel* panel = instance;
        // Cleared before the release, so code run by the destruction cannot reach the dying panel
        // through the pointer.
        instance = nullptr;
        panel->release();
    }
}

// The order matters: panelSize must be known before the captions and buttons are placed, and
// panelMenu must be in the panel before it receives the buttons. False means the object is
// unusable, and getInstance discards it.
bool ItemInfoPanel::init() {
    if (!ZkExitableLayer::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    panelSprite = engine::Sprite::createWithSpriteFrameName(PANEL_FRAME);
    panelMenu = engine::Menu::create();
    if (panelSprite == nullptr || panelMenu == nullptr) {
        return false;
    }
    panelSize = panelSprite->getContentSize();
    panelSprite->setPosition(window.width / 2, window.height / 2);
    addChild(panelSprite);
    panelMenu->setPosition(engine::Vec2::ZERO);
    // The menu is a child of the panel picture, so button places are in the panel's space and not
    // the window's.
    panelSprite->addChild(panelMenu);

    engine::Sprite* backdrop = engine::Sprite::createWithSpriteFrameName(ITEM_BACKDROP_FRAME);
    countLabel = engine::Label::createWithDigitStrip(COUNT_STRIP);
    // Left without a picture until setItemInfo gives it the item's icon.
    iconSprite = engine::Sprite::create();
    if (backdrop == nullptr || countLabel == nullptr || iconSprite == nullptr) {
        return false;
    }
    const engine::Size backdropSize = backdrop->getContentSize();
    backdrop->setPosition(BACKDROP_X * backdropSize.width,
                          panelSize.height - BACKDROP_DROP * backdropSize.height);
    panelSprite->addChild(backdrop);
    // Anchored at its bottom right corner, so the number grows to the left and stays within the
    // backdrop's edge.
    countLabel->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    countLabel->setPosition(backdropSize.width, 0.0f);
    countLabel->setVisible(false);
    backdrop->addChild(countLabel);
    iconSprite->setPosition(backdropSize.width / 2, backdropSize.height / 2);
    backdrop->addChild(iconSprite);
    return addCaptions() && addButtons();
}

bool ItemInfoPanel::addCaptions() {
    for (const CaptionLayout& layout : CAPTIONS) {
        // A fixed caption that cannot be made is left out. The value labels below are required,
        // because setItemInfo writes to them without a check.
        if (engine::Label* caption = ZkLabelUtils::createLabelWithSizeColorAndOutline(
                textOf(layout.text), CAPTION_FONT_SIZE, ZkColors::WHITE, CAPTION_OUTLINE_WIDTH,
                CAPTION_OUTLINE_COLOR)) {
            caption->setPosition(atShare(panelSize, engine::Vec2(layout.x, layout.y)));
            panelSprite->addChild(caption);
        }
    }
    moneyIcon = engine::Sprite::createWithSpriteFrameName(MONEY_ICON_FRAME);
    nameLabel = ZkLabelUtils::createLabelWithFontSizeAndColor("", VALUE_FONT_SIZE, ZkColors::CYAN);
    priceLabel = engine::Label::createWithDigitStrip(PRICE_STRIP, PRICE_GLYPHS, PRICE_FIRST_GLYPH);
    descLabel = ZkLabelUtils::createLabelWithFontSizeAndColor("", VALUE_FONT_SIZE, ZkColors::CYAN);
    if (moneyIcon == nullptr || nameLabel == nullptr || priceLabel == nullptr ||
        descLabel == nullptr) {
        return false;
    }
    moneyIcon->setScale(MONEY_ICON_SCALE);
    moneyIcon->setPosition(atShare(panelSize, MONEY_ICON_SPOT));
    panelSprite->addChild(moneyIcon);
    // Values are anchored at their left middle, so texts of different lengths start at the same
    // place.
    nameLabel->setAnchorPoint(LEFT_MIDDLE);
    nameLabel->setPosition(atShare(panelSize, NAME_SPOT));
    panelSprite->addChild(nameLabel);
    priceLabel->setAnchorPoint(LEFT_MIDDLE);
    priceLabel->setPosition(atShare(panelSize, PRICE_SPOT));
    panelSprite->addChild(priceLabel);
    descLabel->setMaxLineWidth(DESC_WRAP * panelSize.width);
    descLabel->setAnchorPoint(LEFT_MIDDLE);
    descLabel->setPosition(atShare(panelSize, DESC_SPOT));
    panelSprite->addChild(descLabel);
    return true;
}

bool ItemInfoPanel::addButtons() {
    backItem = PanelButton::create(textOf(BACK_TEXT),
                                   [this](engine::Ref* sender) { btnCloseCallback(sender); });
    // Created with no caption and no callback; both depend on the item and are set by setItemInfo.
    actionItem = PanelButton::create("", engine::MenuCallback());
    actionLabel = PanelButton::captionOf(actionItem);
    if (backItem == nullptr || actionItem == nullptr || actionLabel == nullptr) {
        return false;
    }
    buttonSize = actionItem->getContentSize();
    // With a panel 600 wide and buttons 140 wide, back is centred at 440 and the action button at
    // 160, leaving a gap of one button width between them.
    backItem->setPosition(panelSize.width / 2 + buttonSize.width, BUTTON_Y * buttonSize.height);
    actionItem->setPosition(panelSize.width / 2 - buttonSize.width, BUTTON_Y * buttonSize.height);
    panelMenu->addChild(backItem);
    panelMenu->addChild(actionItem);
    return true;
}

// Undoes what the previous item may have left: a hidden action button, a centred back button, a
// visible count and a disarmed panel. ownedCount must be set beforehand, since its text is written
// here.
void ItemInfoPanel::reset() {
    moneyIcon->setSpriteFrame(MONEY_ICON_FRAME);
    moneyIcon->setScale(MONEY_ICON_SCALE);
    actionItem->setVisible(true);
    backItem->setPositionX(panelSize.width / 2 + buttonSize.width);
    countLabel->setVisible(false);
    countLabel->setString(ZkTools::zkIntToStr(ownedCount));
    actionArmed = true;
}

// Loads an item into the shared panel. The owned count is read first, then the catalogue texts are
// written, then reset restores the common layout, and only after that does the item's type or
// state adjust it.
void ItemInfoPanel::setItemInfo(StoreItemType type, int index) {
    GameData* data = GameData::getInstance();
    itemIndex = index;
    itemType = type;
    // Only props have a count; a machine's index would read past the prop counts.
    ownedCount =
        type == STORE_ITEM_PROP && index >= 0 && index < GameData::PROP_KIND_COUNT
            ? static_cast<int>(data->propCounts[static_cast<std::size_t>(index)].getValue())
            : 0;
    if (const StoreCatalogueEntry* entry = storeCatalogueEntry(type, index)) {
        iconSprite->setSpriteFrame(entry->iconFrame);
        nameLabel->setString(textOf(entry->nameText));
        priceLabel->setString(ZkTools::zkIntToStr(static_cast<int>(entry->price)));
        descLabel->setString(textOf(entry->infoText));
    }
    // Must come before the branches below; run later, it would hide the count again and bring back
    // the action button.
    reset();
    if (type == STORE_ITEM_PROP) {
        countLabel->setVisible(true);
        actionLabel->setString(textOf(BUY_TEXT));
        actionItem->setCallback([this](engine::Ref* sender) { btnBuyCallback(sender); });
        return;
    }
    // A machine offers one action at most: equip when owned, buy when not.
    switch (data->getEquiptStateByIndex(index)) {
    case EQUIP_STATE_OWNED:
        actionLabel->setString(textOf(EQUIP_TEXT));
        actionItem->setCallback([this](engine::Ref* sender) { btnEquipCallback(sender); });
        break;
    case EQUIP_STATE_NOT_OWNED:
        actionLabel->setString(textOf(BUY_TEXT));
        actionItem->setCallback([this](engine::Ref* sender) { btnBuyCallback(sender); });
        break;
    // In any other state there is nothing to do but go back, so the action button is hidden, loses
    // its old callback, and the back button moves to the middle.
    default:
        actionItem->setVisible(false);
        actionItem->setCallback(engine::MenuCallback());
        backItem->setPositionX(panelSize.width / 2);
        break;
    }
}

// Handles both kinds of item. A prop may be bought again and again while the panel stays open; a
// machine purchase closes it.
void ItemInfoPanel::btnBuyCallback(engine::Ref*) {
    GameData* data = GameData::getInstance();
    data->playSoundEffect(BUTTON_SOUND);
    // Looked up again at the moment of buying, so the price charged comes from the catalogue and
    // not from the label.
    const StoreCatalogueEntry* entry = storeCatalogueEntry(itemType, itemIndex);
    if (entry == nullptr) {
        return;
    }
    // A machine is bought once: a second tap during the close must not charge again.
    if (itemType == STORE_ITEM_EQUIPMENT &&
        (!actionArmed || data->getEquiptStateByIndex(itemIndex) != EQUIP_STATE_NOT_OWNED)) {
        return;
    }
    // Exactly enough is accepted: 500 gold buys an item priced 500, while 499 leads to the dialog
    // about missing gold.
    if (data->money.getValue() < entry->price) {
        if (!actionArmed) {
            return;
        }
        // Disarmed first, so a second tap during the close returns above instead of opening
        // another dialog.
        actionArmed = false;
        onQuit();
        ZkExitableLayer::openOnRunningScene(LackGoldPanel::create(LACK_GOLD_TEXT));
        return;
    }
    // Payment and item both change before dataChanged and saveData, so neither the screens that
    // react nor the saved game see one without the other.
    data->money -= entry->price;
    data->buyItemByTypeAndIndex(itemType, itemIndex);
    data->dataChanged();
    data->saveData();
    buySuccessAction();
}

void ItemInfoPanel::buySuccessAction() {
    if (itemType == STORE_ITEM_PROP) {
        // The panel keeps its own copy of the count, so it is raised here by the one prop just
        // bought.
        ownedCount += 1;
        buyPropSuccessAnimation();
        return;
    }
    if (!actionArmed) {
        return;
    }
    actionArmed = false;
    onQuit();
    // create makes only the veil; initWithImage adds the picture of this machine. The purchase is
    // already saved, so if either fails the player merely misses the celebration.
    BuySuccess* celebration = BuySuccess::create();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (celebration != nullptr && running != nullptr && celebration->initWithImage(itemIndex)) {
        // Added to the scene and not to this panel, which is on its way out and would take a child
        // with it.
        running->addChild(celebration, BUY_SUCCESS_Z_ORDER);
    }
}

void ItemInfoPanel::buyPropSuccessAnimation() {
    GameData::getInstance()->playSoundEffect(BUY_PROP_SOUND);
    countLabel->setString(ZkTools::zkIntToStr(ownedCount));
    auto* hop = engine::JumpBy::create(HOP_SECONDS, HOP_DELTA, HOP_HEIGHT, HOP_JUMPS);
    // The reverse has the opposite displacement, +5 then -5, so the label ends where it began
    // however many props are bought one after another.
    countLabel->runAction(engine::Sequence::create(hop, hop->reverse(), nullptr));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The hint is an extra: when there is none, the sound and the hopping count still confirm the
    // purchase.
    if (Hint* hint = Hint::getInstance()) {
        hint->setPosition(atShare(window, HINT_SPOT));
        hint->setHint(textOf(PURCHASE_TEXT), HINT_SECONDS);
    }
}

void ItemInfoPanel::btnEquipCallback(engine::Ref*) {
    GameData* data = GameData::getInstance();
    data->playSoundEffect(BUTTON_SOUND);
    // Tested after the click sound, so a late tap is still heard but does not equip and save a
    // second time.
    if (!actionArmed) {
        return;
    }
    actionArmed = false;
    data->equiptWeaponByIndex(itemIndex);
    data->dataChanged();
    data->saveData();
    onQuit();
}

// Disarms here as well, so a close that does not come through one of the buttons also blocks later
// taps.
void ItemInfoPanel::onQuit() {
    actionArmed = false;
    ZkExitableLayer::onQuit();
}

// Shares the flag with the action button, so whichever closes the panel first wins and a back tap
// after that does nothing more than click.
void ItemInfoPanel::btnCloseCallback(engine::Ref*) {
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    if (!actionArmed) {
        return;
    }
    actionArmed = false;
    onQuit();
}
