/*
 * Prepares the drawing surface, brings up the view and the first scene, and answers the two moves
 * between background and foreground. The launch steps run in order: view, frame rate, design size,
 * then the scene; the return to the foreground undoes the pause step by step, with the sound
 * resumed only when musicOn is set.
 */
#include "game/app/GameApplication.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/Audio.h"
#include "game/app/MenuScene.h"
#include "game/app/SplashScene.h"
#include "game/data/GameData.h"
#include "game/platform/PlatformHandler.h"

namespace {

constexpr engine::GLContextAttrs SURFACE_ATTRIBUTES = {
    .redBits = 8,
    .greenBits = 8,
    .blueBits = 8,
    .alphaBits = 8,
    .depthBits = 24,
    .stencilBits = 8,
    .multisamplingCount = 0,
};

} // namespace

engine::Scene* GameApplication::createFirstScene() {
    if (PlatformHandler::isShowSplashScene()) {
        return SplashScene::create();
    }
    return MenuScene::create();
}

void GameApplication::initGLContextAttrs() {
    setGLContextAttrs(SURFACE_ATTRIBUTES);
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    // A view that is already installed is kept.
    if (director->getView() == nullptr) {
        director->setView(engine::View::create());
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(FRAME_INTERVAL);
    // Set before the first scene is created, because layers here lay themselves out from the
    // director's window size in init().
    director->getView()->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT,
                                                 engine::ResolutionPolicy::EXACT_FIT);
    engine::Scene* first = createFirstScene();
    if (first == nullptr) {
        engine::log("GameApplication: the first scene could not be built");
        return false;
    }
    director->runWithScene(first);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director* director = engine::Director::getInstance();
    director->pause();
    director->stopAnimation();
    engine::Audio* audio = engine::Audio::getInstance();
    audio->pauseBackgroundMusic();
    audio->pauseAllEffects();
    // Android may end a background process without another callback, so the state is saved here
    // and not left for a later exit.
    GameData::getInstance()->saveData();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director* director = engine::Director::getInstance();
    director->resume();
    director->startAnimation();
    if (GameData::getInstance()->musicOn) {
        engine::Audio* audio = engine::Audio::getInstance();
        audio->resumeBackgroundMusic();
        audio->resumeAllEffects();
    }
}
