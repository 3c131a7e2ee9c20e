/*
 * Runs two horizontal motions that must agree: during a drag the cards themselves are shifted, and
 * on release they return to their resting places while the scroll view's content offset glides to
 * the page in front. Card places and offset are both counted from firstMap, so offset zero shows
 * the map that was current when the carousel was built. Buttons and drags meet in
 * adjustScrollView(), which picks and clamps the page. adjustUpdate() lights the front card each
 * frame and reports a change by way of pageChanging and bounced. Cards are offered a touch only
 * after it ended without a drag.
 */
#include "game/maps/ScrollPage.h"

#include <cmath>

#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "game/data/GameData.h"
#include "game/maps/MapNode.h"

namespace {

constexpr const char* FRONT_NORMAL_FRAME = "map_btn_front_nor.png";
constexpr const char* FRONT_PRESSED_FRAME = "map_btn_front_down.png";
constexpr const char* NEXT_NORMAL_FRAME = "map_btn_next_nor.png";
constexpr const char* NEXT_PRESSED_FRAME = "map_btn_next_down.png";
// The buttons stand this many button widths in from the window's sides.
constexpr float BUTTON_INSET = 0.75f;
constexpr const char* BUTTON_SOUND = "sounds/button.wav";
// A button turns the page as a drag just beyond the threshold would.
constexpr float BUTTON_DRAG = ScrollPage::TURN_DISTANCE + 0.1f;

// The clipped view, from the carousel's centre; it clips only sideways.
constexpr engine::Vec2 VIEW_ORIGIN{-ScrollPage::PAGE_WIDTH / 2, -305.0f};
constexpr engine::Size VIEW_SIZE{ScrollPage::PAGE_WIDTH, 1220.0f};
// Cards rest at this height in the content layer, which puts them on the carousel's centre.
constexpr float CARD_Y = 305.0f;

constexpr const char* DOT_FRAME = "point_nor.png";
constexpr const char* PAGE_DOT_FRAME = "point_down.png";
// The step between dots, in shares of dotSpacing.
constexpr float DOT_STEP = 0.35f;
constexpr float DOT_Y = -303.09f;
// The dots lie on the wooden plank along the bottom (the window's bottom-right corner piece),
// the first one this far in from the plank's left end, clear of its bracket.
constexpr const char* PLANK_FRAME = "border_right_down.png";
constexpr float PLANK_INSET = 48.0f;
// Where the first dot goes when the plank's picture is missing: left of the middle.
constexpr float UNPLANKED_FIRST_DOT = -115.3f;
constexpr int PAGE_DOT_Z = 1;

} // namespace

bool ScrollPage::init() {
    if (!Node::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // currentMap counts from 0 and pages from 1, so map 2 opens as page 3. firstMap keeps this
    // starting value; placing and scrolling both rely on it staying the same afterwards.
    firstMap = static_cast<int>(GameData::getInstance()->currentMap.getValue());
    currentPage = firstMap + 1;
    const engine::SpriteFrame* plank =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(PLANK_FRAME);
    // The plank ends at the window's right side, so its left end lies at half the window minus its
    // own width. With a window 1280 wide and a plank of 500, the first dot goes to 640 - 500 + 48
    // = 188.
    firstDotX = plank != nullptr ? window.width / 2 - plank->getOriginalSize().width + PLANK_INSET
                                 : UNPLANKED_FIRST_DOT;

    frontItem = engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrameName(FRONT_NORMAL_FRAME),
        engine::Sprite::createWithSpriteFrameName(FRONT_PRESSED_FRAME),
        [this](engine::Ref* sender) { frontCallBack(sender); });
    nextItem = engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrameName(NEXT_NORMAL_FRAME),
        engine::Sprite::createWithSpriteFrameName(NEXT_PRESSED_FRAME),
        [this](engine::Ref* sender) { nextCallBack(sender); });
    engine::Menu* menu = engine::Menu::create();
    if (frontItem == nullptr || nextItem == nullptr || menu == nullptr) {
        return false;
    }
    // The front button's width serves both sides, so the two buttons stand symmetrically about the
    // centre.
    const float inset = BUTTON_INSET * frontItem->getSelectedImage()->getContentSize().width;
    frontItem->setPosition(-window.width / 2 + inset, 0.0f);
    nextItem->setPosition(window.width / 2 - inset, 0.0f);
    frontItem->setVisible(firstMap != 0);
    nextItem->setVisible(firstMap != PAGE_COUNT - 1);
    menu->addChild(frontItem);
    menu->addChild(nextItem);
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu);

    container = engine::Layer::create();
    scrollView = engine::ScrollView::create(VIEW_SIZE, container);
    if (container == nullptr || scrollView == nullptr) {
        return false;
    }
    container->setPosition(engine::Vec2::ZERO);
    scrollView->setPosition(VIEW_ORIGIN);
    // The scroll view's own touch handling is off because the handlers below move the cards; with
    // both at work a drag would shift them twice.
    scrollView->setTouchEnabled(false);
    scrollView->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    scrollView->setDelegate(this);
    addChild(scrollView);
    return true;
}

