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
    const engine::Size size = getSpriteContentSize();
    const int spriteWidth = static_cast<int>(size.width);
    const int spriteHeight = static_cast<int>(size.height);
    const int left = static_cast<int>(getPositionX() - static_cast<float>(spriteWidth / 2));
    const int bottom = static_cast<int>(getPositionY() - static_cast<float>(spriteHeight / 2));
    return left + spriteWidth > x && x + w > left && bottom + spriteHeight > y && y + h > bottom;
}

engine::Size ItemCatch::getSpriteContentSize() const {
    return sprite->getContentSize();
}
