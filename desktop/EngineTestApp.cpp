/*
 * Sets up the director's view, frame interval and test scene at launch, then stops and restarts
 * the animation as the program leaves and regains the foreground. The director must already have
 * its view when launching.
 */
#include "EngineTestApp.h"

#include "EngineTestScene.h"

#include "engine/core/Director.h"
#include "engine/core/View.h"

bool EngineTestApp::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size design = engine::View::DEFAULT_DESIGN_SIZE;
    director->getView()->setDesignResolutionSize(design.width, design.height,
                                                 engine::ResolutionPolicy::EXACT_FIT);
    director->setAnimationInterval(engine::Director::DEFAULT_ANIMATION_INTERVAL);
    // The scene reads the window size while being created, so the design size is set first.
    engine::Scene* scene = EngineTestScene::create();
    if (scene == nullptr) {
        return false;
    }
    director->runWithScene(scene);
    return true;
}

void EngineTestApp::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
}

void EngineTestApp::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
}
