/*
 * Switches between up to three child pictures according to the enabled and selected flags. Both a
 * replaced picture and a state change lead to updateImagesVisibility, which picks the one to show
 * from the current flags and hides the others. State changes therefore go to the base class first,
 * so that the flags are already new when the picture is picked.
 */
#include "engine/scene/MenuItemSprite.h"

#include <new>

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage,
                                       const MenuCallback& callback) {
    return create(normalImage, selectedImage, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const MenuCallback& callback) {
    auto* item = new (std::nothrow) MenuItemSprite();
    if (item != nullptr &&
        item->initWithNormalSprite(normalImage, selectedImage, disabledImage, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithNormalSprite(Node* normalImage, Node* selectedImage,
                                          Node* disabledImage, const MenuCallback& callback) {
    if (!initWithCallback(callback)) {
        return false;
    }
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // A newly placed picture may be the wrong one for the current state, so visibility is worked
    // out again.
    if (replaceContent(slot, image)) {
        updateImagesVisibility();
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normalImage, image);
    if (_normalImage != nullptr) {
        // Only the normal picture sets the size, so the touch area does not change while another
        // picture shows. Removing the normal picture keeps the former size.
        setContentSize(_normalImage->getContentSize());
    }
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(_disabledImage, image);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Disabled wins over selected: an item that is both shows the disabled picture, or the normal one
// if that is missing, but not the pressed one.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = _normalImage;
    if (!isEnabled() && _disabledImage != nullptr) {
        shown = _disabledImage;
    } else if (isEnabled() && isSelected() && _selectedImage != nullptr) {
        shown = _selectedImage;
    }
    for (Node* image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image != nullptr) {
            image->setVisible(image == shown);
        }
    }
}

} // namespace engine
