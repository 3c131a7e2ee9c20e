/*
 * Builds an item's picture and answers overlap tests in whole points. Both the test and its box
 * take their size from the sprite child, so init must have succeeded before either is used.
 */
#include "game/gameplay/ItemCatch.h"

bool ItemCatch::init() {
    if (!Node::init()) {
        return false;
    }
    sprite = engine::Sprite::create();
    if (sprite == nullptr) {
        return false;
    }
    addChild(sprite);
    return true;
}

void ItemCatch::setIndex(int newIndex) {
    index = newIndex;
}

bool ItemCatch::checkCollision(int x, int y, int w, int h) const {
    if (removed) {
        return false;
    }
    const Box box = collisionBox();
    return box.left + box.width > x && x + w > box.left && box.bottom + box.height > y &&
           y + h > box.bottom;
}

ItemCatch::Box ItemCatch::collisionBox() const {
    const engine::Size size = getSpriteContentSize();
    Box box;
    // Casts drop fractions: a picture 25.6 wide gives width 25 and half 12, so at x = 100 the box
    // runs from 88 to 113.
    box.width = static_cast<int>(size.width);
    box.height = static_cast<int>(size.height);
    box.left = static_cast<int>(getPositionX() - static_cast<float>(box.width / 2));
    box.bottom = static_cast<int>(getPositionY() - static_cast<float>(box.height / 2));
    return box;
}

engine::Size ItemCatch::getSpriteContentSize() const {
    return sprite->getContentSize();
}
