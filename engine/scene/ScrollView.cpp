/*
 * Shows part of a larger content node through a clipped window and moves that content by set
 * offsets, timed glides or a one-finger drag. The offset lives in the container's position, so
 * setting, gliding and dragging all end in moving the container and then calling notifyScroll. A
 * drag may leave the content beyond its limits when the view is bounceable, and onTouchEnded then
 * starts a glide back. The touch listener is held while the view is entered with touch on, which
 * is why setTouchEnabled, onEnter and onExit share one pair of register methods. Drawing brackets
 * the children with two commands that set the scissor and put the earlier state back.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <new>

#include "engine/action/MoveTo.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/scene/ScrollViewDelegate.h"

namespace engine {

namespace {

constexpr const char* ANIMATION_WATCH_KEY = "ScrollView.offsetAnimation";

// Rectangles that don't meet give a zero size, not a negative one: spans 0..100 and 150..200 give
// a width of 100 - 150 = -50, raised to 0.
Rect intersection(const Rect& a, const Rect& b) {
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    return {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
}

} // namespace

ScrollView* ScrollView::create() {
    return create(Size::ZERO, nullptr);
}

// A failed init deletes the view here; the destructor copes with a container that was never set.
ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new (std::nothrow) ScrollView();
    if (view != nullptr && view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ScrollView::~ScrollView() {
    if (_container != nullptr) {
        _container->release();
    }
}

bool ScrollView::init() {
    return initWithViewSize(Size::ZERO, nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) {
        return false;
    }
    setContainer(container != nullptr ? container : Layer::create());
    setViewSize(viewSize);
    _beforeDraw.renderFunc = [this](Renderer* renderer) {
        // The scissor state is read when the command runs, not when it is created, so a view
        // nested in another sees the outer clip. Intersecting with that clip keeps the inner view
        // from drawing outside the outer one.
        _restoreScissor = renderer->isScissorEnabled();
        _previousScissor = renderer->getScissorRect();
        const Rect view = getViewRect();
        renderer->enableScissor(_restoreScissor ? intersection(view, _previousScissor) : view);
    };
    _afterDraw.renderFunc = [this](Renderer* renderer) {
        if (_restoreScissor) {
            renderer->enableScissor(_previousScissor);
        } else {
            renderer->disableScissor();
        }
    };
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    _viewSize = size;
}

void ScrollView::setContainer(Node* container) {
    if (container == nullptr || container == _container) {
        return;
    }
    // The view keeps its own reference besides the one it has as a parent, and the destructor
    // gives it back. Retaining the new container first keeps it alive should removing the old one
    // drop its last other reference.
    container->retain();
    if (_container != nullptr) {
        removeChild(_container, true);
        _container->release();
    }
    _container = container;
    _container->ignoreAnchorPointForPosition(false);
    // With a bottom-left anchor the position is where the content's lower left corner lies in the
    // view, which the offset limits rely on.
    _container->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    addChild(_container);
}

// The size goes to the container, not the view; the layer's own size is used until setContainer
// has run.
void ScrollView::setContentSize(const Size& size) {
    if (_container != nullptr) {
        _container->setContentSize(size);
    } else {
        Layer::setContentSize(size);
    }
}

const Size& ScrollView::getContentSize() const {
    return _container != nullptr ? _container->getContentSize() : Layer::getContentSize();
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) {
        return;
    }
    _touchEnabled = enabled;
    // Turning touch off forgets the drag at once, without a glide back. Turning it on before the
    // view runs only sets the flag, and onEnter registers later.
    if (!enabled) {
        _dragging = false;
        _dragTouch = nullptr;
        unregisterListener();
    } else if (isRunning()) {
        registerListener();
    }
}

Vec2 ScrollView::getContentOffset() const {
    return _container->getPosition();
}

Vec2 ScrollView::maxContainerOffset() const {
    return Vec2::ZERO;
}

// At this offset the content's far edges meet the view's: a view 100 wide over content 300 wide at
// scale 1 gives 100 - 300 = -200, so x may run from -200 to 0.
Vec2 ScrollView::minContainerOffset() const {
    const Size& content = _container->getContentSize();
    return {_viewSize.width - content.width * _container->getScaleX(),
            _viewSize.height - content.height * _container->getScaleY()};
}

Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // Content smaller than the view turns the limits round: width 60 in a view of 100 gives a low
    // of 40 and a high of 0. Ordering each pair first meets std::clamp's need for low <= high and
    // lets such content rest anywhere from 0 to 40.
    return {std::clamp(offset.x, std::min(low.x, high.x), std::max(low.x, high.x)),
            std::clamp(offset.y, std::min(low.y, high.y), std::max(low.y, high.y))};
}

bool ScrollView::isAnimating() const {
    return _container->getActionByTag(OFFSET_ACTION_TAG) != nullptr;
}

void ScrollView::stopOffsetAnimation() {
    _container->stopActionByTag(OFFSET_ACTION_TAG);
    unschedule(ANIMATION_WATCH_KEY);
}

void ScrollView::notifyScroll() {
    if (_delegate != nullptr) {
        _delegate->scrollViewDidScroll(this);
    }
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, ANIMATION_DURATION);
        return;
    }
    // A glide left running would overwrite the new position on its next step.
    stopOffsetAnimation();
    _container->setPosition(_bounceable ? offset : clampedOffset(offset));
    notifyScroll();
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    stopOffsetAnimation();
    const Vec2 target = _bounceable ? offset : clampedOffset(offset);
    Action* glide = MoveTo::create(duration, target);
    // The tag is how isAnimating and stopOffsetAnimation find this action again.
    glide->setTag(OFFSET_ACTION_TAG);
    _container->runAction(glide);
    // Report every frame of the glide, and its end.
    schedule(
        [this](float) {
            // Notifying before the check means the final position is reported before the watch
            // removes itself.
            notifyScroll();
            if (!isAnimating()) {
                unschedule(ANIMATION_WATCH_KEY);
            }
        },
        ANIMATION_WATCH_KEY);
}

Rect ScrollView::getViewRect() const {
    const Vec2 origin = convertToWorldSpace(Vec2::ZERO);
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // The scales of the view and all its ancestors are multiplied, as the view size is in local
    // units while the scissor needs world ones.
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        scaleX *= node->getScaleX();
        scaleY *= node->getScaleY();
    }
    Rect rect(origin.x, origin.y, _viewSize.width * scaleX, _viewSize.height * scaleY);
    // A negative scale mirrors the view, so its origin becomes the opposite edge. Origin 200 with
    // width -100 becomes origin 100 with width 100.
    if (rect.size.width < 0.0f) {
        rect.origin.x += rect.size.width;
        rect.size.width = -rect.size.width;
    }
    if (rect.size.height < 0.0f) {
        rect.origin.y += rect.size.height;
        rect.size.height = -rect.size.height;
    }
    return rect;
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) {
        return;
    }
    if (!_clipping || renderer == nullptr) {
        Layer::visit(renderer, parentTransform);
        return;
    }
    renderer->addCommand(&_beforeDraw);
    Layer::visit(renderer, parentTransform);
    renderer->addCommand(&_afterDraw);
}

void ScrollView::onEnter() {
    Layer::onEnter();
    if (_touchEnabled) {
        registerListener();
    }
}

void ScrollView::onExit() {
    unregisterListener();
    Layer::onExit();
}

void ScrollView::pause() {
    _dragging = false;
    _dragTouch = nullptr;
    Layer::pause();
}

void ScrollView::registerListener() {
    // Makes repeated calls harmless, so a view never holds two listeners.
    if (_listener != nullptr) {
        return;
    }
    _listener = EventListenerTouchOneByOne::createSwallowingFor(this);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener,
                                                                                          this);
}

void ScrollView::unregisterListener() {
    if (_listener != nullptr) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        _listener = nullptr;
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    // One touch drags at a time; a second finger is refused until the first is let go.
    if (!_touchEnabled || _dragTouch != nullptr || _direction == Direction::NONE) {
        return false;
    }
    // A hidden ancestor hides the view too, so the whole chain is checked before the touch is
    // claimed.
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    if (!getViewRect().containsPoint(touch->getLocation())) {
        return false;
    }
    // A touch catches a moving glide where it is; otherwise the glide and the finger would both
    // set the position.
    stopOffsetAnimation();
    _dragTouch = touch;
    _dragging = true;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (touch != _dragTouch) {
        return;
    }
    // The finger moves in world points; the content moves in this view's space.
    const Vec2 delta =
        convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    // In a view scaled by 2, a finger moving 10 world points moves the content by 5, which keeps
    // it under the finger.
    Vec2 offset = getContentOffset();
    if (_direction != Direction::VERTICAL) {
        offset.x += delta.x;
    }
    if (_direction != Direction::HORIZONTAL) {
        offset.y += delta.y;
    }
    _container->setPosition(_bounceable ? offset : clampedOffset(offset));
    notifyScroll();
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (touch != _dragTouch) {
        return;
    }
    _dragTouch = nullptr;
    _dragging = false;
    // Content already within its limits stays put. With limits -200..0, an offset of 30 glides
    // back to 0.
    const Vec2 settled = clampedOffset(getContentOffset());
    if (settled != getContentOffset()) {
        setContentOffsetInDuration(settled, ANIMATION_DURATION);
    }
}

// A cancelled touch settles like a finished one, so the content isn't left beyond its limits.
void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    onTouchEnded(touch, event);
}

} // namespace engine
