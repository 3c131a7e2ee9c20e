/*
 * Moves a claw on a rope through three states, advanced once per frame by doUpdate(). A touch
 * turns swinging into extending; the window's edge, the end of the rope or a call to pullHook()
 * turns that into pulling; and reaching the swinging length starts the swing again. Angle and rope
 * length are the source of the picture: each step changes them and placeClaw() derives the claw's
 * position and the visible rope. The owner decides through the callbacks what is caught and what
 * becomes of it, and the load's weight in turn sets the speed.
 */
#include "game/gameplay/Hook.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "game/data/GameData.h"
#include "game/gameplay/ItemCatch.h"

namespace {

// The swinging rope is this fraction of the window height.
constexpr float kSwingLengthDivisor = 15.0f;
// Load speed factor 300 / (w + 200) - 0.5: 1 when empty, 0 at a weight of 400.
constexpr float kLoadFactorNumerator = 300.0f;
// A weight of 100 gives 300 / 300 - 0.5 = 0.5, half the empty speed. Loads have to stay below 400,
// because from there on the factor is no longer positive and a pull would not shorten the rope.
constexpr float kLoadFactorWeightOffset = 200.0f;
constexpr float kLoadFactorOffset = 0.5f;
// A load let go is placed this many claw heights below the claw's top.
constexpr float kDropBelowClawHeights = 1.1f;

// Hooks advance before every other per-frame update, whatever the order they were made in.
constexpr int kUpdatePriority = engine::Scheduler::DEFAULT_PRIORITY - 100;

constexpr int kClawZ = 0;
constexpr int kRopeZ = 1;
// The negative order draws the item behind the claw that is its parent.
constexpr int kHeldItemZ = -1;

// Anchoring claw and rope at their top centre makes the rope turn about the hook's origin and puts
// the claw's top at the rope's end.
const engine::Vec2 kTopCentre{0.5f, 1.0f};
// Together with the change rate below, this uncovers the rope picture from its top edge downwards
// and leaves its width whole.
const engine::Vec2 kRopeMidpoint{0.0f, 1.0f};
const engine::Vec2 kRopeChangeRate{0.0f, 1.0f};

std::string ropePicture(int index) {
    return "imgs/rope_" + std::to_string(index) + ".png";
}

std::string clawFrameName(int index, const char* state) {
    return "car" + std::to_string(index) + "_hook_" + state + ".png";
}

engine::Size windowSize() {
    return engine::Director::getInstance()->getWinSize();
}

} // namespace

Hook::~Hook() {
    releaseFrames();
}

bool Hook::init() {
    if (!Node::init()) {
        return false;
    }
    // A window 600 points high gives a swinging length of 40.
    baseLength = windowSize().height / kSwingLengthDivisor;
    length = baseLength;

    engine::Sprite* ropeSprite = engine::Sprite::create(ropePicture(0));
    rope = engine::ProgressTimer::create(ropeSprite);
    head = engine::Sprite::create();
    if (rope == nullptr || head == nullptr) {
        return false;
    }
    ropeHeight = ropeSprite->getContentSize().height;
    rope->setAnchorPoint(kTopCentre);
    rope->setType(engine::ProgressTimer::Type::BAR);
    rope->setMidpoint(kRopeMidpoint);
    rope->setBarChangeRate(kRopeChangeRate);
    addChild(rope, kRopeZ);

    head->setAnchorPoint(kTopCentre);
    addChild(head, kClawZ);
    placeClaw(baseLength);

    scheduleUpdateWithPriority(kUpdatePriority, [this](float dt) { doUpdate(dt); });
    return true;
}

void Hook::releaseFrames() {
    if (normalFrame != nullptr) {
        normalFrame->release();
        normalFrame = nullptr;
    }
    if (holdFrame != nullptr) {
        holdFrame->release();
        holdFrame = nullptr;
    }
}

void Hook::setHookIndex(int index) {
    if (index < 0 || index >= HOOK_TYPE_COUNT) {
        engine::log("Hook: there is no hook of machine type %d", index);
        return;
    }
    hookIndex = index;
    releaseFrames();
    // A missing frame is counted by the cache and leaves the claw as it was.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    normalFrame = frames->getSpriteFrameByName(clawFrameName(index, "normal"));
    holdFrame = frames->getSpriteFrameByName(clawFrameName(index, "hold"));
    // The frames are retained because the claw switches between them long after this lookup,
    // whatever the cache does with its own references.
    if (normalFrame != nullptr) {
        normalFrame->retain();
    }
    if (holdFrame != nullptr) {
        holdFrame->retain();
    }

    engine::Sprite* ropeSprite = engine::Sprite::create(ropePicture(index));
    if (ropeSprite != nullptr) {
        // The picture's height is the hook's reach, so a new rope also changes how far it can
        // extend. If the picture is missing, the old rope and reach stay.
        ropeHeight = ropeSprite->getContentSize().height;
        rope->setSprite(ropeSprite);
    }
    showFrame(normalFrame);
    hookState = HOOK_SWING;
}

