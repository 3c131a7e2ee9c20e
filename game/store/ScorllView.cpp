/*
 * Lays tiles out in a container node and scrolls by moving that container sideways. Tiles get
 * their places as they are added, so the view size and layout must be set first. A touch runs
 * through began, moved and ended or cancelled: began records where it started, moved shifts the
 * container and adds up the distance in dragTotal, and finishTouch uses that total to settle on a
 * column. itemPressed carries through these steps whether the touch still counts as a tap on a
 * tile.
 */
#include "game/store/ScorllView.h"

#include <cmath>

#include "engine/action/MoveTo.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchAllAtOnce.h"
#include "engine/core/Touch.h"

bool ScorllView::init() {
    if (!Layer::init()) {
        return false;
    }
    container = engine::Node::create();
    if (container == nullptr) {
        return false;
    }
    addChild(container);
    viewSize = engine::Director::getInstance()->getWinSize();
    clipRect = engine::Rect(0.0f, 0.0f, viewSize.width, viewSize.height);
    // Runs when the renderer reaches the command, so it reads the position at that moment. The
    // position is in the parent's space, hence the conversion through the parent.
    clipOnCommand.renderFunc = [this](engine::Renderer* renderer) {
        const engine::Vec2 origin = getParent() != nullptr
                                        ? getParent()->convertToWorldSpace(getPosition())
                                        : getPosition();
        const float scale = getScale();
        renderer->enableScissorInPoints(origin.x * scale, origin.y * scale, viewSize.width * scale,
                                        viewSize.height * scale);
    };
    clipOffCommand.renderFunc = [](engine::Renderer* renderer) { renderer->disableScissor(); };
    return true;
}

void ScorllView::setViewSize(const engine::Size& size) {
    viewSize = size;
    clipEnabled = true;
    clipRect = engine::Rect(0.0f, 0.0f, size.width, size.height);
}

void ScorllView::setLayout(int newRows, int newColumns) {
    rows = newRows;
    columns = newColumns;
}

// Fills column by column. With 2 rows, tiles 0 and 1 go to rows 1 and 0 of column 0, and tile 2
// starts column 1. Tiles already placed are not moved by a later setViewSize or setLayout.
void ScorllView::addAItem(ZkStoreItem* item) {
    if (item == nullptr || rows <= 0 || columns <= 0) {
        return;
    }
    const int n = static_cast<int>(items.size());
    const int column = n / rows;
    const int row = (n + rows - 1) % rows;
    const float cellWidth = viewSize.width / static_cast<float>(columns);
    const float cellHeight = viewSize.height / static_cast<float>(rows);
    item->setPosition(cellWidth / 2 + static_cast<float>(column) * cellWidth,
                      cellHeight / 2 + static_cast<float>(row) * cellHeight);
    container->addChild(item);
    items.pushBack(item);
    const int count = n + 1;
    const int visible = rows * columns;
    // The hidden tiles are rounded up to whole columns: with 2 rows and 3 columns, 7 tiles give (7
    // - 6 + 1) / 2 = 1 column of scrolling, and 9 give 2.
    scrollLimit = visible < count
                      ? cellWidth * static_cast<float>((count - visible + rows - 1) / rows)
                      : 0.0f;
}

// Resets the tiles but leaves the scroll position as it is.
void ScorllView::reset() {
    for (ZkStoreItem* item : items) {
        item->reset();
    }
}

