/*
 * Builds the level grid screen and turns a tap on it into a choice in GameData and a scene change.
 * init reads the current map, hands the paged view one button per level and binds each button to
 * levelSelectCallback, so a tap travels from StoreView through the LevelButton back to this layer.
 * Page turns leave StoreView through another callback, which moves the lit page mark. The view
 * must know its size before it gets buttons, and must exist before the marks, which take their
 * page count from it.
 */
#include "game/levels/LevelMapLayer.h"

#include <array>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/app/MapScene.h"
#include "game/app/StoreScene.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameScene.h"
#include "game/levels/LevelButton.h"
#include "game/levels/LevelPageMarks.h"
#include "game/levels/StoreView.h"
#include "game/navigation/SceneNavigation.h"
#include "game/ui/CornerBorders.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

namespace {

constexpr const char* BACK_NORMAL_FRAME = "btn_back_normal.png";
constexpr const char* BACK_PRESSED_FRAME = "btn_back_down.png";
// The back and store buttons' centres sit this many of their own sizes in from the top corners.
constexpr float BUTTON_INSET = 0.75f;
constexpr int MENU_Z = 9;

constexpr const char* TITLE_FRAME = "map_name_bg.png";
constexpr int TITLE_Z = 10;
// The title hangs from the top of the window by this share of its height.
constexpr float TITLE_DROP = 0.375f;
// Indexed by the map number, so the order must match the maps'. If MAP_COUNT grows without a new
// key here, the array still compiles and its last entries are null pointers.
constexpr std::array<const char*, GameData::MAP_COUNT> MAP_NAMES = {
    "str_map_name_0", "str_map_name_1", "str_map_name_2", "str_map_name_3"};
// Centred across the plate's face.
constexpr engine::Vec2 TITLE_TEXT_SPOT{0.5f, 0.47f};
// Captions wider than this share of their picture shrink to it, clear of the picture's rim.
constexpr float TITLE_TEXT_ROOM = 0.84f;
constexpr float TITLE_FONT_SIZE = 40.0f;
constexpr engine::Color4B TITLE_COLOR{85, 41, 14, 255};
constexpr int TITLE_OUTLINE_WIDTH = 4;
constexpr engine::Color4B TITLE_OUTLINE_COLOR{255, 176, 79, 255};

constexpr const char* STORE_NORMAL_FRAME = "btn_store_nor.png";
constexpr const char* STORE_PRESSED_FRAME = "btn_store_dow.png";
constexpr const char* STORE_TEXT = "str_store";
constexpr engine::Vec2 STORE_TEXT_SPOT{0.5f, 0.55f};
constexpr float STORE_TEXT_ROOM = 0.85f;
constexpr float STORE_FONT_SIZE = 40.0f;
constexpr engine::Color4B STORE_COLOR{253, 211, 26, 255};
constexpr int STORE_OUTLINE_WIDTH = 4;
constexpr engine::Color4B STORE_OUTLINE_COLOR{53, 3, 2, 255};

// Under the paged view's middle, between the first page's slots 0, 5 and 6 and the bottom
// ornament; over the view, which is not clipped there.
constexpr float PAGE_MARKS_Y = 60.0f;
constexpr int PAGE_MARKS_Z = 10;

constexpr const char* STORE_SOUND = "sounds/button.wav";
constexpr const char* LEVEL_SOUND = "sounds/button2.wav";

engine::MenuItemSprite* frameButton(const char* normal, const char* pressed,
                                    const engine::MenuCallback& callback) {
    return engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName(normal),
                                          engine::Sprite::createWithSpriteFrameName(pressed),
                                          callback);
}

} // namespace

bool LevelMapLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    CornerBorders::addTo(this);
    if (!addButtons()) {
        return false;
    }
    const int map = static_cast<int>(GameData::getInstance()->currentMap.getValue());
    addTitle(map);

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Pages fill 12 at a time: the header's 23 levels give two pages, levels 0 to 11 and 12 to 22.
    storeView = StoreView::create(ITEMS_PER_PAGE, GameData::LEVELS_PER_MAP);
    if (storeView == nullptr) {
        return false;
    }
    // Must come before addItem, which works out the places of buttons and page backgrounds from
    // this size and does not revisit them.
    storeView->setViewSize(window);
    storeView->setPosition(engine::Vec2::ZERO);
    for (int level = 0; level < GameData::LEVELS_PER_MAP; ++level) {
        LevelButton* button = LevelButton::create();
        // A button that could not be created is passed on as null and addItem skips it. Later
        // buttons then move up one slot but keep their own level, because levelSelectCallback asks
        // the button for its number and ignores the slot.
        if (button != nullptr) {
            button->setLevelButton(level, map);
            button->setTouchedCallback(this, &LevelMapLayer::levelSelectCallback);
        }
        storeView->addItem(button);
    }
    addChild(storeView);
    addPageMarks(window);
    return true;
}

void LevelMapLayer::addPageMarks(const engine::Size& window) {
    pageMarks = LevelPageMarks::create(storeView->getPageCount());
    if (pageMarks == nullptr) {
        return;
    }
    pageMarks->setPosition(window.width / 2.0f, PAGE_MARKS_Y);
    addChild(pageMarks, PAGE_MARKS_Z);
    // The lambda copies the pointer and does not own the marks. Both nodes are children of this
    // layer, so the marks are there as long as the view can report a page.
    LevelPageMarks* marks = pageMarks;
    storeView->setPageShownCallback([marks](int page) { marks->showPage(page); });
}