void Hook::showFrame(engine::SpriteFrame* frame) {
    head->setSpriteFrame(frame);
}

bool Hook::onTouchHandler() {
    switch (hookState) {
    case HOOK_SWING:
        hookState = HOOK_EXTEND;
        return true;
    case HOOK_EXTEND:
        if (!controllable) {
            return false;
        }
        pullHook();
        return true;
    case HOOK_PULL:
        if (!controllable) {
            return false;
        }
        // The hook keeps pulling after letting go. With the weight back at 0 it returns at full
        // speed, and the touch counts as used even if the claw was empty.
        dropGoodsOnMap();
        return true;
    default:
        return false;
    }
}

void Hook::pullHook() {
    hookState = HOOK_PULL;
    showFrame(holdFrame);
}

bool Hook::isHoldItem() const {
    return getCatchedItem() != nullptr;
}

ItemCatch* Hook::getCatchedItem() const {
    // The cast also turns a missing child into null, so an empty claw needs no test of its own.
    return dynamic_cast<ItemCatch*>(head->getChildByTag(HOLD_ITEM_TAG));
}

// The claw's reference may be the item's last, so one is taken before the removal and handed to
// the autorelease pool. The caller can use the item at once but must retain it to keep it longer.
// holdCount is left to the caller.
ItemCatch* Hook::detachItem() {
    ItemCatch* item = getCatchedItem();
    if (item == nullptr) {
        return nullptr;
    }
    item->retain();
    head->removeChild(item, true);
    item->autorelease();
    weight = 0.0f;
    return item;
}

void Hook::changeHoldCount(int delta) {
    GameData* data = GameData::getInstance();
    data->holdCount += delta;
    data->dataChanged();
}

void Hook::holdItem(ItemCatch* item) {
    // Catching the held item again must stop here, or it would be detached below and marked
    // removed.
    if (item == nullptr || item == getCatchedItem()) {
        return;
    }
    // Replacing a load takes one off holdCount here and adds one at the end, so the total stays
    // the same.
    if (ItemCatch* old = detachItem()) {
        old->removed = true;
        changeHoldCount(-1);
    }
    // Keeps the item alive between leaving its old parent and joining the claw.
    item->retain();
    item->removeFromParentAndCleanup(true);
    item->onMap = false;
    item->returnToMap = false;
    item->setPosition(engine::Vec2::ZERO);
    head->addChild(item, kHeldItemZ, HOLD_ITEM_TAG);
    item->release();
    // Set after detachItem(), which zeroes the weight of the previous load.
    weight = static_cast<float>(item->weight);
    changeHoldCount(1);
}

void Hook::dropGoods() {
    if (ItemCatch* item = detachItem()) {
        item->removed = true;
        changeHoldCount(-1);
    }
}

void Hook::dropGoodsOnMap() {
    const engine::Vec2 clawTop = head->getPosition();
    const float clawHeight = head->getContentSize().height;
    ItemCatch* item = detachItem();
    if (item == nullptr) {
        return;
    }
    item->onMap = true;
    item->returnToMap = true;
    // The item has no parent at this point, so it is given world coordinates. With a claw 50
    // points high it lands 55 below the claw's top, clear of the claw's lower edge.
    item->setPosition(convertToWorldSpace(
        engine::Vec2(clawTop.x, clawTop.y - kDropBelowClawHeights * clawHeight)));
    changeHoldCount(-1);
}

// For a claw of 100 by 50 the box is 60 by 30 and starts 30 left of and 15 below the hook point.
// It stays upright whatever the angle of the claw.
engine::Rect Hook::getCheckRect() const {
    const engine::Size claw = head->getContentSize();
    const engine::Vec2 point = getHookPoint();
    return engine::Rect(point.x - CATCH_OFFSET_FRACTION * claw.width,
                        point.y - CATCH_OFFSET_FRACTION * claw.height, CATCH_FRACTION * claw.width,
                        CATCH_FRACTION * claw.height);
}

engine::Vec2 Hook::getHookPoint() const {
    // The claw's position is given in this node's space, so the hook converts it and not the claw.
    return convertToWorldSpace(head->getPosition());
}

