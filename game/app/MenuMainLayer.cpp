/*
 * Sets up the main menu's background, buttons, music and back key, and leads on to the next
 * screens. Both buttons are made by one helper in init and hang on one menu, so a single action
 * slides them in together. The button callbacks and the key handler first ask SceneNavigation
 * whether a change is already under way, so input during a change starts nothing further.
 */
#include "game/app/MenuMainLayer.h"

#include <array>

#include "engine/action/EaseElasticOut.h"
#include "engine/action/MoveBy.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameModelScene.h"
#include "game/app/StoreScene.h"
#include "game/app/ZkExitableLayer.h"
#include "game/data/GameData.h"
#include "game/navigation/SceneNavigation.h"
#include "game/platform/PlatformHandler.h"
#include "game/ui/Flash.h"
#include "game/ui/GameLogic.h"
#include "game/ui/ScreenBackground.h"

namespace {

constexpr const char* BACKGROUND_PICTURE = "imgs/menu_bg.png";
constexpr const char* MENU_MUSIC = "sounds/menu_bg.mp3";
constexpr const char* BUTTON_SOUND = "sounds/button.wav";

// The buttons' resting places as shares of the window, measured from its left edge; the menu
// holding them starts SLIDE_SHARE of the window width to the right and slides back.
struct ButtonLayout {
    const char* textName;
    float x;
    float y;
    std::array<StarSpot, 2> twinkles;
};
constexpr ButtonLayout START_BUTTON = {"menuscene_gamestart",
                                       0.72265625f,
                                       0.5208333f,
                                       {{{STAR_0_TWINKLE, 1.5f, 0.06462585f, 0.699187f},
                                         {STAR_1_TWINKLE, 1.25f, 0.9285714f, 0.6097561f}}}};
constexpr ButtonLayout STORE_BUTTON = {"menuscene_store",
                                       0.78125f,
                                       0.32552084f,
                                       {{{STAR_0_TWINKLE, 1.75f, 0.06462585f, 0.699187f},
                                         {STAR_0_TWINKLE, 1.0f, 0.9285714f, 0.6097561f}}}};
constexpr float BUTTON_SCALE = 0.85f;
constexpr float SLIDE_SHARE = 0.215f;
constexpr float SLIDE_SECONDS = 1.0f;
constexpr float SLIDE_PERIOD = 0.3f;

} // namespace

bool MenuMainLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    ScreenBackground::addTo(this, BACKGROUND_PICTURE);

    buttonMenu = engine::Menu::create();
    if (buttonMenu == nullptr) {
        return false;
    }
    // On a window 1024 wide the menu starts 0.215 * 1024, about 220, to the right. The start
    // button, whose place is 0.72265625 * 1024 = 740, therefore first appears at about 960.
    buttonMenu->setPosition(SLIDE_SHARE * window.width, 0.0f);
    addChild(buttonMenu);
    // This helper captures by reference because it is used only inside init. The lambda it gives
    // the button outlives init, so that one copies this and the member pointer.
    auto addButton = [&](const ButtonLayout& layout,
                         void (MenuMainLayer::*callback)(engine::Ref*)) {
        engine::MenuItemSprite* button = GameLogic::createNormalBtn(layout.textName);
        // The null is passed on to startButton or storeButton while init still succeeds, so users
        // of their getters must allow for null.
        if (button == nullptr) {
            return button;
        }
        button->setCallback([this, callback](engine::Ref* sender) { (this->*callback)(sender); });
        button->setScale(BUTTON_SCALE);
        button->setPosition(layout.x * window.width, layout.y * window.height);
        for (const StarSpot& star : layout.twinkles) {
            Flash::addStarTo(button, star);
        }
        buttonMenu->addChild(button);
        return button;
    };
    startButton = addButton(START_BUTTON, &MenuMainLayer::norModeCallback);
    storeButton = addButton(STORE_BUTTON, &MenuMainLayer::storeCallback);
    // A relative move that exactly undoes the starting offset, bringing the menu to x = 0. Both
    // must use the same SLIDE_SHARE, or the buttons would settle away from their layout.
    buttonMenu->runAction(engine::EaseElasticOut::create(
        engine::MoveBy::create(SLIDE_SECONDS, engine::Vec2(-SLIDE_SHARE * window.width, 0.0f)),
        SLIDE_PERIOD));

    GameData::getInstance()->playSoundBG(MENU_MUSIC);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode code, engine::Event* event) {
        onKeyReleasedHandler(code, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

// The check comes before the sound, so an ignored tap is silent. The menu scene is replaced here,
// not kept underneath as it is for the store.
void MenuMainLayer::norModeCallback(engine::Ref*) {
    if (SceneNavigation::isChangePending()) {
        return;
    }
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    SceneNavigation::replaceWith<GameModelScene>();
}

void MenuMainLayer::storeCallback(engine::Ref*) {
    if (SceneNavigation::isChangePending()) {
        return;
    }
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    // The lambda receives the new store scene and tells it that it was opened from the main menu.
    SceneNavigation::pushWith<StoreScene>(
        [](StoreScene* store) { store->gotoStore(FROM_MAIN_MENU); });
}

// The order of the tests matters, because quitOpenDialog acts as well as answers: it is reached
// only for the back key with no change pending. When it reports that it closed a dialog, the
// handler stops, so one press never both closes a dialog and asks for the exit view.
void MenuMainLayer::onKeyReleasedHandler(engine::KeyCode code, engine::Event*) {
    if (code != engine::KeyCode::KEY_BACK || SceneNavigation::isChangePending() ||
        ZkExitableLayer::quitOpenDialog()) {
        return;
    }
    PlatformHandler::showExitView();
}
