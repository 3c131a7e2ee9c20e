/*
 * Shows one entry of the PROPS table and keeps its look in step with the counts in GameData. A
 * finished touch leads to activeHandler, which takes one prop off the count, starts the radial bar
 * and applies the effect; when the bar has run out, progressCallback takes the effect back.
 * isDisabled follows the stock, isActive the running bar, and either one blocks a new use.
 * setPropIndex chooses the prop, and its index serves for both PROPS and the counts in GameData.
 */
#include "game/hud/PropButton.h"

#include <cstdio>
#include <new>

#include "engine/action/CallFunc.h"
#include "engine/action/ProgressFromTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Macros.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/hud/GameRunHost.h"

namespace {

constexpr const char* BAR_FRAME = "prop_progress_bar.png";
constexpr const char* BADGE_NORMAL = "prop_count_bg_nor.png";
constexpr const char* BADGE_DISABLED = "prop_count_bg_dis.png";
constexpr const char* DIGIT_STRIP = "nums/prop_nums.png";
constexpr int BAR_Z_ORDER = 1;
constexpr int BADGE_Z_ORDER = 2;
// The badge hangs this many button heights below the button's centre.
constexpr float BADGE_DROP = 0.45f;
constexpr float FULL_PERCENT = 100.0f;
constexpr std::size_t NUMBER_BUFFER = 32;

} // namespace

// The rows must stay in the order of PropKind, because propIndex picks them directly. The third
// column is the length of the effect in seconds; a 0 marks a prop whose effect happens at once and
// has nothing to run down.
const std::array<PropButton::PropInfo, PropButton::PROP_COUNT> PropButton::PROPS = {{
    {"btn_prop_power_nor.png", "btn_prop_power_dis.png", 10, 65329, 1.0f, 0.29947916f},
    {"btn_prop_clock_nor.png", "btn_prop_clock_dis.png", 0, 65330, 1.0f, 0.45572916f},
    {"btn_prop_luck_nor.png", "btn_prop_luck_dis.png", 10, 65331, 1.0f, 0.61197919f},
    {"btn_prop_jewel_nor.png", "btn_prop_jewel_dis.png", 15, 65332, 0.06875f, 0.45572916f},
    {"btn_prop_bomb_nor.png", "btn_prop_bomb_dis.png", 0, 65333, 0.06875f, 0.61197919f},
}};

PropButton* PropButton::create(GameRunHost* host) {
    auto* button = new (std::nothrow) PropButton(host);
    return engine::autoreleaseIfInitialised(button, button != nullptr && button->init());
}

bool PropButton::init() {
    if (!Node::init()) {
        return false;
    }
    // The first prop's picture stands in until setPropIndex is called. Its size also fixes
    // touchRect and the place of the badge, which are not worked out again when the picture
    // changes.
    buttonSprite = engine::Sprite::createWithSpriteFrameName(PROPS[0].normalFrame);
    if (buttonSprite == nullptr) {
        return false;
    }
    addChild(buttonSprite);
    const engine::Size size = buttonSprite->getContentSize();
    // Centred on the node's origin, where the sprite sits: a picture of 100 by 80 gives x from -50
    // to 50 and y from -40 to 40.
    touchRect = engine::Rect(-size.width / 2.0f, -size.height / 2.0f, size.width, size.height);
    activeBar = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName(BAR_FRAME));
    if (activeBar != nullptr) {
        activeBar->setType(engine::ProgressTimer::Type::RADIAL);
        activeBar->setVisible(false);
        addChild(activeBar, BAR_Z_ORDER);
    }
    countBadge = engine::Sprite::createWithSpriteFrameName(BADGE_NORMAL);
    if (countBadge != nullptr) {
        // For a button 100 high the badge's centre lies 45 below the button's.
        countBadge->setPosition(0.0f, -BADGE_DROP * size.height);
        addChild(countBadge, BADGE_Z_ORDER);
        countLabel = engine::Label::createWithDigitStrip(DIGIT_STRIP);
        if (countLabel != nullptr) {
            const engine::Size badge = countBadge->getContentSize();
            countLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            countLabel->setString("0");
            countLabel->setPosition(badge.width / 2.0f, badge.height / 2.0f);
            countBadge->addChild(countLabel);
        }
    }
    return true;
}

void PropButton::onEnter() {
    Node::onEnter();
    touchListener = engine::EventListenerTouchOneByOne::createSwallowingFor(this);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        touchListener, TOUCH_PRIORITY, this);
    // Paired with removeAListener in onExit, so GameData holds this button as a listener only
    // while it is on stage.
    GameData::getInstance()->addAListener(this);
}

void PropButton::onExit() {
    if (touchListener != nullptr) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener);
        touchListener = nullptr;
    }
    GameData::getInstance()->removeAListener(this);
    Node::onExit();
}

// An index outside 0 to 4 is ignored and the button keeps its prop. The index is stored before
// updatePropState, which reads it.
void PropButton::setPropIndex(int index) {
    if (index < 0 || index >= PROP_COUNT) {
        return;
    }
    propIndex = index;
    activeSeconds = PROPS[static_cast<std::size_t>(index)].activeSeconds;
    updatePropState();
}

