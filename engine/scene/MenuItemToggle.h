#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/MenuItem.h"

// A menu item that cycles through several items (its states), showing only the current one.
// Activation first advances the selected index (wrapping round) and then calls the callback,
// so the callback reads the new state. Selection and enabling pass to the sub-items.
namespace engine {

class MenuItemToggle : public MenuItem {
public:
    // The item list ends with nullptr.
    static MenuItemToggle* createWithCallback(const MenuCallback& callback, MenuItem* item, ...);
    static MenuItemToggle* createWithCallback(const MenuCallback& callback,
                                              const Vector<MenuItem*>& items);
    static MenuItemToggle* create(MenuItem* item);

    bool initWithItems(const MenuCallback& callback, const Vector<MenuItem*>& items);

    void addSubItem(MenuItem* item);
    const Vector<MenuItem*>& getSubItems() const { return _subItems; }
    // An index outside the items is ignored.
    void setSelectedIndex(unsigned int index);
    unsigned int getSelectedIndex() const { return _selectedIndex; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemToggle() = default;

private:
    void showSelected();

    Vector<MenuItem*> _subItems;
    unsigned int _selectedIndex = 0;
    MenuItem* _shown = nullptr;
};

} // namespace engine
