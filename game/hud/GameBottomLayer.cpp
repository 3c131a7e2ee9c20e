/*
 * Builds the controls over a run and leads both the pause button and the back key into one guarded
 * callback. init() lays out the pause menu and then one button for each entry of
 * PropButton::PROPS, whose tags are what getPropButton() later searches by, so no pointers to the
 * buttons are kept. pause(), resume() and resetLayer() go through that lookup and skip whatever is
 * not there. The key listener is in place only between onEnter() and onExit().
 */
#include "game/hud/GameBottomLayer.h"

#include <new>

#include "engine/base/Macros.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/app/ZkExitableNode.h"
#include "game/data/GameData.h"
#include "game/hud/GameRunHost.h"
#include "game/hud/GameoverLayer.h"
#include "game/hud/PauseLayer.h"
#include "game/hud/PropButton.h"

namespace {

constexpr const char* PAUSE_NORMAL = "btn_pause_nor.png";
constexpr const char* PAUSE_PRESSED = "btn_pause_dow.png";
constexpr int PROP_Z_ORDER = 0;

} // namespace

GameBottomLayer* GameBottomLayer::create(GameRunHost* host) {
    auto* layer = new (std::nothrow) GameBottomLayer(host);
    return engine::autoreleaseIfInitialised(layer, layer != nullptr && layer->init());
}

bool GameBottomLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) {
        return false;
    }
    menu->setPosition(0.0f, 0.0f);
    addChild(menu);
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(PAUSE_NORMAL);
    // Without the normal frame there is no pause button, yet init() goes on and the back key still
    // reaches pauseBtnCallback().
    if (normal != nullptr) {
        engine::MenuItemSprite* pauseButton = engine::MenuItemSprite::create(
            normal, engine::Sprite::createWithSpriteFrameName(PAUSE_PRESSED),
            [this](engine::Ref*) { pauseBtnCallback(); });
        if (pauseButton != nullptr) {
            pauseButton->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
            pauseButton->setPosition(window.width, 0.0f);
            menu->addChild(pauseButton);
        }
    }
    // The contest stops here, so no prop button is added and the loops in pause(), resume() and
    // resetLayer() find nothing to do.
    if (GameData::getInstance()->gameMode == GAME_MODE_DOUBLE_PK) {
        return true;
    }
    for (int index = 0; index < PropButton::PROP_COUNT; ++index) {
        PropButton* button = PropButton::create(host);
        if (button == nullptr) {
            continue;
        }
        button->setPropIndex(index);
        const PropButton::PropInfo& prop = PropButton::PROPS[static_cast<std::size_t>(index)];
        const float width = button->getContentSize().width;
        // The shift of half a width makes prop.x mark the right edge of a button anchored at its
        // centre: with a share of 1.0, a window of 1000 and a button of 80, the centre lands at
        // 960.
        button->setPosition(prop.x * window.width - width / 2.0f, prop.y * window.height);
        addChild(button, PROP_Z_ORDER, prop.tag);
    }
    return true;
}

void GameBottomLayer::onEnter() {
    Layer::onEnter();
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        onKeyReleasedHandler(key, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        keys, this);
}

void GameBottomLayer::onExit() {
    // The listener's lambda holds a bare this, so it is taken out whenever the layer leaves the
    // stage; onEnter() makes a new one.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExit();
}

void GameBottomLayer::pauseBtnCallback() {
    // The null test has to come first, as both other tests go through host. A refused press gives
    // no sound and no panel.
    if (host == nullptr || !host->checkIsGameStart() || host->getGameState() != GAME_RUNNING) {
        return;
    }
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    if (PauseLayer* panel = PauseLayer::create(host)) {
        panel->showPauseLayer();
    }
}

void GameBottomLayer::onKeyReleasedHandler(engine::KeyCode key, engine::Event*) {
    if (key != engine::KeyCode::KEY_BACK) {
        return;
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    engine::Node* open = running != nullptr ? running->getChildByTag(GAME_PANEL_TAG) : nullptr;
    if (open != nullptr) {
        // A tagged node that is not a ZkExitableNode still uses up the key: the cast gives null,
        // nothing closes, and no pause panel opens on top.
        if (auto* panel = dynamic_cast<ZkExitableNode*>(open)) {
            panel->onQuit();
        }
        return;
    }
    pauseBtnCallback();
}

PropButton* GameBottomLayer::getPropButton(int index) const {
    if (index < 0 || index >= PropButton::PROP_COUNT) {
        return nullptr;
    }
    return dynamic_cast<PropButton*>(
        getChildByTag(PropButton::PROPS[static_cast<std::size_t>(index)].tag));
}

void GameBottomLayer::pause() {
    for (int index = 0; index < PropButton::PROP_COUNT; ++index) {
        if (PropButton* button = getPropButton(index)) {
            button->pause();
        }
    }
    Layer::pause();
}

void GameBottomLayer::resume() {
    for (int index = 0; index < PropButton::PROP_COUNT; ++index) {
        if (PropButton* button = getPropButton(index)) {
            button->resume();
        }
    }
    Layer::resume();
}

void GameBottomLayer::resetLayer() {
    for (int index = 0; index < PropButton::PROP_COUNT; ++index) {
        if (PropButton* button = getPropButton(index)) {
            button->reset();
        }
    }
}
