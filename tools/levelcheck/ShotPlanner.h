// ShotPlanner: predicts what one hook would bring back if it were fired now, or after it has
// swung for some more frames, and how many frames the shot would take. It works from a
// snapshot of the field (every item lying on it, with its catch box, what a hook does on
// contact, what it pays and how heavy it is, and how an animal walks) and from the hook's
// geometry, and follows the hook's own rules frame by frame in closed form: the swing, the
// straight extension at the empty speed, the turn at the window's edge or at the end of the
// rope, the first item whose box the claw's catch rectangle enters (animals before goods on a
// tie), and the pull back at the load's speed. It owns nothing: the snapshot refers to the
// field's items without keeping them alive, and is rebuilt every frame.
#pragma once

#include <vector>

#include "engine/base/Vec2.h"

class Hook;
class ItemCatch;
class GameMainLayer;

class ShotPlanner {
public:
    // What a hook does when its claw meets an item.
    enum class Contact {
        CATCH,        // holds it and pulls it in
        BOUNCE,       // turns back empty (a barrier, for a hook that cannot blast it)
        PASS_THROUGH, // blasts it and keeps going (a barrier, for a blasting hook)
        EXPLODE,      // sets it off and turns back empty
    };

    struct FieldItem {
        ItemCatch* item = nullptr;
        Contact contact = Contact::CATCH;
        // Expected pay when pulled in (a lucky bag at its mean), before the money factor.
        float pay = 0.0f;
        // The weight the hook carries back.
        float weight = 0.0f;
        // The catch box, as the collision test sees it now.
        int left = 0;
        int bottom = 0;
        int width = 0;
        int height = 0;
        // Walking animals: the x of the node now and its step per frame (positive = right).
        float x = 0.0f;
        float stepX = 0.0f;
        // Taken by another hook already on its way: still in the way, but worth nothing here.
        bool claimed = false;
    };

    // One hook as the planner needs it, read from the live hook.
    struct HookGeometry {
        engine::Vec2 origin; // world position of the rope's top
        engine::Vec2 unitX;  // world vector of one hook-space point along x
        engine::Vec2 unitY;  // ... and along y
        float length = 0.0f; // current rope length (the extension continues from it)
        float baseLength = 0.0f;
        float ropeHeight = 0.0f;
        float powerRate = 1.0f;
        float angle = 0.0f;
        bool swingForward = true;
        float catchWidth = 0.0f; // the claw's catch rectangle, 60 % of its picture
        float catchHeight = 0.0f;
        float clawWidth = 0.0f;
        float clawHeight = 0.0f;
    };

    struct Shot {
        // The item caught, or nullptr when the hook comes back empty.
        ItemCatch* item = nullptr;
        // The item that stopped the hook without being caught (a barrier or an explosive).
        ItemCatch* stoppedBy = nullptr;
        float pay = 0.0f;
        // The item caught is already taken by another hook on its way to it.
        bool claimed = false;
        int framesOut = 0;
        int framesBack = 0;
        int frames() const { return framesOut + framesBack; }
    };

    ShotPlanner(float windowWidth, float windowHeight, float frameSeconds);

    // Takes the items lying on the field. `stonesToGold` prices stones as the gold a type 4
    // machine turns them into on `map`; `blastBarrier` lets the hook pass barriers.
    void observe(const GameMainLayer* field, int map, bool stonesToGold, bool blastBarrier);
    // Marks an item as already taken by another hook.
    void claim(const ItemCatch* item);
    const std::vector<FieldItem>& items() const { return fieldItems; }

    static HookGeometry readHook(const Hook* hook);
    // The hook's angle and swing direction after `frames` more frames of swinging.
    static void swingAhead(float& angle, bool& forward, int frames, float frameSeconds);

    // The shot fired at `angle` after `waitFrames` frames from now (animals keep walking).
    Shot predict(const HookGeometry& hook, float angle, int waitFrames) const;

private:
    // The first frame (1-based, counted from the start of the extension) at which the claw's
    // catch rectangle overlaps the item, or 0 if it does not before `lastFrame`.
    int firstContactFrame(const FieldItem& item, const engine::Vec2& start,
                          const engine::Vec2& stepPerFrame, int waitFrames, int lastFrame,
                          float offsetX, float offsetY, int rectWidth, int rectHeight) const;
    // The last frame the hook extends before it turns back at the window's edge or the rope's
    // end.
    int lastExtensionFrame(const HookGeometry& hook, const engine::Vec2& direction,
                           float stepLength) const;
    float extensionStep(const HookGeometry& hook) const;
    int framesBack(const HookGeometry& hook, float length, float weight) const;

    float windowWidth;
    float windowHeight;
    float frameSeconds;
    std::vector<FieldItem> fieldItems;
};
