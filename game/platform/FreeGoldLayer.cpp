/*
 * Puts a pulsing button in a menu of its own and shows that menu only while a rewarded
 * advertisement is ready. init() builds the menu, and setBtnPosition() must come after it because
 * it moves that menu and refits the caption to the new place. Between onEnter() and onExit() the
 * layer is registered with AdData, whose calls to dataChangedHandle() set the menu's visibility. A
 * press opens a LackGoldPanel carrying the confirm text.
 */
#include "game/platform/FreeGoldLayer.h"

#include <algorithm>

#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/navigation/SceneNavigation.h"
#include "game/platform/AdData.h"
#include "game/store/LackGoldPanel.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

namespace {

constexpr const char* BUTTON_NORMAL_FRAME = "btn_free_gold_nor.png";
constexpr const char* BUTTON_PRESSED_FRAME = "btn_free_gold_dow.png";
constexpr const char* BUTTON_SOUND = "sounds/button.wav";
constexpr const char* CAPTION_TEXT = "btn_ad_reward";
constexpr const char* CONFIRM_TEXT = "str_watch_ad_tips";
constexpr float CAPTION_FONT_SIZE = 32.0f;
constexpr engine::Color4B CAPTION_COLOR{246, 190, 74, 255};
constexpr int CAPTION_OUTLINE_WIDTH = 2;
constexpr engine::Color4B CAPTION_OUTLINE_COLOR{48, 7, 4, 255};
// Along the button's width, in its own space; the caption is centred on its bottom edge.
constexpr float CAPTION_X = 0.55f;
constexpr float CAPTION_Y = 0.0f;
constexpr float BUTTON_SCALE = 0.9f;
constexpr float PULSE_SMALL_SCALE = 0.7f;
// One full pulse takes two of these: from 0.9 down to 0.7 and back, 1.2 seconds in all.
constexpr float PULSE_HALF_SECONDS = 0.6f;
// A caption too wide for the room between its centre and the nearer window edge, at the
// button's largest pulse, is shrunk to fit, this far inside the edge.
constexpr float CAPTION_EDGE_MARGIN = 4.0f;

} // namespace

bool FreeGoldLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    freeGoldMenu = engine::Menu::create();
    engine::MenuItemSprite* button = engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrameName(BUTTON_NORMAL_FRAME),
        engine::Sprite::createWithSpriteFrameName(BUTTON_PRESSED_FRAME),
        [this](engine::Ref* sender) { freeGoldCallback(sender); });
    if (freeGoldMenu == nullptr || button == nullptr) {
        return false;
    }
    // The caption is optional: without it the button still works, and fitCaption() finds no label
    // and returns. As a child of the button it moves and pulses with it.
    if (engine::Label* caption = ZkLabelUtils::createLabelWithSizeColorAndOutline(
            ZkTextManager::getInstance()->getStringByName(CAPTION_TEXT), CAPTION_FONT_SIZE,
            CAPTION_COLOR, CAPTION_OUTLINE_WIDTH, CAPTION_OUTLINE_COLOR)) {
        caption->setPosition(CAPTION_X * button->getContentSize().width, CAPTION_Y);
        button->addChild(caption);
    }
    // The button sits at the menu's origin, so the menu's position is also the button's;
    // setBtnPosition() and fitCaption() rely on this.
    button->setPosition(engine::Vec2::ZERO);
    button->setScale(BUTTON_SCALE);
    button->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(PULSE_HALF_SECONDS, PULSE_SMALL_SCALE),
        engine::ScaleTo::create(PULSE_HALF_SECONDS, BUTTON_SCALE), nullptr)));
    freeGoldMenu->addChild(button);
    freeGoldMenu->setPosition(engine::Vec2::ZERO);
    addChild(freeGoldMenu);
    return true;
}

void FreeGoldLayer::onEnter() {
    Layer::onEnter();
    // Registering reports the current state at once, so the button's visibility is right on entry
    // even if readiness changed while the layer was off stage.
    AdData::getInstance()->addAListener(this);
}

void FreeGoldLayer::onExit() {
    // AdData holds a counted reference while the layer is registered, so without this call the
    // layer would be kept alive after leaving the stage.
    AdData::getInstance()->removeAListener(this);
    Layer::onExit();
}

engine::Vec2 FreeGoldLayer::buttonSpot() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return engine::Vec2(window.width * BUTTON_SPOT, window.height * BUTTON_SPOT);
}

void FreeGoldLayer::setBtnPosition(const engine::Vec2& position) {
    freeGoldMenu->setPosition(position);
    // The room for the caption is measured from the menu's position, so the fit must follow the
    // move.
    fitCaption();
}

void FreeGoldLayer::fitCaption() {
    if (freeGoldMenu->getChildrenCount() == 0) {
        return;
    }
    engine::Node* button = freeGoldMenu->getChildren().at(0);
    engine::Label* caption = nullptr;
    for (engine::Node* child : button->getChildren()) {
        // Keeps the first label found; the cast skips children of other types.
        caption = caption ? caption : dynamic_cast<engine::Label*>(child);
    }
    // An empty caption has no width, and the division below would be by zero.
    if (caption == nullptr || caption->getContentSize().width <= 0.0f) {
        return;
    }
    const float windowWidth = engine::Director::getInstance()->getWinSize().width;
    // CAPTION_X counts from the button's left edge while the menu's position marks its middle,
    // hence the 0.5 taken off.
    const float centreX = freeGoldMenu->getPositionX() +
                          BUTTON_SCALE * (CAPTION_X - 0.5f) * button->getContentSize().width;
    const float room = std::min(centreX, windowWidth - centreX) - CAPTION_EDGE_MARGIN;
    const float halfWidth = BUTTON_SCALE * caption->getContentSize().width / 2.0f;
    // The upper limit keeps a short caption at its normal size; the lower one turns negative room,
    // with the centre at or past an edge, into a scale of zero.
    caption->setScale(std::clamp(room / halfWidth, 0.0f, 1.0f));
}

void FreeGoldLayer::freeGoldCallback(engine::Ref*) {
    // The screen is about to give way to another; its dialog would go unseen, or wait there
    // for the player's return from the store.
    if (SceneNavigation::isChangePending()) {
        return;
    }
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    ZkExitableLayer::openOnRunningScene(LackGoldPanel::create(CONFIRM_TEXT));
}

void FreeGoldLayer::dataChangedHandle(int eventCode) {
    if (eventCode == AdData::AD_DATA_CHANGED) {
        // The event does not say which of the two advertisements changed, so the rewarded one's
        // state is read again.
        freeGoldMenu->setVisible(AdData::getInstance()->getIsRewardAdReady());
    }
}
