/*
 * Shows the state of a menu item through a label node: selection enlarges the whole item,
 * disabling recolours the label. Each change first saves the value it overwrites, in
 * _unselectedScale or _enabledColor, so the opposite change can put it back. The content size is
 * copied from the label, so it is copied again after a new label or text is set.
 */
#include "engine/scene/MenuItemLabel.h"

#include <new>

#include "engine/scene/Label.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, const MenuCallback& callback) {
    auto* item = new (std::nothrow) MenuItemLabel();
    if (item != nullptr && item->initWithLabel(label, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemLabel::initWithLabel(Node* label, const MenuCallback& callback) {
    if (!initWithCallback(callback)) {
        return false;
    }
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (replaceContent(_label, label) && _label != nullptr) {
        _enabledColor = _label->getColor();
        setContentSize(_label->getContentSize());
    }
}

void MenuItemLabel::setString(const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(_label)) {
        label->setString(text);
        setContentSize(label->getContentSize());
    }
}

void MenuItemLabel::selected() {
    // A repeated call must not save the enlarged scale as the normal one: 1.0 becomes 1.2 once,
    // not 1.44.
    if (isEnabled() && !isSelected()) {
        _unselectedScale = getScale();
        setScale(_unselectedScale * SELECTED_ZOOM);
    }
    MenuItem::selected();
}

void MenuItemLabel::unselected() {
    if (isSelected()) {
        setScale(_unselectedScale);
    }
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Acts only on a real change; disabling twice would otherwise save the disabled colour as the
    // label's own.
    if (enabled != isEnabled() && _label != nullptr) {
        if (enabled) {
            _label->setColor(_enabledColor);
        } else {
            _enabledColor = _label->getColor();
            _label->setColor(_disabledColor);
        }
    }
    MenuItem::setEnabled(enabled);
}

} // namespace engine
