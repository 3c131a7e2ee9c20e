// Director: the one object that runs the game. It owns the scene stack, the Scheduler, the
// ActionManager and the EventDispatcher, and runs one frame per mainLoop(dt):
//   1. apply the pending scene change, if any;
//   2. unless paused, run the scheduler (update callbacks, timed callbacks, then actions);
//   3. draw the running scene through the renderer, when one is set;
//   4. drain the autorelease pool.
// Input is dispatched by the host between frames, never by the Director itself.
//
// Scene changes (run, replace, push, pop) are requests that take effect at the start of the
// next frame; until then the old scene keeps running. Several requests in one frame: the
// last one wins and a superseded scene that never ran is cleaned up and released. At the
// switch the old scene gets onExit, then cleanup unless it stays on the stack under the new
// one (push), then the director's release, then the new scene gets onEnter. A request made
// while the old scene exits decides the scene that enters.
#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class View;

class Director {
public:
    static constexpr double DEFAULT_ANIMATION_INTERVAL = 1.0 / 60.0;

    static Director* getInstance();

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the program.
    void popScene();
    Scene* getRunningScene() const { return _runningScene; }
    std::size_t getSceneStackSize() const { return _sceneStack.size(); }
    bool isSceneChangePending() const { return _sceneChangePending; }

    // A paused director still draws and still switches scenes, but runs no callbacks or
    // actions. Resuming makes the next frame's dt 0.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    // While stopped, mainLoop only drains the pool. Starting makes the next frame's dt 0,
    // so time spent stopped (in the background) is not played back.
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return _animating; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }
    void setDisplayStats(bool display) { _displayStats = display; }
    bool isDisplayStats() const { return _displayStats; }

    // The design window every layer sees.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setView(View* view);
    View* getView() const { return _view; }
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    void mainLoop(float dt);
    unsigned int getTotalFrames() const { return _totalFrames; }

    // Asks the host loop to quit.
    void end();
    bool isEndRequested() const { return _endRequested; }

    // Back to the state of a fresh process: scenes exited, cleaned up and released, every
    // callback, action and listener dropped, the pool drained, settings at their defaults.
    void reset();

private:
    Director();
    ~Director() = default;

    void applySceneChange();
    // Cleans up a scene that left the stack without ever becoming (again) the running one.
    void discardIfOrphaned(Scene* scene);

    Scheduler* _scheduler;
    ActionManager* _actionManager;
    EventDispatcher* _eventDispatcher;

    Vector<Scene*> _sceneStack;
    Scene* _runningScene = nullptr;
    bool _sceneChangePending = false;

    View* _view = nullptr;
    Renderer* _renderer = nullptr;
    bool _paused = false;
    bool _animating = true;
    bool _nextDeltaTimeZero = false;
    bool _endRequested = false;
    bool _displayStats = false;
    double _animationInterval = DEFAULT_ANIMATION_INTERVAL;
    unsigned int _totalFrames = 0;
};

} // namespace engine
