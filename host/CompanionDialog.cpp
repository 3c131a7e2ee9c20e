/*
 * Provides the shared parts of the host's dialogs: a centred panel with a menu for buttons,
 * wrapped text, and a key listener that lives from onEnter() to onExit(). A subclass calls
 * addPanel() first, because addButton() finds the menu that addPanel() attached by its tag. The
 * closing flag links the rest: close() sets it once, and the buttons and Enter check it before
 * they act.
 */
#include "host/CompanionDialog.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/ui/GameLogic.h"
#include "game/ui/ZkColors.h"
#include "game/ui/ZkLabelUtils.h"

namespace host {

namespace {

// The game's common sheet holds the panels and buttons; it is never unloaded once loaded.
constexpr const char* COMMON_SHEET = "res/comm.plist";
constexpr const char* CLICK_SOUND = "sounds/button.wav";
// The panel's menu of buttons.
constexpr int MENU_TAG = 1;

} // namespace

void CompanionDialog::close() {
    if (closing) {
        return;
    }
    // Set before onQuit(), so a call that comes back here while quitting returns at once. Nothing
    // resets it, so a dialog object serves for one showing.
    closing = true;
    onQuit();
}

void CompanionDialog::playClick() {
    GameData::getInstance()->playSoundEffect(CLICK_SOUND);
}

void CompanionDialog::onEnter() {
    ZkExitableLayer::onEnter();
    backKey = engine::EventListenerKeyboard::create();
    // The press is swallowed although the action waits for the release; otherwise later listeners
    // would see a press whose release never reaches them.
    backKey->onKeyPressed = [](engine::KeyCode code, engine::Event* event) {
        if (code == engine::KeyCode::KEY_BACK || code == engine::KeyCode::KEY_ENTER) {
            event->stopPropagation();
        }
    };
    backKey->onKeyReleased = [this](engine::KeyCode code, engine::Event* event) {
        if (code == engine::KeyCode::KEY_BACK) {
            event->stopPropagation();
            close();
        } else if (code == engine::KeyCode::KEY_ENTER) {
            event->stopPropagation();
            // Checked here because an overridden confirm() may do more than close, while close()
            // guards itself.
            if (!closing) {
                confirm();
            }
        }
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        backKey, BACK_KEY_PRIORITY, this);
}

void CompanionDialog::onExit() {
    // The listener's callback captures this, so it must not stay registered once the dialog has
    // left the scene.
    if (backKey) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(backKey);
        backKey = nullptr;
    }
    ZkExitableLayer::onExit();
}

engine::Sprite* CompanionDialog::addPanel(const std::string& frameName) {
    // The panel frame is looked up by name in the cache, so the sheet has to be loaded first.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(COMMON_SHEET);
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!panel) {
        return nullptr;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    panel->setPosition(window.width / 2, window.height / 2);
    addChild(panel);
    auto* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    panel->addChild(menu, 1, MENU_TAG);
    return panel;
}

engine::MenuItemSprite* CompanionDialog::addButton(engine::Sprite* panel,
                                                   const std::string& textName, float x, float y,
                                                   float scale, std::function<void()> onPress) {
    engine::MenuItemSprite* button = GameLogic::createNormalBtn(textName);
    // A null panel is accepted and gives nullptr, so a caller can pass on the result of addPanel()
    // unchecked.
    auto* menu = panel ? dynamic_cast<engine::Menu*>(panel->getChildByTag(MENU_TAG)) : nullptr;
    if (!button || !menu) {
        return nullptr;
    }
    const engine::Size size = panel->getContentSize();
    // On a panel 500 wide, an x of 0.27 puts the button at 135.
    button->setPosition(size.width * x, size.height * y);
    button->setScale(scale);
    button->setCallback([this, onPress = std::move(onPress)](engine::Ref*) {
        if (!closing) {
            onPress();
        }
    });
    menu->addChild(button);
    return button;
}

void CompanionDialog::addText(engine::Sprite* panel, const std::string& text, float fontSize,
                              float width, float x, float y) {
    engine::Label* label =
        ZkLabelUtils::createLabelWithFontSizeAndColor(text, fontSize, ZkColors::CYAN);
    if (!panel || !label) {
        return;
    }
    // Unlike x and y, the width is a length, not a fraction of the panel.
    label->setMaxLineWidth(width);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = panel->getContentSize();
    label->setPosition(size.width * x, size.height * y);
    panel->addChild(label);
}

} // namespace host
