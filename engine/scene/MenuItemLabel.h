#pragma once

#include <string>

#include "engine/base/Color3B.h"
#include "engine/scene/MenuItem.h"

// A menu item showing a label (any node with a content size, usually a Label). While selected
// it is drawn 1.2 times larger; while disabled the label takes the disabled colour (grey by
// default) and gets its own colour back when enabled again.
namespace engine {

class MenuItemLabel : public MenuItem {
public:
    static constexpr float SELECTED_ZOOM = 1.2f;
    static constexpr Color3B DEFAULT_DISABLED_COLOR{126, 126, 126};

    static MenuItemLabel* create(Node* label, const MenuCallback& callback = MenuCallback());

    bool initWithLabel(Node* label, const MenuCallback& callback);

    void setLabel(Node* label);
    Node* getLabel() const { return _label; }
    // For a Label; other nodes ignore it.
    void setString(const std::string& text);
    void setDisabledColor(const Color3B& color) { _disabledColor = color; }
    const Color3B& getDisabledColor() const { return _disabledColor; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemLabel() = default;

private:
    Node* _label = nullptr;
    Color3B _disabledColor = DEFAULT_DISABLED_COLOR;
    Color3B _enabledColor = Color3B::WHITE;
    float _unselectedScale = 1.0f;
};

} // namespace engine
