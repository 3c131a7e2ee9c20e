/*
 * Implements the tree that scenes are built from: parent and child links, transforms, entering and
 * leaving the stage, and drawing. Children are kept sorted by z order and then by arrival, and
 * visit relies on that order to draw some behind their parent and the rest in front. Entering,
 * exiting and cleanup pass down the tree over copies of the child list, because callbacks may add
 * or remove nodes on the way. Actions and scheduled callbacks live in the Director's managers with
 * the node as their target, so the destructor has to withdraw them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"

namespace engine {

namespace {

unsigned long nextOrderOfArrival() {
    static unsigned long counter = 0;
    return ++counter;
}

// Lower z comes first, and equal z falls back on arrival. A node with z 0 and arrival 5 precedes
// one with z 0 and arrival 7, and both precede one with z 1 and arrival 2.
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    }
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
ActionManager* actionManager() {
    return Director::getInstance()->getActionManager();
}
EventDispatcher* eventDispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

} // namespace

Node::Node() = default;

Node::~Node() {
    ++sceneGraphRevision;
    // A child that outlives its parent keeps no actions: they may be bound to the parent.
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->stopAllActions();
    }
    // The managers know this node by its address, so its entries must go before the memory does.
    actionManager()->removeAllActionsFromTarget(this);
    scheduler()->unscheduleAllForTarget(this);
    eventDispatcher()->removeEventListenersForTarget(this);
}

bool Node::init() {
    return true;
}

// ---- Children ----

void Node::addChild(Node* child) {
    // The child is read here, ahead of the null check in the last overload, so null has to be
    // handled in this argument as well.
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->_tag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("Node::addChild: null child");
        return;
    }
    if (child->_parent) {
        log("Node::addChild: the child already has a parent");
        return;
    }
    if (child == this) {
        log("Node::addChild: a node cannot be its own child");
        return;
    }
    // Z order and arrival must be set before insertChild, which sorts by them, and the parent
    // before onEnter, where the child may already look at it.
    child->_localZOrder = localZOrder;
    child->_tag = tag;
    child->_orderOfArrival = nextOrderOfArrival();
    child->_parent = this;
    insertChild(child);
    // A child added to a running node enters at once, both steps together. Otherwise it waits for
    // this node's own onEnter to reach it.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child) {
    ++sceneGraphRevision;
    const auto& items = _children.data();
    // Finds the place by binary search, after every sibling that draws no later. With siblings at
    // z -1, 0, 0 and 2, a new child at z 0 gets index 3. The list must already be sorted for this
    // to work.
    auto position = std::upper_bound(items.begin(), items.end(), child, drawsBefore);
    _children.insert(static_cast<std::size_t>(position - items.begin()), child);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Holds the child through the callbacks and the erase below, either of which may drop the last
    // other reference.
    child->retain();
    // The exit callbacks run while the child is still attached, so they can still reach the
    // parent. A child that is not running has nothing to exit.
    if (_running && child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The exit callbacks may already have moved the child elsewhere.
    if (child->_parent == this) {
        child->_parent = nullptr;
        _children.eraseObject(child);
        ++sceneGraphRevision;
    }
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) {
        return;
    }
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        // Goes through removeChild rather than detachChild, so a subclass override such as the one
        // in Menu takes part.
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    const Vector<Node*> children = _children;
    for (Node* child : children) {
        // The exit callbacks of one child may have removed another, so each is checked again
        // before it is detached.
        if (child->_parent == this) {
            detachChild(child, cleanup);
        }
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) {
        _parent->removeChild(this, cleanup);
    }
}

// Looks at direct children only, in drawing order, and returns the first match when several share
// a tag.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children) {
        if (child->_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name) {
            return child;
        }
    }
    return nullptr;
}

// Changing the z order in place would break the sorting, so the child is taken out and inserted
// anew. It gets a new arrival number and so ends up in front of siblings with the same z, even if
// its z did not change. It neither exits nor enters.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) {
        return;
    }
    child->retain();
    _children.eraseObject(child);
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    insertChild(child);
    child->release();
}

void Node::setLocalZOrder(int z) {
    // With a parent, the change must go through reorderChild to keep the parent's list sorted.
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

// ---- Geometry ----

void Node::setPosition(const Vec2& position) {
    _position = position;
}

void Node::getPosition(float* x, float* y) const {
    if (x) {
        *x = _position.x;
    }
    if (y) {
        *y = _position.y;
    }
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    const Size& size = getContentSize();
    return {_anchorPoint.x * size.width, _anchorPoint.y * size.height};
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    _scaleX = scaleX;
}

void Node::setScaleY(float scaleY) {
    _scaleY = scaleY;
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
}

// The parent's cascade flag decides, not this node's. The parent's value is itself worked out the
// same way, so the chain climbs until a parent does not cascade. A parent at OPAQUE leaves the
// value as it is, one at 0 gives 0, and the division rounds down.
uint8_t Node::getDisplayedOpacity() const {
    if (!_parent || !_parent->_cascadeOpacity) {
        return _opacity;
    }
    return static_cast<uint8_t>(static_cast<unsigned>(_opacity) * _parent->getDisplayedOpacity() /
                                OPAQUE);
}

Color3B Node::getDisplayedColor() const {
    if (!_parent || !_parent->_cascadeColor) {
        return _color;
    }
    const Color3B parent = _parent->getDisplayedColor();
    // The same scaling as for opacity, done for each channel: a white parent changes nothing, a
    // black one turns the child black.
    auto mix = [](uint8_t own, uint8_t inherited) {
        return static_cast<uint8_t>(static_cast<unsigned>(own) * inherited / OPAQUE);
    };
    return {mix(_color.r, parent.r), mix(_color.g, parent.g), mix(_color.b, parent.b)};
}

Rect Node::getBoundingBox() const {
    const Size& size = getContentSize();
    return getNodeToParentTransform().apply(Rect(0.0f, 0.0f, size.width, size.height));
}

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = _position;
    if (_ignoreAnchorPointForPosition) {
        origin += anchor;
    }
    // Read from right to left: the anchor moves to the origin, then scale and rotation act around
    // it, then it moves to the position. For a 100 by 40 node anchored at its centre and placed at
    // (200, 100), the bottom-left corner lands on (150, 80), or on (100, 60) at scale 2. When the
    // anchor is ignored for positioning, the unscaled corner lands on (200, 100) itself.
    return AffineTransform::translation(origin.x, origin.y) * AffineTransform::rotation(_rotation) *
           AffineTransform::scaling(_scaleX, _scaleY) *
           AffineTransform::translation(-anchor.x, -anchor.y);
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().invert();
}

// Multiplies each ancestor in from the left, up to the root. Nothing is cached, so the result fits
// the positions and scales of this moment, at a cost that grows with depth.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent) {
        transform = p->getNodeToParentTransform() * transform;
    }
    return transform;
}

// An inverse exists only while no scale on the way to the root is zero;
// MenuItem::containsWorldPoint tests for that before it inverts.
AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().invert();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// Measures from the anchor instead of the bottom-left corner: for a 100 by 40 node anchored at its
// centre, the centre is (50, 20) in node space and (0, 0) here.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2::ZERO;
}

EventDispatcher* Node::getEventDispatcher() const {
    return eventDispatcher();
}

Scheduler* Node::getScheduler() const {
    return scheduler();
}

ActionManager* Node::getActionManager() const {
    return actionManager();
}

// ---- Life on stage ----

void Node::onEnter() {
    // Set before the children enter, so that a child added by one of their callbacks enters at
    // once through addChild.
    _running = true;
    resume();
    const Vector<Node*> children = _children;
    for (Node* child : children) {
        // Skips a child that was removed meanwhile, or that was removed and added again and has
        // therefore entered already.
        if (child->_parent == this && !child->_running) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    const Vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    const Vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this) {
            child->onExitTransitionDidStart();
        }
    }
}

// The reverse of onEnter: children leave first, while this node still counts as running, and only
// then does it pause and stop running itself.
void Node::onExit() {
    const Vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this && child->_running) {
            child->onExit();
        }
    }
    pause();
    _running = false;
}

// Stops actions and scheduled callbacks in the whole subtree but leaves the tree as it is.
// Removing a node without cleanup skips this, so its actions and callbacks stay registered for a
// later return.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    const Vector<Node*> children = _children;
    for (Node* child : children) {
        child->cleanup();
    }
}

// ---- Actions ----

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: null action");
        return nullptr;
    }
    actionManager()->addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    actionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- Scheduling ----

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(Scheduler::DEFAULT_PRIORITY);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda holds a bare pointer to this node, so the entry must not outlive it; the
    // destructor unschedules it.
    scheduler()->scheduleUpdate(this, priority, [this](float dt) { update(dt); });
}

void Node::scheduleUpdateWithPriority(int priority, const std::function<void(float)>& callback) {
    scheduler()->scheduleUpdate(this, priority, callback);
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    scheduler()->schedule(callback, this, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval,
                    const std::string& key) {
    // The interval is passed as the starting delay too, unlike the overload without an interval,
    // which passes zero for both.
    scheduler()->schedule(callback, this, interval, Scheduler::REPEAT_FOREVER, interval, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                    float delay, const std::string& key) {
    scheduler()->schedule(callback, this, interval, repeat, delay, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay,
                        const std::string& key) {
    // A repeat count of 0 stands for a single call, made after the delay.
    scheduler()->schedule(callback, this, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler()->unscheduleAllForTarget(this);
}

// Sets the flag of this node alone; children keep theirs. onExit pauses a whole subtree only
// because each child runs its own.
void Node::pause() {
    _paused = true;
}

void Node::resume() {
    _paused = false;
}

// ---- Drawing ----

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    // Returning here hides the children too, whatever their own visibility.
    if (!_visible) {
        return;
    }
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    retain();
    // A retained snapshot of the children keeps the walk safe when a draw changes the list;
    // every level of the walk shares one list, so a frame allocates nothing once it has grown.
    static std::vector<Node*> snapshots;
    // Positions are kept as indices because nested visits push onto the same list and may move its
    // storage. If this node takes slots 0 to 2, the children of its first child start at slot 3
    // and are gone again before the second child is visited.
    const std::size_t first = snapshots.size();
    for (Node* child : _children) {
        child->retain();
        snapshots.push_back(child);
    }
    const std::size_t end = snapshots.size();
    std::size_t i = first;
    // Children with negative z are drawn first, behind this node, and the later loop goes on from
    // the same index. For z values -1, 0 and 3, the first child comes before draw and the other
    // two after it.
    for (; i < end && snapshots[i]->_localZOrder < 0; ++i) {
        snapshots[i]->visit(renderer, world);
    }
    draw(renderer, world);
    for (; i < end; ++i) {
        snapshots[i]->visit(renderer, world);
    }
    // Released only after the whole walk, so a child removed while a sibling draws is still valid
    // when its turn comes.
    for (i = first; i < end; ++i) {
        snapshots[i]->release();
    }
    // Cuts the list back to where this level began, which the caller's own indices depend on.
    snapshots.resize(first);
    release();
}

void Node::draw(Renderer*, const AffineTransform&) {}

} // namespace engine
