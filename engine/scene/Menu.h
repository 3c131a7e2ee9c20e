#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

// A layer that holds menu items and turns touches into item activations. Its one-by-one touch
// listener (scene-graph priority, swallowing) belongs to the menu itself, so the menu stays
// live while its parent is paused. It claims a touch only when the touch begins on a visible,
// enabled item while the menu and all its ancestors are visible, and it follows one touch at a
// time. The item under the touch is selected on began and unselected when the touch leaves it
// or is cancelled; it is activated when the touch ends over it. Hit tests use each item's
// world transform at the moment of the touch, so menus that move or zoom stay exact.
namespace engine {

class EventListenerTouchOneByOne;
class Event;
class Touch;

class Menu : public Layer {
public:
    static Menu* create();
    // The item list ends with nullptr.
    static Menu* create(MenuItem* item, ...);
    static Menu* createWithArray(const Vector<MenuItem*>& items);
    ~Menu() override;

    bool init() override;
    bool initWithArray(const Vector<MenuItem*>& items);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // The item a touch is tracking, or nullptr.
    MenuItem* getSelectedItem() const { return _selectedItem; }

    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    void onEnter() override;
    void onExit() override;
    // A paused menu hears nothing of its touch's end, so it lets the touch go here.
    void pause() override;
    void removeChild(Node* child, bool cleanup = true) override;

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);

protected:
    Menu() = default;

private:
    static constexpr float DEFAULT_PADDING = 5.0f;

    bool isShownOnScreen() const;
    // The top-most visible, enabled item under a world-space point.
    MenuItem* itemAt(const Vec2& worldPoint) const;
    // Still one of this menu's items, shown, enabled and under the point.
    bool isTouchable(const MenuItem* item, const Vec2& worldPoint) const;
    void finishTracking();
    void abandonTouch();

    EventListenerTouchOneByOne* _listener = nullptr;
    MenuItem* _selectedItem = nullptr;
    Touch* _trackedTouch = nullptr;
    bool _enabled = true;
};

} // namespace engine
