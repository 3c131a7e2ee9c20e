/*
 * Builds the store screen and keeps it in step with the game state. init adds background, wallet
 * and tab menu before the two grids, because its last step, viewShowHandler, sets the toggles of
 * that menu. Both grids exist from then on at the same place; switching tabs only changes which
 * one is visible and records it in currentTab. While the layer is on stage, datachangeHandler
 * writes the gold into the wallet and refreshes the machine badges if their tab is showing. The
 * back item and the back key meet in leaveStore, the one place that pops the scene.
 */
#include "game/store/StoreLayer.h"

#include <array>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/Sprite.h"
#include "game/app/ZkExitableLayer.h"
#include "game/data/ZkTools.h"
#include "game/navigation/SceneNavigation.h"
#include "game/store/ScorllView.h"
#include "game/store/StoreCatalogue.h"
#include "game/store/StoreItem.h"
#include "game/ui/Flash.h"
#include "game/ui/ZkColors.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

namespace {

constexpr const char* BUTTON_SOUND = "sounds/button.wav";

constexpr const char* BACKGROUND_IMAGE = "imgs/comm_bg.png";
constexpr const char* FRAME_FRAME = "store_frame_bg.png";
constexpr float FRAME_SCALE_X = 1.14f;
constexpr float FRAME_SCALE_Y = 0.86f;
constexpr float FRAME_Y = 0.475f;

// The wallet: the gold icon overlaps the left end of its box.
constexpr const char* GOLD_ICON_FRAME = "icon_money.png";
constexpr const char* GOLD_BOX_FRAME = "money_bg.png";
constexpr const char* WALLET_STRIP = "nums/gold_nums.png";
constexpr float WALLET_Y = 0.92f;
constexpr float GOLD_ICON_OFFSET = 0.55f;
constexpr float GOLD_BOX_OFFSET = 0.5f;
constexpr int GOLD_ICON_Z_ORDER = 5;
constexpr int GOLD_BOX_Z_ORDER = 4;

// One tab: the tag it is found by, the text name of its caption and the member function its tap
// calls.
struct TabLayout {
    int tag;
    const char* text;
    void (StoreLayer::*callback)(engine::Ref*);
};
// Rows must follow the values of StoreItemType, since viewShowHandler uses the type as the index
// here. The row number also sets the tab's place: row 0 stands at 0.25 of the window's width, row
// 1 at 0.5.
constexpr std::array<TabLayout, STORE_ITEM_TYPE_COUNT> TABS = {{
    {StoreLayer::TAB_PROP_TAG, "storetab_prop", &StoreLayer::propCallback},
    {StoreLayer::TAB_EQUIPMENT_TAG, "storetab_equip", &StoreLayer::equipmentCallback},
}};
constexpr const char* TAB_ACTIVE_FRAME = "btn_tab_dow.png";
constexpr const char* TAB_INACTIVE_FRAME = "btn_tab_nor.png";
constexpr float TAB_SCALE = 0.86f;
constexpr float TAB_FIRST_X = 0.25f;
constexpr float TAB_STEP_X = 0.25f;
constexpr float TAB_Y = 0.77f;
constexpr float TAB_FONT_SIZE = 36.0f;
constexpr int TAB_OUTLINE_WIDTH = 2;
constexpr int TAB_LABEL_Z_ORDER = 1;

constexpr const char* BACK_NORMAL_FRAME = "btn_back_normal.png";
constexpr const char* BACK_PRESSED_FRAME = "btn_back_down.png";
// Shares of the pressed picture's size, from the window's top left corner.
constexpr float BACK_X = 0.75f;
constexpr float BACK_DROP = 0.6f;
constexpr int TAB_MENU_Z_ORDER = 6;

// The stars on the frame, at shares of its size.
constexpr std::array<StarSpot, 14> FRAME_STARS = {{
    {STAR_0_TWINKLE, 1.75f, 0.0451f, 0.8635f},
    {STAR_2_SPIN, 0.75f, 0.0127f, 0.7015f},
    {STAR_1_TWINKLE, 1.0f, 0.0225f, 0.3722f},
    {STAR_0_TWINKLE, 0.75f, 0.0137f, 0.1553f},
    {STAR_0_TWINKLE, 1.25f, 0.9912f, 0.1673f},
    {STAR_1_TWINKLE, 0.75f, 0.9833f, 0.4137f},
    {STAR_0_TWINKLE, 0.75f, 0.9824f, 0.7644f},
    {STAR_0_TWINKLE, 1.25f, 0.9412f, 0.8648f},
    {STAR_1_TWINKLE, 1.5f, 0.8776f, 0.9183f},
    {STAR_0_TWINKLE, 1.25f, 0.8384f, 0.9210f},
    {STAR_0_SPIN, 0.75f, 0.8247f, 0.9518f},
    {STAR_2_SPIN, 1.75f, 0.7982f, 0.9277f},
    {STAR_1_TWINKLE, 1.0f, 0.7365f, 0.9438f},
    {STAR_0_TWINKLE, 1.5f, 0.7248f, 0.8942f},
}};

// The grids: 2 x 3 cells of 286 x 212 points, the lower left corner 429 points left of the
// window's middle.
constexpr engine::Size VIEW_SIZE{858.0f, 424.0f};
constexpr int VIEW_ROWS = 2;
constexpr int VIEW_COLUMNS = 3;
// Half of the 858 points of VIEW_SIZE, which centres the grid in the window; the two must change
// together.
constexpr float VIEW_LEFT_OF_MIDDLE = 429.0f;
constexpr float VIEW_BOTTOM = 34.0f;
constexpr float TILE_SCALE = 0.845f;
// Indexed by StoreItemType, like TABS, so the order matters here as well.
constexpr std::array<int, STORE_ITEM_TYPE_COUNT> VIEW_TAGS = {StoreLayer::VIEW_PROP_TAG,
                                                              StoreLayer::VIEW_EQUIPMENT_TAG};

// One look of a tab. It has no callback of its own because the toggle that holds it carries the
// tab's callback.
engine::MenuItem* tabState(const char* frame) {
    return engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName(frame),
                                          nullptr);
}

} // namespace

