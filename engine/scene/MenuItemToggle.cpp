/*
 * Cycles through a list of sub-items, of which only the one at _selectedIndex is attached as a
 * child. showSelected brings the attached child, remembered in _shown, and the content size in
 * line with the index, so it runs after the index changes or the first item arrives. The others
 * wait detached in _subItems; enabling goes to the whole list, selection only to the current item.
 */
#include "engine/scene/MenuItemToggle.h"

#include <cstdarg>
#include <new>

#include "engine/base/ArgumentList.h"

namespace engine {

MenuItemToggle* MenuItemToggle::createWithCallback(const MenuCallback& callback, MenuItem* item,
                                                   ...) {
    va_list rest;
    va_start(rest, item);
    const Vector<MenuItem*> items = vectorFromArguments(item, rest);
    va_end(rest);
    return createWithCallback(callback, items);
}

MenuItemToggle* MenuItemToggle::createWithCallback(const MenuCallback& callback,
                                                   const Vector<MenuItem*>& items) {
    auto* toggle = new (std::nothrow) MenuItemToggle();
    if (toggle != nullptr && toggle->initWithItems(callback, items)) {
        toggle->autorelease();
        return toggle;
    }
    delete toggle;
    return nullptr;
}

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
    Vector<MenuItem*> items;
    items.pushBack(item);
    return createWithCallback(MenuCallback(), items);
}

bool MenuItemToggle::initWithItems(const MenuCallback& callback, const Vector<MenuItem*>& items) {
    if (!initWithCallback(callback)) {
        return false;
    }
    for (MenuItem* item : items) {
        _subItems.pushBack(item);
    }
    showSelected();
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    _subItems.pushBack(item);
    // Only the first item changes what is shown; later ones wait their turn in the list.
    if (_subItems.size() == 1) {
        showSelected();
    }
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return _selectedIndex < _subItems.size() ? _subItems.at(_selectedIndex) : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index < _subItems.size() && index != _selectedIndex) {
        _selectedIndex = index;
        showSelected();
    }
}

void MenuItemToggle::showSelected() {
    MenuItem* item = getSelectedItem();
    if (item == _shown) {
        return;
    }
    if (_shown != nullptr) {
        // No cleanup here: the item stays in _subItems and may be shown again, so its actions and
        // scheduled callbacks are kept.
        removeChild(_shown, false);
    }
    _shown = item;
    if (item != nullptr) {
        addChild(item);
        const Size& size = item->getContentSize();
        setContentSize(size);
        // Centres an item that has the default centre anchor: one of 80 by 30 sits at (40, 15) and
        // fills the toggle.
        item->setPosition(size.width / 2.0f, size.height / 2.0f);
    }
}

void MenuItemToggle::activate() {
    if (!isEnabled() || _subItems.empty()) {
        return;
    }
    // The empty check above keeps this modulo from dividing by zero. With three items, index 2
    // moves on to 3 % 3 = 0; with one item the index stays 0 and the callback still runs.
    setSelectedIndex((_selectedIndex + 1) % static_cast<unsigned int>(_subItems.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) {
        item->selected();
    }
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) {
        item->unselected();
    }
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : _subItems) {
        item->setEnabled(enabled);
    }
}

} // namespace engine
