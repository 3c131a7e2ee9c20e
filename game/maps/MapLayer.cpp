/*
 * Builds the map choosing screen and turns its taps into scene changes. init() puts together the
 * background, the back button and a carousel that gets one card per map, each wired to report its
 * tap here. A tap stores the card's index in GameData before the level scene is requested.
 * ScrollPage reads that same value when it is built, so the carousel opens on whichever map is
 * current. Both ways of leaving first ask SceneNavigation whether a change is already pending.
 */
#include "game/maps/MapLayer.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameModelScene.h"
#include "game/app/LevelScene.h"
#include "game/data/GameData.h"
#include "game/maps/MapNode.h"
#include "game/maps/ScrollPage.h"
#include "game/navigation/SceneNavigation.h"
#include "game/ui/CornerBorders.h"
#include "game/ui/ScreenBackground.h"

namespace {

constexpr const char* BACKGROUND_IMAGE = "imgs/comm_bg.png";
constexpr const char* BACK_NORMAL_FRAME = "btn_back_normal.png";
constexpr const char* BACK_PRESSED_FRAME = "btn_back_down.png";
// The back button's centre sits this many of its own widths and heights in from the top left.
constexpr float BACK_BUTTON_INSET = 0.75f;
// Higher than the carousel's, so the back button is drawn on top where the two overlap.
constexpr int MENU_Z = 9;
constexpr int CAROUSEL_Z = 2;
constexpr const char* BUTTON_SOUND = "sounds/button.wav";

} // namespace

bool MapLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    ScreenBackground::addTo(this, BACKGROUND_IMAGE);
    CornerBorders::addTo(this);

    engine::MenuItemSprite* back = engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrameName(BACK_NORMAL_FRAME),
        engine::Sprite::createWithSpriteFrameName(BACK_PRESSED_FRAME),
        [this](engine::Ref* sender) { btnBackCallback(sender); });
    engine::Menu* menu = engine::Menu::create();
    scrollPage = ScrollPage::create();
    if (back == nullptr || menu == nullptr || scrollPage == nullptr) {
        return false;
    }
    // With the inset of 0.75, a button 100 wide and 80 high is centred 75 from the left edge and
    // 60 below the top, which leaves a quarter of its size free on both sides.
    const engine::Size backSize = back->getSelectedImage()->getContentSize();
    back->setPosition(BACK_BUTTON_INSET * backSize.width,
                      window.height - BACK_BUTTON_INSET * backSize.height);
    menu->addChild(back);
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu, MENU_Z);

    // ScrollPage measures its places from its own centre, so its origin goes to the middle of the
    // window.
    scrollPage->setPosition(window.width / 2, window.height / 2);
    scrollPage->setSelectCallback(this, &MapLayer::mapCallback);
    addChild(scrollPage, CAROUSEL_Z);
    for (int map = 0; map < GameData::MAP_COUNT; ++map) {
        MapNode* card = MapNode::create(map);
        // A null card gets no callback but is passed on all the same, because addItem() ignores
        // it.
        if (card != nullptr) {
            card->setTouchedCallback(this, &MapLayer::mapClickCallback);
        }
        scrollPage->addItem(card);
    }
    return true;
}

void MapLayer::onEnter() {
    Layer::onEnter();
    keyListener = engine::EventListenerKeyboard::create();
    keyListener->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        onKeyReleasedHandler(key, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener, this);
}

void MapLayer::onExit() {
    // The pointer is cleared along with the removal; the next onEnter() makes a fresh listener.
    if (keyListener != nullptr) {
        getEventDispatcher()->removeEventListener(keyListener);
        keyListener = nullptr;
    }
    Layer::onExit();
}

void MapLayer::btnBackCallback(engine::Ref*) {
    if (SceneNavigation::isChangePending()) {
        return;
    }
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    SceneNavigation::replaceWith<GameModelScene>();
}

void MapLayer::onKeyReleasedHandler(engine::KeyCode key, engine::Event*) {
    if (key == engine::KeyCode::KEY_BACK) {
        // The key takes the button's path and so gets the same pending check and sound.
        btnBackCallback(this);
    }
}

// The carousel calls this from its frame update, also once after it is built, so the sound is
// played as the screen opens too.
void MapLayer::mapCallback(engine::Ref*) {
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
}

void MapLayer::mapClickCallback(engine::Ref* sender) {
    auto* card = dynamic_cast<MapNode*>(sender);
    // The cast gives null for a sender that is not a MapNode. The test comes before anything is
    // stored, so a second tap during a pending change cannot alter currentMap.
    if (SceneNavigation::isChangePending() || card == nullptr) {
        return;
    }
    GameData* data = GameData::getInstance();
    data->playSoundEffect(BUTTON_SOUND);
    data->currentMap = static_cast<uint32_t>(card->getMapIndex());
    SceneNavigation::replaceWith<LevelScene>();
}
