// Hook: the grab hook below a miner's machine, a claw (the head) on a rope that grows
// downwards from the hook's origin. It swings like a pendulum until touched, then extends
// along its angle until it leaves the window, runs out of rope or its owner gives it
// something to hold, and is pulled back at a speed that falls with the weight of its load.
// Every frame while it extends it calls its owner's collision callback, and when a pull is
// back at the swinging length it calls the pull-end callback; both receive the hook.
// The hook owns its claw and rope, retains the claw's open and closed frames, and holds at
// most one item, as a child of the claw. Every change to what it holds updates the run's
// holdCount in the game state and notifies the game state's listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class ProgressTimer;
class Sprite;
class SpriteFrame;
} // namespace engine

class ItemCatch;

enum HookState {
    HOOK_SWING = 0,
    HOOK_PULL = 1,
    HOOK_EXTEND = 2,
};

class Hook : public engine::Node {
public:
    using Callback = std::function<void(Hook*)>;

    // The held item is the claw's child with this tag.
    static constexpr int HOLD_ITEM_TAG = 65281;
    static constexpr int HOOK_TYPE_COUNT = 6;
    // How the hook moves; the level check's planner predicts shots from the same numbers.
    static constexpr float SWING_DEGREES_PER_SECOND = 120.0f;
    static constexpr float SWING_LIMIT_DEGREES = 90.0f;
    // An empty hook travels this fraction of the window height per second.
    static constexpr double TRAVEL_HEIGHTS_PER_SECOND = 0.2;
    // The catch box is this fraction of the claw's picture, centred on the claw's top.
    static constexpr float CATCH_FRACTION = 0.6f;
    static constexpr float CATCH_OFFSET_FRACTION = CATCH_FRACTION / 2.0f;

    // One swing step of dt seconds: turns at the limits, else moves the angle on.
    static void swingStep(float& angle, bool& forward, float dt);
    // What the travel speed is multiplied by for a load of this weight: 1 when empty.
    static float loadFactor(float weight);

    CREATE_FUNC(Hook)

    ~Hook() override;
    bool init() override;

    // Takes the claw frames and the rope (and so the reach) of machine type 0-5, opens the
    // claw and swings. Another index is logged and changes nothing.
    void setHookIndex(int index);

    template <class T> void setCollisionCallback(T* target, void (T::*member)(Hook*)) {
        collisionCallback = [target, member](Hook* hook) { (target->*member)(hook); };
    }
    template <class T> void setPullEndCallback(T* target, void (T::*member)(Hook*)) {
        pullEndCallback = [target, member](Hook* hook) { (target->*member)(hook); };
    }
    void setCollisionCallback(Callback callback) { collisionCallback = std::move(callback); }
    void setPullEndCallback(Callback callback) { pullEndCallback = std::move(callback); }

    void setPowerRate(float rate) { powerRate = rate; }
    float getPowerRate() const { return powerRate; }

    // A touch for this hook: fires a swinging hook; turns back, or lets go of the load, when
    // the hook is controllable. Returns whether the touch was used.
    bool onTouchHandler();
    // Turns back and closes the claw.
    void pullHook();
    // Takes the item off the field into the claw, discarding any load held before.
    void holdItem(ItemCatch* item);
    // Discards the load (marked removed, for the field to drop).
    void dropGoods();
    // Lets the load fall back onto the field just below the claw.
    void dropGoodsOnMap();
    bool isHoldItem() const;
    ItemCatch* getCatchedItem() const;
    int getHookState() const { return hookState; }

    // Where items are caught, in world coordinates: the middle 60 % of the claw's picture
    // around the claw's top centre.
    engine::Rect getCheckRect() const;
    // The claw's top centre in world coordinates.
    engine::Vec2 getHookPoint() const;
    // Back to swinging straight down at the swinging length, empty; a load is destroyed
    // (marked removed) without changing holdCount.
    void reset();

    void doUpdate(float dt);

    void pause() override;
    void resume() override;

    int getHookIndex() const { return hookIndex; }
    float getAngle() const { return angle; }
    float getLength() const { return length; }
    float getBaseLength() const { return baseLength; }
    float getRopeHeight() const { return ropeHeight; }
    float getWeight() const { return weight; }
    engine::Sprite* getHead() const { return head; }
    engine::ProgressTimer* getRope() const { return rope; }

    bool controllable = false;
    bool blastBarrier = false;

protected:
    Hook() = default;

private:
    void swing(float dt);
    void extend(float dt);
    void pull(float dt);
    // Rope speed for the current load and power rate, in points per second.
    double travelSpeed() const;
    void placeClaw(float ropeLength);
    void showFrame(engine::SpriteFrame* frame);
    void releaseFrames();
    // Takes the load out of the claw, or nullptr; the item stays alive for the caller.
    ItemCatch* detachItem();
    void changeHoldCount(int delta);

    engine::Sprite* head = nullptr;
    engine::ProgressTimer* rope = nullptr;
    engine::SpriteFrame* normalFrame = nullptr;
    engine::SpriteFrame* holdFrame = nullptr;
    std::int32_t hookIndex = 0;
    std::int32_t hookState = HOOK_SWING;
    float angle = 0.0f;
    float baseLength = 0.0f;
    float powerRate = 1.0f;
    float weight = 0.0f;
    float length = 0.0f;
    float ropeHeight = 0.0f;
    bool swingForward = true;
    Callback pullEndCallback;
    Callback collisionCallback;
};
