/*
 * Keeps the scene stack and drives the game one frame at a time. Scene requests edit the stack and
 * raise a pending flag; applySceneChange(), called from mainLoop() ahead of the scheduler and the
 * drawing, then makes the top of the stack the running scene. The running scene carries a
 * reference of its own besides the stack's, so one that was replaced or popped stays alive until
 * the switch has exited it.
 */
#include "engine/core/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/backend/Renderer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/View.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/Scene.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes still alive at exit may reach it from their destructors.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : _scheduler(new Scheduler()), _actionManager(new ActionManager()),
      _eventDispatcher(new EventDispatcher()) {
    _scheduler->setActionManager(_actionManager);
}

// ---- Scenes ----

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: null scene");
        return;
    }
    // A non-empty stack without a running scene means that a first scene was requested but no
    // frame has applied it yet.
    if (_runningScene || !_sceneStack.empty()) {
        log("Director::runWithScene: a scene is already running; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: null scene");
        return;
    }
    if (_sceneStack.empty()) {
        pushScene(scene);
        return;
    }
    Scene* replaced = _sceneStack.back();
    // The stack's reference may be the last one, and the scene must outlive the check below. With
    // A running, replacing it by B and then by C in one frame cleans up B here, while A waits for
    // the switch.
    replaced->retain();
    _sceneStack.replace(_sceneStack.size() - 1, scene);
    _sceneChangePending = true;
    discardIfOrphaned(replaced);
    replaced->release();
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        log("Director::pushScene: null scene");
        return;
    }
    _sceneStack.pushBack(scene);
    _sceneChangePending = true;
}

void Director::popScene() {
    if (_sceneStack.empty()) {
        return;
    }
    Scene* popped = _sceneStack.back();
    popped->retain();
    _sceneStack.popBack();
    _sceneChangePending = true;
    discardIfOrphaned(popped);
    popped->release();
    if (_sceneStack.empty()) {
        end();
    }
}

void Director::discardIfOrphaned(Scene* scene) {
    // The running scene is left alone because applySceneChange() still has to exit it before its
    // cleanup. A scene pushed twice is kept while one entry remains.
    if (scene != _runningScene && !_sceneStack.contains(scene)) {
        scene->cleanup();
    }
}

void Director::applySceneChange() {
    if (!_sceneChangePending) {
        return;
    }
    _sceneChangePending = false;
    // Pushing B over a running A and popping it within one frame leaves A on top, so A gets
    // neither an exit nor an enter.
    if (Scene* old = _runningScene; old && old != _sceneStack.back()) {
        old->onExitTransitionDidStart();
        old->onExit();
        if (!_sceneStack.contains(old)) {
            old->cleanup();
        }
        _runningScene = nullptr;
        old->release();
        // Requests made while the old scene left belong to this switch.
        _sceneChangePending = false;
    }
    // Read only now, since the old scene's exit callbacks may have changed the stack.
    Scene* next = _sceneStack.back();
    if (next && next != _runningScene) {
        // Set before onEnter(), so that code run from there already finds this scene as the
        // running one. A scene change requested there stays pending for the next frame.
        _runningScene = next;
        next->retain();
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

// ---- Frame loop ----

void Director::pause() {
    _paused = true;
}

void Director::resume() {
    // Resuming a director that is not paused must not cost the next frame its time step.
    if (_paused) {
        _nextDeltaTimeZero = true;
    }
    _paused = false;
}

void Director::startAnimation() {
    if (!_animating) {
        _nextDeltaTimeZero = true;
    }
    _animating = true;
}

void Director::stopAnimation() {
    _animating = false;
}

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0.0) {
        log("Director::setAnimationInterval: ignoring %g", seconds);
        return;
    }
    _animationInterval = seconds;
}

void Director::mainLoop(float dt) {
    if (!_animating || _endRequested) {
        AutoreleasePool::getInstance()->drain();
        return;
    }
    if (_nextDeltaTimeZero || dt < 0.0f) {
        dt = 0.0f;
        _nextDeltaTimeZero = false;
    }
    // Work posted from other threads (the Java side's callbacks) runs here, like input.
    JavaBridge::drainMainThreadQueue();
    // Comes after the queued work, so a scene requested there enters in this same frame; one
    // requested by the scheduler's callbacks waits for the next.
    applySceneChange();
    if (!_paused) {
        _scheduler->update(dt);
    }
    if (_renderer && _runningScene) {
        _renderer->beginFrame();
        _runningScene->visit(_renderer, AffineTransform::IDENTITY);
        _renderer->endFrame();
    }
    ++_totalFrames;
    AutoreleasePool::getInstance()->drain();
}

void Director::end() {
    _endRequested = true;
    if (_view) {
        _view->end();
    }
}

// ---- Window ----

Size Director::getWinSize() const {
    return _view ? _view->getDesignResolutionSize() : View::DEFAULT_DESIGN_SIZE;
}

Size Director::getVisibleSize() const {
    return _view ? _view->getVisibleSize() : View::DEFAULT_DESIGN_SIZE;
}

Vec2 Director::getVisibleOrigin() const {
    return _view ? _view->getVisibleOrigin() : Vec2::ZERO;
}

void Director::setView(View* view) {
    if (view == _view) {
        return;
    }
    // The director holds one counted reference to its view, taken on the new view before the old
    // one is let go.
    if (view) {
        view->retain();
    }
    if (_view) {
        _view->release();
    }
    _view = view;
}

// ---- Reset ----

void Director::reset() {
    if (Scene* running = _runningScene) {
        _runningScene = nullptr;
        running->onExit();
        running->cleanup();
        running->release();
    }
    while (!_sceneStack.empty()) {
        Scene* scene = _sceneStack.back();
        scene->retain();
        _sceneStack.popBack();
        // With a stack of A, B, A the first pop leaves A alone, and A is cleaned up only when its
        // last entry goes.
        if (!_sceneStack.contains(scene)) {
            scene->cleanup();
        }
        scene->release();
    }
    // Exit and cleanup callbacks above may have requested scenes, scheduled callbacks or added
    // listeners, so these are dropped only after the scenes are gone.
    _sceneChangePending = false;
    _scheduler->unscheduleAll();
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
    MainThreadQueue::getInstance()->clear();
    AutoreleasePool::getInstance()->drain();

    setView(nullptr);
    _renderer = nullptr;
    _paused = false;
    _animating = true;
    _nextDeltaTimeZero = false;
    _endRequested = false;
    _displayStats = false;
    _animationInterval = DEFAULT_ANIMATION_INTERVAL;
    _totalFrames = 0;
}

} // namespace engine