// The checks stop at the first part that fails. The order also sets what later steps may rely on:
// initStoreItems must come after addTabMenu, as it ends by using tabMenu.
bool StoreLayer::init() {
    if (!Layer::init() || !addBackground() || !addWallet() || !addTabMenu()) {
        return false;
    }
    return initStoreItems();
}

bool StoreLayer::addBackground() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Sprite* background = engine::Sprite::create(BACKGROUND_IMAGE);
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(FRAME_FRAME);
    if (background == nullptr || frame == nullptr) {
        return false;
    }
    background->setPosition(window.width / 2, window.height / 2);
    addChild(background);
    frame->setScaleX(FRAME_SCALE_X);
    frame->setScaleY(FRAME_SCALE_Y);
    frame->setPosition(window.width / 2, window.height * FRAME_Y);
    addChild(frame);
    for (const StarSpot& spot : FRAME_STARS) {
        Flash::addStarTo(frame, spot);
    }
    return true;
}

bool StoreLayer::addWallet() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(GOLD_ICON_FRAME);
    engine::Sprite* box = engine::Sprite::createWithSpriteFrameName(GOLD_BOX_FRAME);
    walletLabel = engine::Label::createWithDigitStrip(WALLET_STRIP);
    if (icon == nullptr || box == nullptr || walletLabel == nullptr) {
        return false;
    }
    const float iconWidth = icon->getContentSize().width;
    // Both offsets are shares of the icon's width. With an icon 100 points wide, its centre lies
    // 55 points left of the middle, so it covers -105 to -5, while the box starts at -50: they
    // overlap by 45 points, and the higher z order keeps the icon on top.
    icon->setPosition(window.width / 2 - GOLD_ICON_OFFSET * iconWidth, window.height * WALLET_Y);
    addChild(icon, GOLD_ICON_Z_ORDER);
    // Anchored at the middle of its left edge, so the box grows to the right from the icon
    // whatever its width.
    box->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    box->setPosition(window.width / 2 - GOLD_BOX_OFFSET * iconWidth, window.height * WALLET_Y);
    addChild(box, GOLD_BOX_Z_ORDER);
    // The label is a child of the box, so this is the box's own centre, not a window position. Its
    // text is set by datachangeHandler.
    walletLabel->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
    box->addChild(walletLabel);
    return true;
}

