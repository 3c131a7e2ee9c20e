/*
 * Shows level buttons on pages laid side by side and scrolls them by shifting the children while
 * the view itself stays put. A touch starts by resetting the per-touch state, its moves add up in
 * scrolled the shift they applied, and endTouch glides the pages to rest and then releases the
 * buttons. One touch is followed at a time, held in activeTouch. A button fires only if
 * isItemTouched still marks the touch as a tap when it lifts. setViewSize has to come before the
 * first addItem.
 */
#include "game/levels/StoreView.h"

#include <algorithm>
#include <array>
#include <new>

#include "engine/action/MoveTo.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/scene/Sprite.h"
#include "game/data/ZkTools.h"
#include "game/levels/LevelButton.h"

namespace {

constexpr const char* PAGE_BACKGROUND_IMAGE = "imgs/level_map_bg.png";
constexpr float MILLIS_TO_SECONDS = 0.001f;

// The winding path of one page, as shares of the window's width and height, in slot order.
constexpr std::array<engine::Vec2, StoreView::SLOT_COUNT> SLOTS = {{
    {0.255859f, 0.148438f},
    {0.100586f, 0.328125f},
    {0.094727f, 0.579427f},
    {0.214844f, 0.78125f},
    {0.328125f, 0.549479f},
    {0.397461f, 0.285156f},
    {0.645508f, 0.273438f},
    {0.572266f, 0.510417f},
    {0.432617f, 0.759115f},
    {0.686523f, 0.813802f},
    {0.865234f, 0.678385f},
    {0.773438f, 0.44401f},
}};

} // namespace

StoreView* StoreView::create(int itemsPerPage, int totalItems) {
    // These limits also guard the divisions by itemsPerPage and the lookups in SLOTS, which has
    // one entry per slot.
    if (itemsPerPage <= 0 || itemsPerPage > SLOT_COUNT || totalItems < 0) {
        return nullptr;
    }
    auto* view = new (std::nothrow) StoreView(itemsPerPage, totalItems);
    if (view != nullptr && view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

// The page count is rounded up: 23 items at 12 a page give (23 + 11) / 12 = 2.
StoreView::StoreView(int perPage, int totalItems)
    : itemsPerPage(perPage), pageCount((totalItems + perPage - 1) / perPage),
      clock(&ZkTools::zkGetMillisecond) {
    beforeDrawCommand.renderFunc = [this](engine::Renderer* renderer) {
        const engine::Vec2 origin = getParent() != nullptr
                                        ? getParent()->convertToWorldSpace(getPosition())
                                        : getPosition();
        const float scale = getScale();
        renderer->enableScissor(engine::Rect(origin.x * scale, origin.y * scale,
                                             scale * viewSize.width, scale * viewSize.height));
    };
    afterDrawCommand.renderFunc = [](engine::Renderer* renderer) { renderer->disableScissor(); };
}

StoreView::~StoreView() = default;

void StoreView::setViewSize(const engine::Size& size) {
    clipRect = engine::Rect(0.0f, 0.0f, size.width, size.height);
    setContentSize(size);
    viewSize = size;
}

// Gives the place before any scrolling. Item 14 at 12 a page has slot 2 on page 1, counted from 0:
// with window and view both 1000 wide, x is 94.727 + 1000.
engine::Vec2 StoreView::itemPosition(int index) const {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2& slot = SLOTS[static_cast<std::size_t>(index % itemsPerPage)];
    const auto page = static_cast<float>(index / itemsPerPage);
    return {window.width * slot.x + viewSize.width * page, window.height * slot.y};
}

void StoreView::addItem(LevelButton* item) {
    if (item == nullptr) {
        return;
    }
    const int index = static_cast<int>(items.size());
    if (index % itemsPerPage == 0) {
        if (engine::Sprite* background = engine::Sprite::create(PAGE_BACKGROUND_IMAGE)) {
            pageBackgrounds.pushBack(background);
            const auto page = static_cast<float>(pageBackgrounds.size());
            background->setPosition((page - 1) * viewSize.width + viewSize.width / 2,
                                    viewSize.height / 2);
            addChild(background);
        }
    }
    items.pushBack(item);
    item->setPosition(itemPosition(index));
    addChild(item);
}

engine::Vec2 StoreView::getLastItemPosition() const {
    return items.empty() ? engine::Vec2::ZERO : itemPosition(static_cast<int>(items.size()) - 1);
}

void StoreView::moveItemByLen(float dx) {
    if (dx == 0.0f) {
        return;
    }
    for (engine::Sprite* background : pageBackgrounds) {
        background->setPositionX(background->getPositionX() + dx);
    }
    for (LevelButton* item : items) {
        item->setPositionX(item->getPositionX() + dx);
    }
}

// Ends a drag by turning one page or gliding back; `moved` is how far the pages have really
// shifted. In a view 1000 wide, a shift of -300, if beyond TURN_DISTANCE, gets an offset of -1000
// and so glides a further -700. A shorter shift has no offset and is simply undone.
void StoreView::rejustLocation(float moved) {
    const int pageBefore = currentPage;
    float pageOffset = 0.0f;
    if (moved > TURN_DISTANCE) {
        pageOffset = viewSize.width;
        // From page 3 up this goes back one; pages 2 and 1 both end at 1.
        currentPage = currentPage >= 3 ? currentPage - 1 : 1;
    } else if (moved < -TURN_DISTANCE) {
        pageOffset = -viewSize.width;
        currentPage = std::min(currentPage + 1, pageCount);
    }
    // Reported before the glide starts, and not at all when the page stays the same.
    if (currentPage != pageBefore && pageShown) {
        pageShown(currentPage);
    }
    // A quick touch glides for as long as it lasted: a flick of 120 ms settles in 0.12 s, provided
    // that is under QUICK_TOUCH_MILLIS.
    const int64_t touchMillis = touchUpTime - touchDownTime;
    const float duration = touchMillis < QUICK_TOUCH_MILLIS
                               ? static_cast<float>(touchMillis) * MILLIS_TO_SECONDS
                               : SLOW_TOUCH_GLIDE_SECONDS;
    // The clock is the wall clock, which can step back: a glide never runs backwards.
    const float glide = std::max(duration, 0.0f);
    const float shift = pageOffset - moved;
    for (engine::Sprite* background : pageBackgrounds) {
        background->runAction(engine::MoveTo::create(
            glide, {background->getPositionX() + shift, background->getPositionY()}));
    }
    for (LevelButton* item : items) {
        item->runAction(
            engine::MoveTo::create(glide, {item->getPositionX() + shift, item->getPositionY()}));
    }
}

void StoreView::itemTouchEndHandle() {
    if (isItemTouched) {
        // The view knows that some button took the touch but not which, so all are told, and each
        // button must judge for itself whether it was held.
        for (LevelButton* item : items) {
            item->onTouchEndHandler(true);
        }
    } else {
        for (LevelButton* item : items) {
            item->onTouchEndHandler(false);
        }
    }
    isItemTouched = false;
}

bool StoreView::onTouchBeganHandler(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || activeTouch != nullptr) {
        return false;
    }
    isItemTouched = false;
    canNudgeFirst = true;
    canNudgeLast = true;
    scrolled = 0.0f;
    dragTotal = 0.0f;
    touchStart = convertTouchToNodeSpace(touch);
    touchDownTime = clock();
    if (!clipRect.containsPoint(touchStart)) {
        return false;
    }
    lastTouch = touchStart;
    // The first button to accept takes the touch. If none does, the touch is still followed, since
    // a drag may start between buttons.
    for (LevelButton* item : items) {
        if (item->onTouchBeganHandler(touch)) {
            isItemTouched = true;
            break;
        }
    }
    activeTouch = touch;
    return true;
}

void StoreView::onTouchMovedHandler(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || touch != activeTouch) {
        return;
    }
    currentTouch = convertTouchToNodeSpace(touch);
    const float step = currentTouch.x - lastTouch.x;
    dragTotal += step;
    // A step longer than TAP_SLOP makes the touch a drag: the held button is let go without
    // firing, and with the flag cleared the later lift cannot fire it.
    if (isItemTouched && (currentTouch - lastTouch).lengthSquared() > TAP_SLOP * TAP_SLOP) {
        for (LevelButton* item : items) {
            item->onTouchEndHandler(false);
        }
        isItemTouched = false;
    }
    lastTouch = currentTouch;

    float shift = step;
    // Dragging past the first or last page shifts the pages once by EDGE_NUDGE and then not at
    // all: rightward steps of 10, 15 and 20 on page 1 give shifts of EDGE_NUDGE, 0 and 0.
    if (dragTotal > 0.0f && currentPage <= 1) {
        currentPage = 1;
        shift = canNudgeFirst ? EDGE_NUDGE : 0.0f;
        canNudgeFirst = false;
    } else if (dragTotal < 0.0f && currentPage >= pageCount) {
        currentPage = pageCount;
        shift = canNudgeLast ? -EDGE_NUDGE : 0.0f;
        canNudgeLast = false;
    }
    // Counts the shift applied, not the finger's travel, because rejustLocation works back from
    // this amount.
    scrolled += shift;
    moveItemByLen(shift);
}

