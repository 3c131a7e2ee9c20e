#pragma once

#include "engine/scene/MenuItem.h"

// A menu item drawn with pictures: the normal one, an optional pressed one shown while the item
// is selected, and an optional disabled one shown while it is disabled (the normal picture
// stands in for a missing one). The pictures become the item's children, placed by their
// bottom-left corners; the item is the size of the normal picture.
namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage,
                                  const MenuCallback& callback = MenuCallback());
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                  const MenuCallback& callback = MenuCallback());

    bool initWithNormalSprite(Node* normalImage, Node* selectedImage, Node* disabledImage,
                              const MenuCallback& callback);

    void setNormalImage(Node* image);
    Node* getNormalImage() const { return _normalImage; }
    void setSelectedImage(Node* image);
    Node* getSelectedImage() const { return _selectedImage; }
    void setDisabledImage(Node* image);
    Node* getDisabledImage() const { return _disabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* _normalImage = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

} // namespace engine
