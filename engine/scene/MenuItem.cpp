/*
 * Keeps the state common to menu entries, the selected and enabled flags and the callback, and
 * offers subclasses a way to swap their content nodes. A Menu drives an item through selected,
 * unselected and activate; subclasses that override these call back here, so the flags stay right
 * whatever they draw.
 */
#include "engine/scene/MenuItem.h"

#include <new>

namespace engine {

MenuItem* MenuItem::create() {
    return create(MenuCallback());
}

MenuItem* MenuItem::create(const MenuCallback& callback) {
    auto* item = new (std::nothrow) MenuItem();
    if (item != nullptr && item->initWithCallback(callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItem::init() {
    return initWithCallback(MenuCallback());
}

bool MenuItem::initWithCallback(const MenuCallback& callback) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _callback = callback;
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) {
        return;
    }
    // The callback may remove this item (or its whole screen); keep both alive until it returns.
    retain();
    // Copied because the callback may call setCallback on this item, which would otherwise replace
    // the function while it runs.
    const MenuCallback callback = _callback;
    callback(this);
    release();
}

void MenuItem::selected() {
    _selected = true;
}

void MenuItem::unselected() {
    _selected = false;
}

void MenuItem::setEnabled(bool enabled) {
    _enabled = enabled;
}

// Leaves scale and rotation out. A 100 by 40 item with a centre anchor at (200, 100) gives a box
// starting at (150, 80).
Rect MenuItem::rect() const {
    const Size& size = getContentSize();
    const Vec2& anchor = getAnchorPoint();
    const Vec2& position = getPosition();
    return {position.x - size.width * anchor.x, position.y - size.height * anchor.y, size.width,
            size.height};
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    const AffineTransform toWorld = getNodeToWorldTransform();
    // Squashed to nothing (a dialog zooming from or to scale 0), the item covers no point; its
    // inverse would not exist.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.0f) {
        return false;
    }
    // In the item's own space a plain upright box test is enough, even for a rotated or scaled
    // item.
    const Vec2 local = toWorld.invert().apply(worldPoint);
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(local);
}

bool MenuItem::replaceContent(Node*& slot, Node* child) {
    if (child == slot) {
        return false;
    }
    if (slot != nullptr) {
        removeChild(slot, true);
    }
    slot = child;
    if (child != nullptr) {
        addChild(child);
        child->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        child->setPosition(Vec2::ZERO);
    }
    return true;
}

} // namespace engine