void StoreView::onTouchEndedHandler(engine::Touch* touch, engine::Event*) {
    if (touch == activeTouch) {
        endTouch(true);
    }
}

void StoreView::onTouchCancelledHandler(engine::Touch* touch, engine::Event*) {
    if (touch == activeTouch) {
        endTouch(false);
    }
}

// A cancelled touch settles the pages as a lifted one does, but ends every held button
// without firing.
void StoreView::endTouch(bool fire) {
    // Cleared first, because a button's callback may change the scene; an onExit that follows then
    // finds no active touch and does not end it twice.
    activeTouch = nullptr;
    if (!fire) {
        isItemTouched = false;
    }
    if (!isVisible()) {
        return;
    }
    touchUpTime = clock();
    rejustLocation(scrolled);
    itemTouchEndHandle();
}

void StoreView::onEnter() {
    Node::onEnter();
    touchListener = engine::EventListenerTouchOneByOne::createSwallowingFor<
        &StoreView::onTouchBeganHandler, &StoreView::onTouchMovedHandler,
        &StoreView::onTouchEndedHandler, &StoreView::onTouchCancelledHandler>(this);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
}

// A scene pushed over the grid takes the listener away before the finger lifts: the touch
// ends here as a cancelled one, so the pages settle and no level stays held.
void StoreView::onExit() {
    if (touchListener != nullptr) {
        getEventDispatcher()->removeEventListener(touchListener);
        touchListener = nullptr;
    }
    if (activeTouch != nullptr) {
        endTouch(false);
    }
    Node::onExit();
}

void StoreView::visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform) {
    if (!isVisible()) {
        return;
    }
    // The order matters: the children are drawn between the two commands, and without the second
    // one the scissor would stay on for whatever is drawn next.
    beforeDraw(renderer);
    Node::visit(renderer, parentTransform);
    afterDraw(renderer);
}

void StoreView::beforeDraw(engine::Renderer* renderer) {
    if (renderer != nullptr) {
        renderer->addCommand(&beforeDrawCommand);
    }
}

void StoreView::afterDraw(engine::Renderer* renderer) {
    if (renderer != nullptr) {
        renderer->addCommand(&afterDrawCommand);
    }
}
