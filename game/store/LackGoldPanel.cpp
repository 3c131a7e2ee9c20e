/*
 * Shows a confirm dialog with a message chosen by the caller, and asks the platform for a rewarded
 * advertisement when OK is pressed. create() hands the text's name to initWithMessage(), which
 * builds the parts and lays them out in the dialog picture's own coordinates. The two button
 * callbacks and onQuit() share actionArmed: once the panel starts to close, further presses only
 * make their sound.
 */
#include "game/store/LackGoldPanel.h"

#include <new>

#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/platform/PlatformHandler.h"
#include "game/store/PanelButton.h"
#include "game/ui/ZkColors.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

namespace {

constexpr const char* BUTTON_SOUND = "sounds/button.wav";
constexpr const char* DIALOG_FRAME = "dialog_bg.png";
constexpr const char* OK_TEXT = "str_ok";
constexpr const char* CANCEL_TEXT = "str_cancel";
constexpr float MESSAGE_FONT_SIZE = 32.0f;
constexpr int MESSAGE_OUTLINE_WIDTH = 2;
constexpr engine::Color4B MESSAGE_OUTLINE_COLOR{227, 94, 76, 255};
// Shares of the dialog picture's size.
constexpr float MESSAGE_WRAP = 0.8f;
constexpr float MESSAGE_X = 0.5f;
// The message's box runs from this far above the buttons to this far below the top of the
// picture (its gilt rim and a margin), in points.
constexpr float MESSAGE_GAP = 8.0f;
constexpr float MESSAGE_TOP_RIM = 30.0f;
constexpr float OK_X = 0.3f;
constexpr float CANCEL_X = 0.7f;
// Share of a button's height.
constexpr float BUTTON_Y = 0.85f;

} // namespace

// Returns an autoreleased panel, so the caller must add it to a scene or retain it to keep it.
// Returns null when allocation or setup fails, and a half-built panel is deleted here.
LackGoldPanel* LackGoldPanel::create(const char* messageName) {
    auto* panel = new (std::nothrow) LackGoldPanel();
    if (panel != nullptr && panel->initWithMessage(messageName)) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

// The name is a key into the text table, not the text itself. A null name or a part that cannot be
// made fails the whole setup, and the parts are checked together before the first is added or
// measured.
bool LackGoldPanel::initWithMessage(const char* messageName) {
    if (!ZkExitableLayer::init() || messageName == nullptr) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Sprite* dialog = engine::Sprite::createWithSpriteFrameName(DIALOG_FRAME);
    engine::Menu* menu = engine::Menu::create();
    messageLabel = ZkLabelUtils::createLabelWithSizeColorAndOutline(
        ZkTextManager::getInstance()->getStringByName(messageName), MESSAGE_FONT_SIZE,
        ZkColors::WHITE, MESSAGE_OUTLINE_WIDTH, MESSAGE_OUTLINE_COLOR);
    okItem = PanelButton::create(ZkTextManager::getInstance()->getStringByName(OK_TEXT),
                                 [this](engine::Ref* sender) { okCallback(sender); });
    cancelItem = PanelButton::create(ZkTextManager::getInstance()->getStringByName(CANCEL_TEXT),
                                     [this](engine::Ref* sender) { cancelCallback(sender); });
    if (dialog == nullptr || menu == nullptr || messageLabel == nullptr || okItem == nullptr ||
        cancelItem == nullptr) {
        return false;
    }
    const engine::Size size = dialog->getContentSize();
    dialog->setPosition(window.width / 2, window.height / 2);
    addChild(dialog);
    // With the menu at the dialog's origin, button positions can be given as shares of the
    // picture's size.
    menu->setPosition(engine::Vec2::ZERO);
    dialog->addChild(menu);
    // Example: with buttons 60 high and a picture 300 high, buttonY is 51, the box runs from 51 +
    // 30 + 8 = 89 up to 300 - 30 = 270, and the message is fitted into a height of 181 and centred
    // at 179.5.
    const float buttonY = BUTTON_Y * okItem->getContentSize().height;
    const float boxBottom = buttonY + okItem->getContentSize().height / 2 + MESSAGE_GAP;
    const float boxTop = size.height - MESSAGE_TOP_RIM;
    ZkLabelUtils::fitInBox(messageLabel,
                           engine::Size(MESSAGE_WRAP * size.width, boxTop - boxBottom));
    messageLabel->setPosition(size.width * MESSAGE_X, (boxTop + boxBottom) / 2);
    dialog->addChild(messageLabel);
    okItem->setPosition(OK_X * size.width, buttonY);
    cancelItem->setPosition(CANCEL_X * size.width, buttonY);
    menu->addChild(okItem);
    menu->addChild(cancelItem);
    return true;
}

void LackGoldPanel::okCallback(engine::Ref*) {
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    if (!actionArmed) {
        return;
    }
    // Cleared before the request goes out, so a second tap while the panel closes cannot ask for
    // another advertisement.
    actionArmed = false;
    PlatformHandler::showRewardAd();
    onQuit();
}

void LackGoldPanel::cancelCallback(engine::Ref*) {
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    // After OK or an earlier cancel the panel is already closing, and onQuit() must not be started
    // again from here.
    if (actionArmed) {
        onQuit();
    }
}

// Disarms before the base class begins to close, so a close that did not come from a button also
// stops a late OK from requesting an advertisement.
void LackGoldPanel::onQuit() {
    actionArmed = false;
    ZkExitableLayer::onQuit();
}