void ScrollPage::onEnter() {
    Node::onEnter();
    touchListener = engine::EventListenerTouchOneByOne::createSwallowingFor<
        &ScrollPage::onTouchBeganHandler, &ScrollPage::onTouchMovedHandler,
        &ScrollPage::onTouchEndedHandler, &ScrollPage::onTouchCancelledHandler>(this);
    getEventDispatcher()->addEventListenerWithFixedPriority(touchListener, TOUCH_PRIORITY, this);
    // Without this update no card would be lit and the select callback would not be called.
    scheduleUpdateWithPriority(0, [this](float dt) { adjustUpdate(dt); });
}

void ScrollPage::onExit() {
    if (touchListener != nullptr) {
        getEventDispatcher()->removeEventListener(touchListener);
        touchListener = nullptr;
    }
    // If a finger is still down, a kept pointer would make onTouchBeganHandler() refuse the
    // touches that come after the next onEnter().
    activeTouch = nullptr;
    unscheduleUpdate();
    Node::onExit();
}

float ScrollPage::dotX(int page) const {
    // One step is 0.35 * 200.5 = 70.175, so page 3 lies 140.35 to the right of the first dot.
    return firstDotX + DOT_STEP * dotSpacing * static_cast<float>(page - 1);
}

void ScrollPage::addItem(MapNode* card) {
    if (card == nullptr) {
        return;
    }
    items.pushBack(card);
    const int count = static_cast<int>(items.size());
    // The view is 802 wide, so a card at x 401 is in its middle. With firstMap 2 the third card
    // gets 802 * (3 - 2) - 401 = 401 and the first one -1203. settleAfterTouch() repeats this
    // formula, and the two must change together.
    card->setPosition(PAGE_WIDTH * static_cast<float>(count - firstMap) - PAGE_WIDTH / 2, CARD_Y);
    container->addChild(card);
    if (engine::Sprite* dot = engine::Sprite::createWithSpriteFrameName(DOT_FRAME)) {
        dot->setPosition(dotX(count), DOT_Y);
        addChild(dot);
    }
    // The marker for the page in front waits for the last card and lies above the plain dots.
    // Until then pageDot is null, and adjustScrollView() skips it.
    if (count == PAGE_COUNT) {
        pageDot = engine::Sprite::createWithSpriteFrameName(PAGE_DOT_FRAME);
        pageDot->setPosition(dotX(firstMap + 1), DOT_Y);
        addChild(pageDot, PAGE_DOT_Z);
    }
}

void ScrollPage::frontCallBack(engine::Ref*) {
    if (buttonsReady) {
        GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
        // adjustScrollView() sets buttonsReady again before it returns, so the next tap is taken
        // even while the view is still gliding.
        buttonsReady = false;
        adjustScrollView(BUTTON_DRAG);
    }
}

void ScrollPage::nextCallBack(engine::Ref*) {
    if (buttonsReady) {
        GameData::getInstance()->playSoundEffect(BUTTON_SOUND);
        buttonsReady = false;
        adjustScrollView(-BUTTON_DRAG);
    }
}

// Turns at most one page however long the drag was: from page 2, -300 leads to page 3, while
// exactly -50 or 50 settles back. The arrows, the dot and the offset are set anew even when the
// page stays.
void ScrollPage::adjustScrollView(float distance) {
    if (distance < -TURN_DISTANCE) {
        currentPage += 1;
        bounced = false;
    } else if (distance > TURN_DISTANCE) {
        currentPage -= 1;
        bounced = false;
    }
    frontItem->setVisible(true);
    nextItem->setVisible(true);
    if (currentPage <= 1) {
        // A turn past the end is marked and undone: from page 1 a drag of 60 gives page 0, so
        // bounced becomes true, which holds back the select callback, and the page returns to 1.
        // The comparison has to come before the clamp.
        bounced = currentPage != 1;
        currentPage = 1;
        frontItem->setVisible(false);
    }
    if (currentPage >= PAGE_COUNT) {
        bounced = currentPage != PAGE_COUNT;
        currentPage = PAGE_COUNT;
        nextItem->setVisible(false);
    }
    if (pageDot != nullptr) {
        pageDot->setPositionX(dotX(currentPage));
    }
    // The offset runs against the page number: with firstMap 2, page 4 needs -802 * (4 - 1 - 2) =
    // -802 and the starting page 3 needs 0.
    scrollView->setContentOffset(
        engine::Vec2(-PAGE_WIDTH * static_cast<float>(currentPage - 1 - firstMap), 0.0f), true);
    buttonsReady = true;
}

