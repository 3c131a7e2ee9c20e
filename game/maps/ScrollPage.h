// ScrollPage: the carousel of map cards, one card in front at a time. The cards sit side by side
// in a clipped scroll view one page width apart; a drag moves them with the finger, and on
// release the carousel turns one page when the drag went beyond the threshold, or settles back.
// The previous and next buttons turn it too, and hide at the ends. Page dots mark the page in
// front, whose card it lights every frame. It owns its cards (retained), its buttons, its dots
// and its scroll view, and calls the select callback once after the page has been turned by a
// drag (and once after it is built). One finger drives it at a time: a second finger is
// refused while the first is down.
#pragma once

#include <functional>

#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"
#include "engine/scene/ScrollViewDelegate.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class MenuItemSprite;
class Ref;
class ScrollView;
class Sprite;
class Touch;
} // namespace engine

class MapNode;

class ScrollPage : public engine::Node, public engine::ScrollViewDelegate {
public:
    using Callback = std::function<void(engine::Ref*)>;

    static constexpr int PAGE_COUNT = 4;
    static constexpr float PAGE_WIDTH = 802.0f;
    // A drag longer than this turns the page.
    static constexpr float TURN_DISTANCE = 50.0f;
    static constexpr int TOUCH_PRIORITY = 1;

    CREATE_FUNC(ScrollPage)

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void adjustUpdate(float dt);
    virtual int getSelectedIndex() { return currentPage - 1; }

    void addItem(MapNode* card);
    template <class T> void setSelectCallback(T* target, void (T::*member)(engine::Ref*)) {
        selectCallback = [target, member](engine::Ref* page) { (target->*member)(page); };
    }
    void frontCallBack(engine::Ref* sender);
    void nextCallBack(engine::Ref* sender);
    void adjustScrollView(float distance);
    void itemTouchEndHandle();

    bool onTouchBeganHandler(engine::Touch* touch, engine::Event* event);
    void onTouchMovedHandler(engine::Touch* touch, engine::Event* event);
    void onTouchEndedHandler(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledHandler(engine::Touch* touch, engine::Event* event);

    int getCurrentPage() const { return currentPage; }
    const engine::Vector<MapNode*>& getItems() const { return items; }
    engine::MenuItemSprite* getFrontItem() const { return frontItem; }
    engine::MenuItemSprite* getNextItem() const { return nextItem; }
    engine::Sprite* getPageDot() const { return pageDot; }
    engine::ScrollView* getScrollView() const { return scrollView; }

protected:
    ScrollPage() = default;

private:
    // The x of page `page`'s dot, from the carousel's centre.
    float dotX(int page) const;
    // Puts the cards back on their resting places and settles the carousel after a touch.
    void settleAfterTouch(bool offerTap);

    engine::Vector<MapNode*> items;
    engine::ScrollView* scrollView = nullptr;
    engine::Node* container = nullptr;
    int currentPage = 1;
    int firstMap = 0;
    float dotSpacing = 200.5f;
    float firstDotX = 0.0f;
    engine::MenuItemSprite* frontItem = nullptr;
    engine::MenuItemSprite* nextItem = nullptr;
    engine::Sprite* pageDot = nullptr;
    engine::Vec2 touchStart;
    engine::Vec2 touchCurrent;
    float lastTouchX = 0.0f;
    float dragTotal = 0.0f;
    bool dragged = false;
    bool pageChanging = true;
    bool bounced = false;
    bool mapPressed = false;
    bool buttonsReady = true;
    Callback selectCallback;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    // The finger that drives the carousel until it lifts; compared, never dereferenced.
    const engine::Touch* activeTouch = nullptr;
};