void ScorllView::onEnter() {
    Layer::onEnter();
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches,
                                      engine::Event* event) {
        onTouchesBeganHandler(touches, event);
    };
    listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches,
                                      engine::Event* event) {
        onTouchesMovedHandler(touches, event);
    };
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches,
                                      engine::Event* event) {
        onTouchesEndedHandler(touches, event);
    };
    listener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& touches,
                                          engine::Event* event) {
        onTouchesCancelledHandler(touches, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

void ScorllView::onExit() {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExit();
}

void ScorllView::visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform) {
    if (!clipEnabled || renderer == nullptr || !isVisible()) {
        Layer::visit(renderer, parentTransform);
        return;
    }
    // The two commands bracket the tiles' own drawing commands. They are members because the
    // renderer is handed their addresses and uses them after this call returns.
    renderer->addCommand(&clipOnCommand);
    Layer::visit(renderer, parentTransform);
    renderer->addCommand(&clipOffCommand);
}

void ScorllView::onTouchesBeganHandler(const std::vector<engine::Touch*>& touches, engine::Event*) {
    dragTotal = 0.0f;
    if (!isVisible() || touches.empty()) {
        return;
    }
    itemPressed = false;
    // Measured in the view's space and not the container's, so scrolling does not shift the
    // finger's coordinates.
    const engine::Vec2 point = convertTouchToNodeSpace(touches.front());
    if (!clipRect.containsPoint(point)) {
        return;
    }
    touchStart = point;
    lastTouchX = point.x;
    for (ZkStoreItem* item : items) {
        // The first tile that accepts the touch ends the search, so at most one tile is pressed by
        // it.
        if (item->onTouchBeganHandler(touches.front())) {
            itemPressed = true;
            return;
        }
    }
}

void ScorllView::onTouchesMovedHandler(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (!isVisible() || touches.empty()) {
        return;
    }
    const engine::Vec2 point = convertTouchToNodeSpace(touches.front());
    const float oldX = container->getPositionX();
    float x = point.x - lastTouchX + oldX;
    // Keeps x between -scrollLimit and 0. dragTotal then adds the distance really moved: with a
    // limit of 100, a pull of -50 from -80 stops at -100 and counts as -20.
    x = std::fmin(0.0f, std::fmax(-scrollLimit, x));
    dragTotal += x - oldX;
    container->setPositionX(x);
    lastTouchX = point.x;
    const engine::Vec2 moved = point - touchStart;
    // Compares squares to spare a root: a slide of (6, 8) gives 100 and keeps the press, (8, 8)
    // gives 128 and ends it. Sliding back does not restore it.
    if (itemPressed && moved.x * moved.x + moved.y * moved.y > PRESS_SLOP_SQUARED) {
        itemPressed = false;
        for (ZkStoreItem* item : items) {
            item->onTouchEndHandler(false);
        }
    }
}

void ScorllView::onTouchesEndedHandler(const std::vector<engine::Touch*>&, engine::Event*) {
    if (isVisible()) {
        finishTouch(itemPressed);
    }
}

// A cancelled touch (the system took it, or the finger left the screen's reach) ends every
// press without opening anything.
void ScorllView::onTouchesCancelledHandler(const std::vector<engine::Touch*>&, engine::Event*) {
    if (isVisible()) {
        finishTouch(false);
    }
}

void ScorllView::finishTouch(bool confirmed) {
    const float columnWidth = viewSize.width / static_cast<float>(columns);
    const float halfColumn = columnWidth / 2;
    // Rounds to the nearest column, an exact half falling back towards the start. With columns 100
    // wide, a drag of 30 gives -0.2 and returns, 60 gives 0.1 and moves one column, and 160 gives
    // 1.1 and moves two.
    const float columnsDragged = (std::fabs(dragTotal) - halfColumn) / columnWidth;
    // Taking the clamped total back off gives the x where the drag began, with no need to store
    // it.
    const float startX = container->getPositionX() - dragTotal;
    float targetX = startX;
    if (columnsDragged > 0.0f) {
        const float direction = dragTotal < 0.0f ? -1.0f : 1.0f;
        targetX += columnWidth * std::ceil(columnsDragged) * direction;
    }
    container->runAction(
        engine::MoveTo::create(SNAP_SECONDS, engine::Vec2(targetX, container->getPositionY())));
    // confirmed is a copy, so clearing the flag here does not change what the tiles are told.
    itemPressed = false;
    for (ZkStoreItem* item : items) {
        item->onTouchEndHandler(confirmed);
    }
}
