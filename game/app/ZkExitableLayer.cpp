/*
 * Runs a dialog through opening, open and closing with two action sequences, each ending in a
 * callback. Opening ends by adding the veil; closing ends by removing the dialog from its parent.
 * The dialog tag links the two static functions: one adds under it, the other searches by it.
 */
#include "game/app/ZkExitableLayer.h"

#include "engine/action/CallFunc.h"
#include "engine/action/EaseBackIn.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float HIDDEN_SCALE = 0.0f;
constexpr float FULL_SCALE = 1.0f;
// Tags the zoom-in, so that closing during it stops it before it can bring the veil back.
constexpr int SHOW_ACTION_TAG = 0xFF111;

} // namespace

void ZkExitableLayer::openOnRunningScene(ZkExitableLayer* dialog) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!dialog || !running) {
        return;
    }
    // The dialog joins the scene before onShow, so that its zoom starts on a node that is on
    // stage.
    running->addChild(dialog, EXITABLE_DIALOG_Z_ORDER, EXITABLE_DIALOG_TAG);
    dialog->onShow();
}

bool ZkExitableLayer::quitOpenDialog() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    engine::Node* tagged = running ? running->getChildByTag(EXITABLE_DIALOG_TAG) : nullptr;
    if (tagged == nullptr) {
        return false;
    }
    // Something else may carry the tag; it is left alone rather than treated as a dialog.
    if (auto* dialog = dynamic_cast<ZkExitableLayer*>(tagged)) {
        dialog->onQuit();
    }
    // True is returned for a tagged node of another type as well, so the caller's own back action
    // stays off.
    return true;
}

void ZkExitableLayer::onShow() {
    // ScaleTo starts from the current scale, so the dialog has to be shrunk before the action
    // runs.
    setScale(HIDDEN_SCALE);
    engine::Action* zoomIn = engine::Sequence::create(
        engine::EaseBackOut::create(engine::ScaleTo::create(ZOOM_SECONDS, FULL_SCALE)),
        engine::CallFunc::create([this] { showCallback(); }), nullptr);
    // The tag is on the whole sequence, so stopping it cancels the veil callback along with the
    // zoom.
    zoomIn->setTag(SHOW_ACTION_TAG);
    runAction(zoomIn);
}

void ZkExitableLayer::showCallback() {
    // Keeps a repeated call from stacking a second veil, which would darken the scene further.
    if (getChildByTag(EXITABLE_VEIL_TAG)) {
        return;
    }
    addChild(engine::LayerColor::create(VEIL_COLOR), VEIL_Z_ORDER, EXITABLE_VEIL_TAG);
}

void ZkExitableLayer::onQuit() {
    // The opening zoom must stop before the closing one starts, or both would set the scale at
    // once.
    stopActionByTag(SHOW_ACTION_TAG);
    removeChildByTag(EXITABLE_VEIL_TAG, true);
    runAction(engine::Sequence::create(
        engine::EaseBackIn::create(engine::ScaleTo::create(ZOOM_SECONDS, HIDDEN_SCALE)),
        engine::CallFunc::create([this] { quitCallback(); }), nullptr));
}

void ZkExitableLayer::quitCallback() {
    removeChildByTag(EXITABLE_VEIL_TAG, true);
    // This can destroy the dialog, so nothing may touch its members afterwards.
    removeFromParentAndCleanup(true);
}

void ZkExitableLayer::onEnter() {
    Layer::onEnter();
    auto* swallowAll = engine::EventListenerTouchOneByOne::create();
    swallowAll->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing then keeps it from listeners further down.
    swallowAll->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        swallowAll, this);
}

void ZkExitableLayer::onExit() {
    // A listener is added on each onEnter, so it must go on each onExit or re-entering would add
    // another. This also drops other listeners tied to this node, including a subclass's.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExit();
}