void ScrollPage::adjustUpdate(float) {
    const int selectedIndex = getSelectedIndex();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        MapNode* card = items.at(static_cast<size_t>(i));
        if (i != selectedIndex) {
            card->normalMap();
            continue;
        }
        card->selectMap();
        // Both flags are flipped after the call, so it is made once and not on every frame. They
        // start out as true and false, which gives the one call after the carousel is built.
        if (selectCallback && pageChanging && !bounced) {
            selectCallback(this);
            pageChanging = false;
            bounced = true;
        }
    }
}

void ScrollPage::itemTouchEndHandle() {
    for (MapNode* card : items) {
        if (card->onTouchEndHandler(true)) {
            break;
        }
    }
    mapPressed = false;
}

// A second finger would restart the drag's values and make the cards jump between fingers.
bool ScrollPage::onTouchBeganHandler(engine::Touch* touch, engine::Event*) {
    if (activeTouch != nullptr) {
        return false;
    }
    activeTouch = touch;
    mapPressed = false;
    touchStart = touch->getLocation();
    lastTouchX = touchStart.x;
    dragTotal = 0.0f;
    return true;
}

void ScrollPage::onTouchMovedHandler(engine::Touch* touch, engine::Event*) {
    if (touch != activeTouch) {
        return;
    }
    touchCurrent = touch->getLocation();
    float step = touchCurrent.x - lastTouchX;
    lastTouchX = touchCurrent.x;
    dragTotal += step;
    // Steps under one unit count towards dragTotal but neither shift the cards nor set dragged, so
    // a slightly trembling finger still makes a tap. A step of 0.6 stops here, one of -1.2 goes
    // on.
    if (std::trunc(step) == 0.0f) {
        return;
    }
    pageChanging = true;
    // An outward pull at an end leaves the cards still. The total decides, not the single step: on
    // page 1 a finger that went 100 left may come back 30 and the cards follow. Even a pull with
    // its step set to 0 ends up setting dragged, so it does not count as a tap.
    if (dragTotal > 0.0f && currentPage < 2) {
        currentPage = 1;
        step = 0.0f;
        pageChanging = false;
    } else if (dragTotal <= 0.0f && currentPage >= PAGE_COUNT) {
        currentPage = PAGE_COUNT;
        step = 0.0f;
        pageChanging = false;
    }
    for (MapNode* card : items) {
        card->setPositionX(card->getPositionX() + step);
    }
    dragged = true;
}

void ScrollPage::onTouchEndedHandler(engine::Touch* touch, engine::Event*) {
    if (touch != activeTouch) {
        return;
    }
    activeTouch = nullptr;
    // Only now is it known that the touch was no drag. The first card to accept it sets
    // mapPressed, which settleAfterTouch() needs in order to confirm the press.
    if (!dragged) {
        for (MapNode* card : items) {
            if (card->onTouchBeganHandler(touch)) {
                mapPressed = true;
                break;
            }
        }
    }
    settleAfterTouch(true);
}

// A cancelled touch may still turn the page, but it never chooses a map: it is not offered to
// the cards, and any card press ends without firing.
void ScrollPage::onTouchCancelledHandler(engine::Touch* touch, engine::Event*) {
    if (touch != activeTouch) {
        return;
    }
    activeTouch = nullptr;
    mapPressed = false;
    for (MapNode* card : items) {
        card->onTouchEndHandler(false);
    }
    settleAfterTouch(false);
}

// The cards go back first, because the offset set by adjustScrollView() assumes them at rest; a
// leftover shift would stay added to every page. The tap is confirmed last, once the page is
// settled.
void ScrollPage::settleAfterTouch(bool offerTap) {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        items.at(static_cast<size_t>(i))
            ->setPositionX(PAGE_WIDTH * static_cast<float>(i - firstMap + 1) - PAGE_WIDTH / 2);
    }
    adjustScrollView(dragTotal);
    if (offerTap && mapPressed) {
        itemTouchEndHandle();
    }
    // onTouchBeganHandler() does not reset this flag, so if it stayed true the next tap would be
    // taken for a drag.
    dragged = false;
}
