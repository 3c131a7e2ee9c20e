#pragma once

#include <functional>

#include "engine/scene/Node.h"

// A touchable entry of a Menu. The menu selects it when a touch begins on it, unselects it when
// the touch leaves or is cancelled, and activates it when the touch ends over it. Activation
// calls the callback with the item as sender, only while the item is enabled. The anchor
// defaults to the centre.
namespace engine {

using MenuCallback = std::function<void(Ref*)>;

class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const MenuCallback& callback);

    bool init() override;
    bool initWithCallback(const MenuCallback& callback);

    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return _selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void setCallback(const MenuCallback& callback) { _callback = callback; }

    // The item's box in its parent's space.
    Rect rect() const;
    // Whether a world-space point lies on the item, through its current world transform.
    bool containsWorldPoint(const Vec2& worldPoint) const;

protected:
    MenuItem() = default;
    // Puts child in slot as a child of the item placed by its bottom-left corner at the item's
    // origin, removing (and cleaning up) the one the slot held; false when it held this one.
    bool replaceContent(Node*& slot, Node* child);

private:
    MenuCallback _callback;
    bool _selected = false;
    bool _enabled = true;
};

} // namespace engine