void PropButton::updatePropState() {
    const GameData* data = GameData::getInstance();
    const unsigned int count = data->propCounts[static_cast<std::size_t>(propIndex)].getValue();
    // A bomb needs something on a hook as well as stock: with three bombs and holdCount 0 the
    // button is disabled, though the badge still shows 3.
    const bool enabled = propIndex == PROP_BOMB ? data->holdCount > 0 && count != 0u : count != 0u;
    if (enabled) {
        normalHandler();
    } else {
        disableHanler();
    }
    if (countLabel != nullptr) {
        char text[NUMBER_BUFFER];
        std::snprintf(text, sizeof text, "%d", static_cast<int>(count));
        countLabel->setString(text);
    }
}

void PropButton::normalHandler() {
    isDisabled = false;
    buttonSprite->setSpriteFrame(PROPS[static_cast<std::size_t>(propIndex)].normalFrame);
    if (countBadge != nullptr) {
        countBadge->setSpriteFrame(BADGE_NORMAL);
    }
}

void PropButton::disableHanler() {
    isDisabled = true;
    buttonSprite->setSpriteFrame(PROPS[static_cast<std::size_t>(propIndex)].disabledFrame);
    if (countBadge != nullptr) {
        countBadge->setSpriteFrame(BADGE_DISABLED);
    }
}

void PropButton::activeHandler() {
    GameData* data = GameData::getInstance();
    ZkEncryptData& count = data->propCounts[static_cast<std::size_t>(propIndex)];
    // The count is unsigned, so taking one from zero must be ruled out here.
    if (count.getValue() == 0u) {
        return;
    }
    count -= 1u;
    // The bomb is spent before it goes off, so the change notice of the emptied hook shows the
    // new count; one that found nothing to blow up is given back.
    if (propIndex == PROP_BOMB && (host == nullptr || !host->propBombHandler())) {
        count += 1u;
        return;
    }
    if (activeBar != nullptr) {
        activeBar->setVisible(true);
        activeBar->stopAllActions();
        // The bar runs from 100 to 0 percent over activeSeconds, and its end calls
        // progressCallback. The bar is thus the clock of the effect: stopping its actions also
        // cancels the call that would undo it.
        activeBar->runAction(engine::Sequence::create(
            engine::ProgressFromTo::create(static_cast<float>(activeSeconds), FULL_PERCENT, 0.0f),
            engine::CallFunc::create([this] { progressCallback(); }), nullptr));
    }
    isActive = true;
    startEffect();
}

void PropButton::startEffect() {
    GameData* data = GameData::getInstance();
    switch (propIndex) {
    case PROP_POWER:
        // The rates are moved by a step and not set to a value, so undoEffect can take off the
        // same step and leave other changes to the rate in place.
        data->powerRate += RATE_STEP;
        data->dataChanged();
        break;
    case PROP_CLOCK:
        // Replaces extraTime with 5 and does not add to it.
        data->extraTime = ZkEncryptData(CLOCK_SECONDS);
        data->dataChanged();
        break;
    case PROP_LUCK:
        data->luckyOn = true;
        data->dataChanged();
        break;
    case PROP_JEWEL:
        data->moneyRate += RATE_STEP;
        break;
    default:
        break;
    }
}

// Mirrors startEffect for the effects that last. The clock and the bomb have no case here, as what
// they did stays done. A new timed prop needs a case in both methods.
void PropButton::undoEffect() {
    GameData* data = GameData::getInstance();
    switch (propIndex) {
    case PROP_POWER:
        data->powerRate -= RATE_STEP;
        data->dataChanged();
        break;
    case PROP_LUCK:
        data->luckyOn = false;
        break;
    case PROP_JEWEL:
        data->moneyRate -= RATE_STEP;
        break;
    default:
        break;
    }
}

void PropButton::progressCallback() {
    if (activeBar != nullptr) {
        activeBar->setVisible(false);
    }
    isActive = false;
    undoEffect();
    // The bomb's look is not refreshed at this point; a data change or reset does that.
    if (propIndex != PROP_BOMB) {
        updatePropState();
    }
}

// Stopping the bar's actions drops the pending progressCallback, so undoEffect does not run here
// and the rates and luck in GameData stay as they are.
void PropButton::reset() {
    if (activeBar != nullptr) {
        activeBar->stopAllActions();
        activeBar->setVisible(false);
    }
    isActive = false;
    updatePropState();
}

// The flag makes repeated calls count once. The bar is paused by itself because the running action
// belongs to the bar node and not to this one.
void PropButton::pause() {
    if (isPaused) {
        return;
    }
    isPaused = true;
    if (activeBar != nullptr) {
        activeBar->pause();
    }
    Node::pause();
}

void PropButton::resume() {
    if (!isPaused) {
        return;
    }
    Node::resume();
    if (activeBar != nullptr) {
        activeBar->resume();
    }
    isPaused = false;
}

// Reports the picture's size as the button's own; the node's size serves only while there is no
// picture.
const engine::Size& PropButton::getContentSize() const {
    return buttonSprite != nullptr ? buttonSprite->getContentSize() : Node::getContentSize();
}

void PropButton::datachangeHandler() {
    updatePropState();
}

bool PropButton::isRunLive() const {
    return host != nullptr && host->checkIsGameStart() && host->getGameState() == GAME_RUNNING;
}

bool PropButton::touchInside(engine::Touch* touch) const {
    // Turning the touch into node space lets the rectangle around the origin hold wherever the
    // button has been placed.
    return touchRect.containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool PropButton::onTouchBegan(engine::Touch* touch, engine::Event*) {
    return touchInside(touch);
}

void PropButton::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // The place is tested again at the end, so sliding off the button before letting go spends
    // nothing. The run's state is also read now, not when the touch began.
    if (!isActive && !isDisabled && isRunLive() && touchInside(touch)) {
        activeHandler();
    }
}
