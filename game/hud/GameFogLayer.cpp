/*
 * Scatters fog sprites over fixed slots and gives them randomly drawn endless motions. init()
 * draws the number of clouds once and buildClouds() fills the slots from the first on, so
 * restart() can rebuild with the same number but new motions. Pausing and blowing both walk the
 * clouds list, which has to match the layer's children. The touch listener is renewed with every
 * onEnter() and dropped in onExit().
 */
#include "game/hud/GameFogLayer.h"

#include <cstdlib>

#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleBy.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"

namespace {

constexpr double RAND_SPAN = 2147483648.0; // 2^31: rand() / RAND_SPAN is a fraction below 1
constexpr double DRAW_RANGE = 10.0;
constexpr float PAUSE_SECONDS = 2.0f;
constexpr float DRIFT_SECONDS = 13.0f;
constexpr float RISE_SECONDS = 15.0f;
constexpr float BREATHE_SECONDS = 11.0f;
constexpr float DRIFT_SHARE = 1.0f / 8.0f;
// The rise is not quite vertical.
constexpr float RISE_X = 1.0f;
constexpr float SHRINK = 0.75f;
constexpr float SWELL = 1.25f;

// Scales rand() to a whole number from 0 to 9: a draw of 1073741824 is half of the span and gives
// 5. Dividing by 2^31 rather than by the largest draw keeps 10 out of reach.
int drawDigit() {
    return static_cast<int>(static_cast<double>(std::rand()) / RAND_SPAN * DRAW_RANGE);
}

// reverse() needs an action that knows its own opposite, hence the By kinds in setAction(). The
// rest is at the far end only: a 13 second drift makes a cycle of 13 + 2 + 13 = 28 seconds.
engine::Action* thereAndBack(engine::ActionInterval* there) {
    return engine::RepeatForever::create(engine::Sequence::create(
        there, engine::DelayTime::create(PAUSE_SECONDS), there->reverse(), nullptr));
}

} // namespace

bool GameFogLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    areaSize = engine::Director::getInstance()->getWinSize();
    // The digit modulo 3 gives 0, 1 or 2, so the count stays within the seven slots: a digit of 8
    // gives 2 + 5 = 7.
    fogCount = drawDigit() % FOG_COUNT_CHOICES + MIN_FOG_COUNT;
    buildClouds();
    return true;
}

engine::Action* GameFogLayer::setAction(int kind) const {
    switch (kind) {
    case 0:
        return thereAndBack(engine::MoveBy::create(
            DRIFT_SECONDS, engine::Vec2(areaSize.width * DRIFT_SHARE, 0.0f)));
    case 1:
        return thereAndBack(engine::MoveBy::create(
            RISE_SECONDS, engine::Vec2(RISE_X, areaSize.height * DRIFT_SHARE)));
    case 2:
        return thereAndBack(engine::ScaleBy::create(BREATHE_SECONDS, SHRINK));
    case 3:
        return thereAndBack(engine::ScaleBy::create(BREATHE_SECONDS, SWELL));
    default:
        return nullptr;
    }
}

void GameFogLayer::buildClouds() {
    for (int i = 0; i < fogCount && i < static_cast<int>(SLOTS.size()); ++i) {
        engine::Sprite* cloud = engine::Sprite::createWithSpriteFrameName(CLOUD_FRAME);
        if (cloud == nullptr) {
            continue;
        }
        const CloudSlot& slot = SLOTS[static_cast<std::size_t>(i)];
        cloud->setScale(slot.scale);
        cloud->setPosition(areaSize.width * slot.x, areaSize.height * slot.y);
        if (engine::Action* motion = setAction(drawDigit() % MOTION_KINDS)) {
            cloud->runAction(motion);
        }
        clouds.pushBack(cloud);
        addChild(cloud);
    }
}

void GameFogLayer::restart() {
    if (clouds.empty()) {
        return;
    }
    // removeChild() changes the layer's child list and not clouds, so this walk stays valid;
    // clouds is emptied afterwards.
    for (engine::Sprite* cloud : clouds) {
        removeChild(cloud, true);
    }
    clouds.clear();
    buildClouds();
}

void GameFogLayer::pause() {
    if (isPaused) {
        return;
    }
    for (engine::Sprite* cloud : clouds) {
        cloud->pause();
    }
    Layer::pause();
    isPaused = true;
}

void GameFogLayer::resume() {
    if (!isPaused) {
        return;
    }
    for (engine::Sprite* cloud : clouds) {
        cloud->resume();
    }
    Layer::resume();
    isPaused = false;
}

bool GameFogLayer::blowsFogAway(unsigned int car) {
    return car == 2u || car == 4u || car == 5u;
}

void GameFogLayer::onEnter() {
    Layer::onEnter();
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        return onTouchBeganHandler();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchListener, this);
}

void GameFogLayer::onExit() {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    touchListener = nullptr;
    Layer::onExit();
}

bool GameFogLayer::onTouchBeganHandler() {
    if (blowsFogAway(GameData::getInstance()->equippedCar.getValue())) {
        const engine::Vec2 away(-areaSize.width, -areaSize.height);
        for (engine::Sprite* cloud : clouds) {
            // The blow runs beside the endless motion instead of replacing it, and nothing brings
            // the clouds back until restart(). Each cloud gets its own action, as one action
            // drives one node.
            cloud->runAction(engine::MoveBy::create(BLOW_SECONDS, away));
        }
    }
    return true;
}
