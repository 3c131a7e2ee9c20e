#include "game/platform/FreeGoldLayer.h"

#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/platform/AdData.h"
#include "game/platform/PlatformHandler.h"

namespace {

constexpr const char* BUTTON_NORMAL_FRAME = "btn_free_gold_nor.png";
constexpr const char* BUTTON_PRESSED_FRAME = "btn_free_gold_dow.png";
constexpr const char* BUTTON_SOUND = "sounds/button.wav";
constexpr float BUTTON_SCALE = 0.9f;
constexpr float PULSE_SMALL_SCALE = 0.7f;
constexpr float PULSE_HALF_SECONDS = 0.6f;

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
    AdData::getInstance()->addAListener(this);
}

void FreeGoldLayer::onExit() {
    AdData::getInstance()->removeAListener(this);
    Layer::onExit();
}

void FreeGoldLayer::setBtnPosition(const engine::Vec2& position) {
    freeGoldMenu->setPosition(position);
}

void FreeGoldLayer::freeGoldCallback(engine::Ref*) {
    GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
    PlatformHandler::showRewardAd();
}

void FreeGoldLayer::dataChangedHandle(int eventCode) {
    if (eventCode == AdData::AD_DATA_CHANGED) {
        freeGoldMenu->setVisible(AdData::getInstance()->getIsRewardAdReady());
    }
}
