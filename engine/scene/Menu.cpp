/*
 * Turns a touch into the press, release and activation of a menu item. While on stage the menu
 * owns a touch listener; a touch that begins on an item is remembered together with that item, and
 * later events count only if they carry the same touch. The item is retained for as long as it is
 * tracked, and finishTracking() is the one place that gives the reference back. Leaving the stage,
 * pausing or a cancelled touch ends the press without activation. The align methods lay the
 * children out around the menu's origin.
 */
#include "engine/scene/Menu.h"

#include <algorithm>
#include <cstdarg>
#include <new>
#include <vector>

#include "engine/base/ArgumentList.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"

namespace engine {

Menu* Menu::create() {
    return createWithArray(Vector<MenuItem*>());
}

Menu* Menu::create(MenuItem* item, ...) {
    va_list rest;
    va_start(rest, item);
    const Vector<MenuItem*> items = vectorFromArguments(item, rest);
    va_end(rest);
    return createWithArray(items);
}

Menu* Menu::createWithArray(const Vector<MenuItem*>& items) {
    auto* menu = new (std::nothrow) Menu();
    if (menu != nullptr && menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

Menu::~Menu() {
    // Gives back the reference to an item still being tracked.
    finishTracking();
}

bool Menu::init() {
    return initWithArray(Vector<MenuItem*>());
}

bool Menu::initWithArray(const Vector<MenuItem*>& items) {
    if (!Layer::init()) {
        return false;
    }
    // Items are placed relative to the window centre unless the menu is moved.
    const Size win = Director::getInstance()->getWinSize();
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(win);
    // Layer ignores the anchor for position, so this puts the menu's origin at the window centre:
    // in a 960 x 640 window the menu sits at (480, 320), and an item at (0, 0) appears in the
    // middle.
    setPosition(win.width / 2.0f, win.height / 2.0f);
    for (MenuItem* item : items) {
        addChild(item);
    }
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    // A listener that is still registered is kept; a second one would deliver each touch twice.
    if (_listener != nullptr) {
        return;
    }
    _listener = EventListenerTouchOneByOne::createSwallowingFor(this);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener,
                                                                                          this);
}

void Menu::onExit() {
    // Runs while the menu is still entered, so a pressed item gets its unselected() call before
    // the listener goes.
    abandonTouch();
    if (_listener != nullptr) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        // Cleared so that the next onEnter() registers a new listener.
        _listener = nullptr;
    }
    Layer::onExit();
}

void Menu::pause() {
    abandonTouch();
    Layer::pause();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Tracking ends before the child leaves, so later events of that touch are ignored and the
    // item cannot be activated after its removal.
    if (child != nullptr && child == _selectedItem) {
        finishTracking();
    }
    Layer::removeChild(child, cleanup);
}

// Visibility is a flag of each node, so the whole parent chain is checked: one hidden ancestor is
// enough to refuse touches.
bool Menu::isShownOnScreen() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    // Sorts a copy, leaving the menu's own child order alone. Where items overlap, a disabled or
    // hidden one is passed over and the touch goes to the item beneath.
    std::vector<Node*> children(getChildren().begin(), getChildren().end());
    // Top-most first: higher z, then later arrival.
    std::sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) {
            return a->getLocalZOrder() > b->getLocalZOrder();
        }
        return a->getOrderOfArrival() > b->getOrderOfArrival();
    });
    for (Node* child : children) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item != nullptr && isTouchable(item, worldPoint)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::isTouchable(const MenuItem* item, const Vec2& worldPoint) const {
    return item->getParent() == this && item->isVisible() && item->isEnabled() &&
           item->containsWorldPoint(worldPoint);
}

void Menu::finishTracking() {
    if (_selectedItem != nullptr) {
        _selectedItem->release();
        _selectedItem = nullptr;
    }
    _trackedTouch = nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // One touch at a time: a second finger is refused while the first is tracked. Returning false
    // leaves the touch unclaimed.
    if (_trackedTouch != nullptr || !_enabled || !isShownOnScreen()) {
        return false;
    }
    MenuItem* item = itemAt(touch->getLocation());
    if (item == nullptr) {
        return false;
    }
    // Keeps the item alive until finishTracking(), even if other code removes it in the meantime.
    item->retain();
    _selectedItem = item;
    _trackedTouch = touch;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (touch != _trackedTouch || _selectedItem == nullptr) {
        return;
    }
    // Selection follows the finger: sliding off unselects the item, sliding back selects it again.
    // The isSelected() tests make the calls happen on a change only, not on every move.
    const bool over = isTouchable(_selectedItem, touch->getLocation());
    if (over && !_selectedItem->isSelected()) {
        _selectedItem->selected();
    } else if (!over && _selectedItem->isSelected()) {
        _selectedItem->unselected();
    }
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (touch != _trackedTouch || _selectedItem == nullptr) {
        return;
    }
    MenuItem* item = _selectedItem;
    // finishTracking() drops the menu's reference, so a local one carries the item through the
    // calls below. Tracking is cleared before activate() so that whatever the activation runs
    // finds the menu ready for a new touch.
    item->retain();
    finishTracking();
    const bool over = isTouchable(item, touch->getLocation());
    if (item->isSelected()) {
        item->unselected();
    }
    // Activation needs the finger still over a touchable item and the menu still enabled;
    // otherwise the release only unselects.
    if (over && _enabled) {
        item->activate();
    }
    // Uses the local pointer only; no member of the menu is read after activate().
    item->release();
}

void Menu::abandonTouch() {
    if (_selectedItem != nullptr && _selectedItem->isSelected()) {
        _selectedItem->unselected();
    }
    finishTracking();
}

void Menu::onTouchCancelled(Touch* touch, Event*) {
    if (touch != _trackedTouch || _selectedItem == nullptr) {
        return;
    }
    abandonTouch();
}

void Menu::alignItemsVertically() {
    alignItemsVerticallyWithPadding(DEFAULT_PADDING);
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starts at minus one padding because the loop adds one per child, and n children have n - 1
    // gaps.
    float height = -padding;
    for (Node* child : getChildren()) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    // Works down from the top edge. Heights 40 and 20 with padding 5 total 65, so y starts at 32.5
    // and the positions are 12.5 and -22.5, filling 32.5 to -32.5.
    float y = height / 2.0f;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0.0f, y - h / 2.0f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally() {
    alignItemsHorizontallyWithPadding(DEFAULT_PADDING);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    // Works from the left edge to the right. Widths 100 and 60 with padding 10 total 170, so x
    // starts at -85 and the positions are -35 and 55.
    float x = -width / 2.0f;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.0f, 0.0f);
        x += w + padding;
    }
}

} // namespace engine
