// ScorllView: a grid of tiles (rows x columns visible at once) that pages sideways by whole
// columns and clips its tiles to its own rectangle once it has a view size. It listens to all
// touches while it is on stage, but only while it is visible: it offers a touch that begins
// inside it to its tiles in order, cancels their press when the finger slides more than 10
// points or the touch is cancelled, and tells them how the touch ended. The tiles sit in a
// container node whose x is the scroll position; the view holds a counted reference to each.
#pragma once

#include <vector>

#include "engine/base/Macros.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/scene/CustomCommand.h"
#include "engine/scene/Layer.h"
#include "game/store/ZkStoreItem.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

class ScorllView : public engine::Layer {
public:
    static constexpr int DEFAULT_ROWS = 2;
    static constexpr int DEFAULT_COLUMNS = 3;
    static constexpr float SNAP_SECONDS = 0.1f;
    // A press is cancelled once the finger is farther than 10 points from where it began.
    static constexpr float PRESS_SLOP_SQUARED = 100.0f;

    CREATE_FUNC(ScorllView)
    bool init() override;

    void setViewSize(const engine::Size& size);
    void setLayout(int rows, int columns);
    void addAItem(ZkStoreItem* item);
    void reset();

    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform) override;

    void onTouchesBeganHandler(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesMovedHandler(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEndedHandler(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesCancelledHandler(const std::vector<engine::Touch*>& touches,
                                   engine::Event* event);

    engine::Node* getContainer() const { return container; }
    const engine::Vector<ZkStoreItem*>& getItems() const { return items; }
    float getScrollLimit() const { return scrollLimit; }
    const engine::Rect& getClipRect() const { return clipRect; }
    bool isClipEnabled() const { return clipEnabled; }

protected:
    ScorllView() = default;

private:
    // Snaps the container to whole columns and tells every tile the touch is over.
    void finishTouch(bool confirmed);

    engine::Node* container = nullptr;
    engine::Vector<ZkStoreItem*> items;
    engine::Size viewSize;
    engine::Rect clipRect;
    bool clipEnabled = false;
    int rows = DEFAULT_ROWS;
    int columns = DEFAULT_COLUMNS;
    float scrollLimit = 0.0f;
    engine::Vec2 touchStart;
    float lastTouchX = 0.0f;
    float dragTotal = 0.0f;
    bool itemPressed = false;
    engine::CustomCommand clipOnCommand;
    engine::CustomCommand clipOffCommand;
};