bool StoreLayer::addTabMenu() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    tabMenu = engine::Menu::create();
    if (tabMenu == nullptr) {
        return false;
    }
    // With the menu at the origin, the positions of its items can be given in window coordinates.
    tabMenu->setPosition(engine::Vec2::ZERO);
    for (std::size_t i = 0; i < TABS.size(); ++i) {
        const auto callback = TABS[i].callback;
        // The order of the two looks fixes their indices: active first as 0, inactive second as 1,
        // matching TAB_STATE_ACTIVE and TAB_STATE_INACTIVE. Swapping them would light the wrong
        // tab. The last nullptr ends the list.
        engine::MenuItemToggle* tab = engine::MenuItemToggle::createWithCallback(
            [this, callback](engine::Ref* sender) { (this->*callback)(sender); },
            tabState(TAB_ACTIVE_FRAME), tabState(TAB_INACTIVE_FRAME), nullptr);
        if (tab == nullptr) {
            return false;
        }
        if (engine::Label* caption = ZkLabelUtils::createLabelWithSizeColorAndOutline(
                ZkTextManager::getInstance()->getStringByName(TABS[i].text), TAB_FONT_SIZE,
                ZkColors::GREEN, TAB_OUTLINE_WIDTH, ZkColors::BROWN)) {
            const engine::Size size = tab->getContentSize();
            caption->setPosition(size.width / 2, size.height / 2);
            tab->addChild(caption, TAB_LABEL_Z_ORDER);
        }
        tab->setScale(TAB_SCALE);
        tab->setPosition(window.width * (TAB_FIRST_X + TAB_STEP_X * static_cast<float>(i)),
                         window.height * TAB_Y);
        tabMenu->addChild(tab, 0, TABS[i].tag);
    }
    // Kept in a variable because its size places the button. With a picture of 100 x 80 the centre
    // lies 75 points from the left edge and 48 below the top.
    engine::Sprite* backPressed = engine::Sprite::createWithSpriteFrameName(BACK_PRESSED_FRAME);
    engine::MenuItemSprite* back = engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrameName(BACK_NORMAL_FRAME), backPressed,
        [this](engine::Ref* sender) { btnBackCallback(sender); });
    if (back == nullptr || backPressed == nullptr) {
        return false;
    }
    const engine::Size backSize = backPressed->getContentSize();
    back->setPosition(BACK_X * backSize.width, window.height - BACK_DROP * backSize.height);
    tabMenu->addChild(back);
    addChild(tabMenu, TAB_MENU_Z_ORDER);
    return true;
}

// Makes one grid per item type. A grid that cannot be made fails the whole screen, whereas a tile
// that cannot be made is just left out.
bool StoreLayer::initStoreItems() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    for (StoreItemType type : {STORE_ITEM_PROP, STORE_ITEM_EQUIPMENT}) {
        ScorllView* view = ScorllView::create();
        if (view == nullptr) {
            return false;
        }
        view->setViewSize(VIEW_SIZE);
        view->setLayout(VIEW_ROWS, VIEW_COLUMNS);
        // The count comes from the catalogue, 5 props and 6 machines, so the empty sixth prop row,
        // whose names are null, never reaches a tile.
        for (int index = 0; index < storeItemCount(type); ++index) {
            if (StoreItem* item = StoreItem::create()) {
                item->setTypeAndIndex(type, index);
                item->setScale(TILE_SCALE);
                view->addAItem(item);
            }
        }
        view->setPosition(window.width / 2 - VIEW_LEFT_OF_MIDDLE, VIEW_BOTTOM);
        addChild(view, 0, VIEW_TAGS[static_cast<std::size_t>(type)]);
    }
    // Hides the machine grid, which lies exactly over the prop grid. A hidden grid ignores
    // touches, so only the visible one answers.
    viewShowHandler(STORE_ITEM_PROP);
    return true;
}

