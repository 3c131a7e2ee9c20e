#pragma once

#include "engine/scene/CustomCommand.h"
#include "engine/scene/Layer.h"

// A clipping viewport onto a content node (the container). The view shows the rectangle of
// its view size from its origin; the container's position is the content offset. The offset
// can be set at once or glide there over ANIMATION_DURATION; each change tells the delegate.
// With touch handling on, a drag inside the view moves the content along the view's
// direction, held inside the content's bounds. Clipping is a scissor rectangle made from the
// view's world position and its accumulated scale, set before the children are drawn and
// restored after them.
namespace engine {

class EventListenerTouchOneByOne;
class Event;
class ScrollViewDelegate;
class Touch;

class ScrollView : public Layer {
public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };

    static constexpr float ANIMATION_DURATION = 0.15f;

    static ScrollView* create();
    // A null container is replaced by an empty layer.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ~ScrollView() override;

    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return _viewSize; }
    void setContainer(Node* container);
    Node* getContainer() const { return _container; }
    // The size of the content, which bounds dragging.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }
    void setClippingToBounds(bool clipping) { _clipping = clipping; }
    bool isClippingToBounds() const { return _clipping; }

    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    // The offsets that keep the content covering the view.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    bool isDragging() const { return _dragging; }
    bool isAnimating() const;

    // The clipping rectangle in design points.
    Rect getViewRect() const;

    void onEnter() override;
    void onExit() override;
    // A paused view hears nothing of its drag's end, so it lets the drag go here.
    void pause() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform) override;

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);

protected:
    ScrollView() = default;

private:
    static constexpr int OFFSET_ACTION_TAG = 0x5C011;

    void notifyScroll();
    void stopOffsetAnimation();
    Vec2 clampedOffset(const Vec2& offset) const;
    void registerListener();
    void unregisterListener();

    Node* _container = nullptr;
    Size _viewSize;
    Direction _direction = Direction::BOTH;
    ScrollViewDelegate* _delegate = nullptr;
    bool _touchEnabled = true;
    bool _bounceable = true;
    bool _clipping = true;
    bool _dragging = false;
    Touch* _dragTouch = nullptr;
    EventListenerTouchOneByOne* _listener = nullptr;

    CustomCommand _beforeDraw;
    CustomCommand _afterDraw;
    bool _restoreScissor = false;
    Rect _previousScissor;
};

} // namespace engine
