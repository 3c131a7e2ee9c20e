// Node: the element of the scene graph. A node owns (retains) its children, keeps them in
// draw order (local z-order, then order of arrival), and carries the geometry (position,
// anchor point, content size, scale, clockwise rotation), visibility, and an opacity and
// colour that cascade to its children.
//
// Life on stage: onEnter() and onExit() run recursively when a node joins or leaves a running
// tree. onExit() pauses the node and onEnter() resumes it, whatever pause() said before.
// While a node is paused, or off stage, its scheduled callbacks, its actions and its event
// listeners are held; pausing is per node, children keep running. cleanup() stops the
// actions and the scheduled callbacks of the node and all its descendants; its listeners stay
// registered but held while it is off stage, and go with the node. A destroyed node leaves its
// surviving children without a parent and without actions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color3B.h"
#include "engine/base/Macros.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scheduler;
class Touch;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    static constexpr uint8_t OPAQUE = 255;

    CREATE_FUNC(Node)

    ~Node() override;
    virtual bool init();

    // Children.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // Does nothing when `child` is not a child of this node.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    // The first child with `tag` in draw order, or nullptr.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const Vector<Node*>& getChildren() const { return _children; }
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // Changes whenever any node gains, loses or reorders a child (or is destroyed), so that
    // what is derived from the shape of the tree knows when to derive it again.
    static unsigned long getSceneGraphRevision() { return sceneGraphRevision; }
    // A reordered child counts as newly arrived: it goes in front of others at the same z.
    virtual void reorderChild(Node* child, int localZOrder);

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    unsigned long getOrderOfArrival() const { return _orderOfArrival; }

    // Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void getPosition(float* x, float* y) const;
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    // Normalised: (0, 0) is the bottom left of the content, (1, 1) the top right.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; meaningful as "the" scale when both axes agree.
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Clockwise, in degrees.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    // When ignored, the position places the node's bottom-left corner; rotation and scale
    // still turn about the anchor.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }

    // Opacity and colour: the displayed values are this node's own multiplied by the
    // displayed values of the parent when the parent cascades (every node does by default).
    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    uint8_t getOpacity() const { return _opacity; }
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { _cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    virtual void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled) { _cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return _cascadeColor; }

    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // Transforms and conversions. "AR" variants measure node space from the anchor point.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // The Director's facilities, for convenience.
    EventDispatcher* getEventDispatcher() const;
    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;

    // Life on stage.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and scheduled callbacks of this node and its descendants.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // Actions (see ActionManager).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Scheduling (see Scheduler). Keys name callbacks per node; scheduling a key again
    // replaces its interval and function.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    // The node's one per-frame callback, calling `callback` instead of update().
    void scheduleUpdateWithPriority(int priority, const std::function<void(float)>& callback);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval,
                  const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                  float delay, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay,
                      const std::string& key);
    // Member-function forms: schedule(&Self::tick, interval) keys the callback by the
    // member's address, so unschedule(&Self::tick) finds it again.
    template <class T> void schedule(void (T::*selector)(float), float interval = 0.0f);
    template <class T>
    void schedule(void (T::*selector)(float), float interval, unsigned int repeat, float delay);
    template <class T> void scheduleOnce(void (T::*selector)(float), float delay);
    template <class T> void unschedule(void (T::*selector)(float));
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    template <class T> bool isScheduled(void (T::*selector)(float)) const;
    void unscheduleAllCallbacks();

    // Pausing holds this node's callbacks, actions and listeners; children are unaffected.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return _paused; }
    // Whether this node's callbacks, actions and listeners are held: paused, or off stage.
    bool isSuspended() const { return _paused || !_running; }

    // Drawing: children below z 0 first, then draw(), then the rest. Invisible nodes are
    // skipped with their whole subtree.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform);
    virtual void draw(Renderer* renderer, const AffineTransform& worldTransform);

protected:
    Node();

    template <class T> static std::string selectorKey(void (T::*selector)(float));

    bool _ignoreAnchorPointForPosition = false;

private:
    static inline unsigned long sceneGraphRevision = 0;
    void insertChild(Node* child);
    void detachChild(Node* child, bool cleanup);

    Node* _parent = nullptr;
    Vector<Node*> _children;
    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    int _localZOrder = 0;
    unsigned long _orderOfArrival = 0;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    bool _visible = true;

    uint8_t _opacity = OPAQUE;
    bool _cascadeOpacity = true;
    Color3B _color = Color3B::WHITE;
    bool _cascadeColor = true;

    bool _running = false;
    bool _paused = false;
};

template <class T> std::string Node::selectorKey(void (T::*selector)(float)) {
    std::string key("member:");
    key.append(reinterpret_cast<const char*>(&selector), sizeof selector);
    return key;
}

template <class T> void Node::schedule(void (T::*selector)(float), float interval) {
    T* self = static_cast<T*>(this);
    schedule([self, selector](float dt) { (self->*selector)(dt); }, interval,
             selectorKey(selector));
}

template <class T>
void Node::schedule(void (T::*selector)(float), float interval, unsigned int repeat, float delay) {
    T* self = static_cast<T*>(this);
    schedule([self, selector](float dt) { (self->*selector)(dt); }, interval, repeat, delay,
             selectorKey(selector));
}

template <class T> void Node::scheduleOnce(void (T::*selector)(float), float delay) {
    T* self = static_cast<T*>(this);
    scheduleOnce([self, selector](float dt) { (self->*selector)(dt); }, delay,
                 selectorKey(selector));
}

template <class T> void Node::unschedule(void (T::*selector)(float)) {
    unschedule(selectorKey(selector));
}

template <class T> bool Node::isScheduled(void (T::*selector)(float)) const {
    return isScheduled(selectorKey(selector));
}

} // namespace engine
