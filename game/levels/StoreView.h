// StoreView: the paged, clipped container of the level grid. It lays its level buttons out
// along a fixed winding path, a page of them at a time with one background picture per page,
// moves the pages with a horizontal drag and snaps to a page on release, gliding as fast as
// the flick was made. It passes taps on to the buttons and cancels a tap that turns into a
// drag. One finger drives it at a time: a second finger is refused while the first is down,
// and a cancelled touch, or one still down when the view leaves the stage, ends every held
// button without firing. It owns (retains) its buttons and page backgrounds.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/scene/CustomCommand.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
} // namespace engine

class LevelButton;

class StoreView : public engine::Node {
public:
    // The wall clock in milliseconds; the touch's length sets the glide's duration.
    using Clock = int64_t (*)();

    static constexpr int SLOT_COUNT = 12;
    // A drag longer than this turns the page.
    static constexpr float TURN_DISTANCE = 80.0f;
    // Moving further than this between two move events turns a tap into a drag.
    static constexpr float TAP_SLOP = 10.0f;
    // How far the content twitches, once per touch, when dragged outwards at an end.
    static constexpr float EDGE_NUDGE = 3.0f;
    // A touch shorter than this glides as long as it lasted; a longer one glides this long.
    static constexpr int64_t QUICK_TOUCH_MILLIS = 700;
    static constexpr float SLOW_TOUCH_GLIDE_SECONDS = 0.35f;

    static StoreView* create(int itemsPerPage, int totalItems);
    ~StoreView() override;

    void setViewSize(const engine::Size& size);
    void addItem(LevelButton* item);
    engine::Vec2 getLastItemPosition() const;
    void moveItemByLen(float dx);
    void rejustLocation(float moved);
    void itemTouchEndHandle();

    bool onTouchBeganHandler(engine::Touch* touch, engine::Event* event);
    void onTouchMovedHandler(engine::Touch* touch, engine::Event* event);
    void onTouchEndedHandler(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledHandler(engine::Touch* touch, engine::Event* event);

    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform) override;
    void beforeDraw(engine::Renderer* renderer);
    void afterDraw(engine::Renderer* renderer);

    void setClock(Clock clock) { this->clock = clock; }
    // Told the page counted from 1 whenever a release turns the view to another page.
    void setPageShownCallback(std::function<void(int)> callback) {
        pageShown = std::move(callback);
    }
    int getCurrentPage() const { return currentPage; }
    int getPageCount() const { return pageCount; }
    const engine::Vector<LevelButton*>& getItems() const { return items; }
    const engine::Vector<engine::Sprite*>& getPageBackgrounds() const { return pageBackgrounds; }

protected:
    StoreView(int itemsPerPage, int totalItems);

private:
    engine::Vec2 itemPosition(int index) const;
    void endTouch(bool fire);

    std::function<void(int)> pageShown;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::CustomCommand beforeDrawCommand;
    engine::CustomCommand afterDrawCommand;
    engine::Rect clipRect;
    bool isItemTouched = false;
    engine::Vector<LevelButton*> items;
    engine::Vector<engine::Sprite*> pageBackgrounds;
    engine::Size viewSize;
    int itemsPerPage;
    int currentPage = 1;
    engine::Vec2 touchStart;
    engine::Vec2 lastTouch;
    engine::Vec2 currentTouch;
    float scrolled = 0.0f;
    float dragTotal = 0.0f;
    bool canNudgeFirst = true;
    bool canNudgeLast = true;
    int64_t touchDownTime = 0;
    int64_t touchUpTime = 0;
    int pageCount;
    Clock clock;
    // The finger that drives the view until it lifts; compared, never dereferenced.
    const engine::Touch* activeTouch = nullptr;
};