bool LevelMapLayer::addButtons() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::MenuItemSprite* back =
        frameButton(BACK_NORMAL_FRAME, BACK_PRESSED_FRAME,
                    [this](engine::Ref* sender) { btnBackCallback(sender); });
    engine::MenuItemSprite* store =
        frameButton(STORE_NORMAL_FRAME, STORE_PRESSED_FRAME,
                    [this](engine::Ref* sender) { storeCallback(sender); });
    engine::Menu* menu = engine::Menu::create();
    if (back == nullptr || store == nullptr || menu == nullptr) {
        return false;
    }
    const engine::Size backSize = back->getContentSize();
    // Both buttons share this height, taken from the back button alone, so their centres line up
    // even if the store picture has another height. A button 100 wide is centred 75 in from its
    // side, which leaves a gap of 25.
    const float buttonsY = window.height - BUTTON_INSET * backSize.height;
    back->setPosition(BUTTON_INSET * backSize.width, buttonsY);
    const engine::Size storeSize = store->getContentSize();
    store->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    store->setPosition(window.width - BUTTON_INSET * storeSize.width, buttonsY);
    if (engine::Label* caption = ZkLabelUtils::createLabelWithSizeColorAndOutline(
            ZkTextManager::getInstance()->getStringByName(STORE_TEXT), STORE_FONT_SIZE, STORE_COLOR,
            STORE_OUTLINE_WIDTH, STORE_OUTLINE_COLOR)) {
        caption->setPosition(STORE_TEXT_SPOT.x * storeSize.width,
                             STORE_TEXT_SPOT.y * storeSize.height);
        ZkLabelUtils::shrinkToWidth(caption, STORE_TEXT_ROOM * storeSize.width);
        store->addChild(caption);
    }
    menu->addChild(back);
    menu->addChild(store);
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu, MENU_Z);
    return true;
}

void LevelMapLayer::addTitle(int map) {
    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName(TITLE_FRAME);
    // The range test protects the MAP_NAMES lookup below; a map number outside the table leaves
    // the screen without a title, and init goes on.
    if (title == nullptr || map < 0 || map >= GameData::MAP_COUNT) {
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size size = title->getContentSize();
    // Half the plate is more than TITLE_DROP, so its top eighth lies above the window: a plate 80
    // high has its centre 30 below the edge and its top 10 above it.
    title->setPosition(window.width / 2, window.height - TITLE_DROP * size.height);
    if (engine::Label* name = ZkLabelUtils::createLabelWithSizeColorAndOutline(
            ZkTextManager::getInstance()->getStringByName(MAP_NAMES[static_cast<size_t>(map)]),
            TITLE_FONT_SIZE, TITLE_COLOR, TITLE_OUTLINE_WIDTH, TITLE_OUTLINE_COLOR)) {
        name->setPosition(TITLE_TEXT_SPOT.x * size.width, TITLE_TEXT_SPOT.y * size.height);
        ZkLabelUtils::shrinkToWidth(name, TITLE_TEXT_ROOM * size.width);
        title->addChild(name);
    }
    addChild(title, TITLE_Z);
}

// The store scene is pushed over this one, so the layer can leave and enter again; each entry
// makes a new listener and onExit removes it.
void LevelMapLayer::onEnter() {
    Layer::onEnter();
    keyListener = engine::EventListenerKeyboard::create();
    keyListener->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        onKeyReleasedHandler(key, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener, this);
}

void LevelMapLayer::onExit() {
    if (keyListener != nullptr) {
        getEventDispatcher()->removeEventListener(keyListener);
        keyListener = nullptr;
    }
    Layer::onExit();
}

void LevelMapLayer::btnBackCallback(engine::Ref*) {
    SceneNavigation::replaceWith<MapScene>();
}

void LevelMapLayer::storeCallback(engine::Ref*) {
    if (SceneNavigation::isChangePending()) {
        return;
    }
    GameData::getInstance()->playSoundEffect(STORE_SOUND);
    // Pushed, not replaced: the grid stays below and keeps the page it was showing.
    SceneNavigation::pushWith<StoreScene>(
        [](StoreScene* store) { store->gotoStore(FROM_LEVEL_MAP); });
}

void LevelMapLayer::levelSelectCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<LevelButton*>(sender);
    // A tap during a pending change must not get as far as the write to currentLevel, or it would
    // alter the level of a run that is already being opened.
    if (SceneNavigation::isChangePending() || button == nullptr) {
        return;
    }
    GameData* data = GameData::getInstance();
    data->playSoundEffect(LEVEL_SOUND);
    // Set before GameScene is fetched and switched to, so that the new choice is already in place.
    data->currentLevel = static_cast<uint32_t>(button->getCurLevelIndex());
    SceneNavigation::replace(GameScene::getInstance());
}

void LevelMapLayer::onKeyReleasedHandler(engine::KeyCode key, engine::Event*) {
    if (key == engine::KeyCode::KEY_BACK) {
        btnBackCallback(this);
    }
}