// Cuts a shot short without calling the pull-end callback. The power rate, controllable and
// blastBarrier keep their values.
void Hook::reset() {
    hookState = HOOK_SWING;
    angle = 0.0f;
    length = baseLength;
    swingForward = true;
    if (ItemCatch* item = detachItem()) {
        item->removed = true;
    }
    weight = 0.0f;
    showFrame(normalFrame);
    head->setRotation(angle);
    rope->setRotation(angle);
    placeClaw(baseLength);
}

void Hook::doUpdate(float dt) {
    switch (hookState) {
    case HOOK_SWING:
        swing(dt);
        break;
    case HOOK_EXTEND:
        extend(dt);
        break;
    case HOOK_PULL:
        pull(dt);
        break;
    default:
        break;
    }
}

// The limit is tested before the step, so the angle can pass it by less than one step, and the
// call that turns round does not move. With steps of 0.1 seconds, or 12 degrees, it goes 84, 96,
// 96 and back to 84.
void Hook::swingStep(float& angle, bool& forward, float dt) {
    if (forward) {
        if (angle >= SWING_LIMIT_DEGREES) {
            forward = false;
        } else {
            angle += SWING_DEGREES_PER_SECOND * dt;
        }
    } else if (angle <= -SWING_LIMIT_DEGREES) {
        forward = true;
    } else {
        angle -= SWING_DEGREES_PER_SECOND * dt;
    }
}

float Hook::loadFactor(float weight) {
    return kLoadFactorNumerator / (weight + kLoadFactorWeightOffset) - kLoadFactorOffset;
}

void Hook::swing(float dt) {
    swingStep(angle, swingForward, dt);
    head->setRotation(angle);
    rope->setRotation(angle);
    placeClaw(baseLength);
}

// In a window 600 points high an empty hook at power rate 1 moves 0.2 x 600 = 120 points a second;
// a load of 100 halves that.
double Hook::travelSpeed() const {
    return static_cast<double>(loadFactor(weight)) * TRAVEL_HEIGHTS_PER_SECOND *
           windowSize().height * powerRate;
}

void Hook::extend(float dt) {
    const engine::Vec2 claw = getHookPoint();
    const engine::Size window = windowSize();
    // Tested before moving, so the frame that turns the hook back neither lengthens the rope nor
    // reports a collision. There is no test for the upper edge, as the claw is fired downwards or
    // sideways.
    if (claw.x < 0.0f || claw.x >= window.width || claw.y < 0.0f ||
        rope->getPercentage() >= engine::ProgressTimer::MAX_PERCENTAGE) {
        pullHook();
        return;
    }
    length = static_cast<float>(length + travelSpeed() * dt);
    placeClaw(length);
    // Comes last, after the claw has moved, so the owner tests the new position. A pullHook() made
    // in the callback takes effect on the next frame.
    if (collisionCallback) {
        collisionCallback(this);
    }
}

void Hook::pull(float dt) {
    if (length <= baseLength) {
        // The owner is called while the state is still pulling and the load still in the claw. It
        // has to take the load out, or its weight slows the next shot. Any state the callback sets
        // is overwritten by the swing below.
        if (pullEndCallback) {
            pullEndCallback(this);
        }
        hookState = HOOK_SWING;
        showFrame(normalFrame);
        return;
    }
    // The last step may end below the swinging length: from 41 with a step of 2 and a base of 40
    // it reaches 39, and the next frame ends the pull.
    length = static_cast<float>(length - travelSpeed() * dt);
    placeClaw(length);
}

// Angle 0 hangs straight down and positive angles lean left: 30 degrees at length 100 gives about
// (-50, -86.6). The rope shows the matching share of its picture, 20 percent for length 60 of 300.
// Without a picture height it counts as fully out, so extend() turns back at once.
void Hook::placeClaw(float ropeLength) {
    const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
    head->setPosition(static_cast<float>(-std::sin(radians) * ropeLength),
                      static_cast<float>(-std::cos(radians) * ropeLength));
    rope->setPercentage(ropeHeight > 0.0f
                            ? ropeLength / ropeHeight * engine::ProgressTimer::MAX_PERCENTAGE
                            : engine::ProgressTimer::MAX_PERCENTAGE);
}

// Pausing the node holds its scheduled doUpdate(), so a shot freezes where it is and carries on
// from the same length and angle.
void Hook::pause() {
    head->pause();
    rope->pause();
    Node::pause();
}

void Hook::resume() {
    head->resume();
    rope->resume();
    Node::resume();
}