// Runs each time the layer comes on stage, so whatever is registered here must be taken back in
// onExit. Otherwise the game state would keep a pointer to a layer that may be gone, and a return
// to the stage would register it twice.
void StoreLayer::onEnter() {
    Layer::onEnter();
    GameData::getInstance()->addAListener(this);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        onKeyReleasedHandler(key, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        keys, this);
}

void StoreLayer::onExit() {
    GameData::getInstance()->removeAListener(this);
    // Also removes the keyboard listener, which was registered with this layer as its target; that
    // is why no pointer to it is kept.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExit();
}

// A type outside the table gives nullptr. A negative value does too, since the cast turns it into
// a huge index that fails the size check.
ScorllView* StoreLayer::getView(StoreItemType type) const {
    const std::size_t slot = static_cast<std::size_t>(type);
    return slot < VIEW_TAGS.size() ? dynamic_cast<ScorllView*>(getChildByTag(VIEW_TAGS[slot]))
                                   : nullptr;
}

void StoreLayer::propCallback(engine::Ref*) {
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    viewShowHandler(STORE_ITEM_PROP);
}

void StoreLayer::equipmentCallback(engine::Ref*) {
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    viewShowHandler(STORE_ITEM_EQUIPMENT);
}

// Sets both tabs and both grids on each call instead of flipping them. A tap on the tab that is
// already active therefore leaves it active, whatever the toggle did with its own state.
void StoreLayer::viewShowHandler(StoreItemType type) {
    currentTab = type;
    for (StoreItemType tabType : {STORE_ITEM_PROP, STORE_ITEM_EQUIPMENT}) {
        engine::Node* view = getView(tabType);
        if (view == nullptr) {
            continue;
        }
        const bool active = tabType == type;
        view->setVisible(active);
        if (auto* tab = dynamic_cast<engine::MenuItemToggle*>(
                tabMenu->getChildByTag(TABS[static_cast<std::size_t>(tabType)].tag))) {
            tab->setSelectedIndex(active ? TAB_STATE_ACTIVE : TAB_STATE_INACTIVE);
        }
    }
}

void StoreLayer::btnBackCallback(engine::Ref*) {
    leaveStore();
}

void StoreLayer::onKeyReleasedHandler(engine::KeyCode key, engine::Event*) {
    // The order of the two tests matters: quitOpenDialog acts as well as answers, so it must run
    // for the back key alone. When it reports true, the key has been spent on the dialog and the
    // store stays.
    if (key != engine::KeyCode::KEY_BACK || ZkExitableLayer::quitOpenDialog()) {
        return;
    }
    leaveStore();
}

void StoreLayer::leaveStore() {
    // Tested before the sound, so a repeated tap or key press while the change is pending is
    // silent as well as harmless to the scene stack.
    if (SceneNavigation::isChangePending()) {
        return;
    }
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    SceneNavigation::pop();
    GameData::getInstance()->dataChanged();
}

// Relies on init having succeeded, as walletLabel is used without a check.
void StoreLayer::datachangeHandler() {
    GameData* data = GameData::getInstance();
    walletLabel->setString(ZkTools::zkIntToStr(static_cast<int>(data->money.getValue())));
    // Only machine tiles have badges that follow the game state; for props a change affects
    // nothing but the wallet here.
    if (currentTab == STORE_ITEM_EQUIPMENT) {
        if (ScorllView* machines = getView(STORE_ITEM_EQUIPMENT)) {
            machines->reset();
        }
    }
}
