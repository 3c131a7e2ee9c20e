// ItemCatch: anything a hook can catch, a node on the play field with one sprite child (its
// picture, centred on the node's position), a gold value, a weight and a category that says
// what a hook does on contact. The flags say where the item is in its life: lying on the field
// (onMap), let go by a hook and waiting for the field to take it back (returnToMap), or out of
// play (removed), after which the field drops it from its lists and it never collides.
// Subclasses fill value, weight and category from their tables in setIndex. The item owns its
// sprite.
#pragma once

#include <cstdint>

#include "engine/base/Size.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

enum ItemCategory {
    ITEM_PLAIN = 0,
    ITEM_BARRIER = 1,
    ITEM_EXPLOSIVE = 2,
    ITEM_LUCKY_BAG = 4,
    ITEM_DIAMOND = 5,
    ITEM_BIJOU = 6,
    ITEM_STONE = 7,
    ITEM_ANIMAL = 8,
    ITEM_ANIMAL_DIAMOND = 9,
    ITEM_ANIMAL_CART = 10,
};

class ItemCatch : public engine::Node {
public:
    // A box in whole points: left x, bottom y, width and height.
    struct Box {
        int left = 0;
        int bottom = 0;
        int width = 0;
        int height = 0;
    };

    CREATE_FUNC(ItemCatch)

    bool init() override;

    // The item's kind; subclasses also take their properties and picture from it.
    virtual void setIndex(int index);

    // Whether the rectangle (left x, bottom y, width w, height h, whole points) overlaps the
    // item's unscaled, unrotated picture box around its position. Touching edges do not count.
    bool checkCollision(int x, int y, int w, int h) const;
    // The box checkCollision tests against: the picture's size in whole points, its corner
    // half a whole width and height below and left of the position.
    Box collisionBox() const;
    // The picture's unscaled size.
    engine::Size getSpriteContentSize() const;
    engine::Sprite* getSprite() const { return sprite; }

    std::int32_t value = 0;
    std::int32_t weight = 0;
    bool removed = false;
    bool onMap = true;
    bool returnToMap = false;
    std::int32_t index = 0;
    std::int32_t category = ITEM_PLAIN;

protected:
    ItemCatch() = default;

    engine::Sprite* sprite = nullptr;
};
