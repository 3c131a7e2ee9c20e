/*
 * Sets up the engine's singletons for one test, drives them by hand and puts them back afterwards.
 * Input goes through the injector at once, while time passes only when stepFrames() runs the
 * Director's main loop, so a test decides exactly what happens between two frames. Drawing is
 * separate from stepping: render() visits the running scene with an offscreen renderer that is
 * made on first use and then kept. Because the Director, the audio facade and the settings store
 * are shared by the whole process, two of these objects must not be in use at the same time.
 */
#include "HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/AffineTransform.h"
#include "engine/cache/MissingResources.h"
#include "engine/cache/PictureCaches.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/View.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "support/Nodes.h"
#include "support/TestOutput.h"

namespace testsupport {

using engine::Director;
using engine::Vec2;

namespace {

constexpr const char* kSettingsFileName = "settings.xml";

} // namespace

HeadlessEngine::HeadlessEngine(unsigned int seed) {
    std::srand(seed);
    _settingsPath = _tempDirectory.file(kSettingsFileName);
    // The old store is dropped before the path changes, so that settings held in memory from an
    // earlier test do not carry over to the new file.
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setFilePath(_settingsPath);
    engine::FileUtils::getInstance()->setSearchPaths({RAVELSTONE_PACK_DIR});
    engine::Audio::getInstance()->resetMissingSounds();
    engine::Audio::getInstance()->setObserver(&_audio);

    Director* director = Director::getInstance();
    director->reset();
    engine::View* view = engine::View::create();
    view->setDesignResolutionSize(engine::View::DEFAULT_DESIGN_SIZE.width,
                                  engine::View::DEFAULT_DESIGN_SIZE.height,
                                  engine::ResolutionPolicy::EXACT_FIT);
    director->setView(view);
    // Cleared at the end of the set-up, so missingResources() reports only what the test itself
    // fails to find.
    engine::MissingResources::reset();
}

HeadlessEngine::~HeadlessEngine() {
    shutdown();
}

void HeadlessEngine::shutdown() {
    // A fixture usually calls this before the destructor does; the flag keeps the second call from
    // resetting shared singletons that something else may have set up since.
    if (_shutDown) {
        return;
    }
    _shutDown = true;
    // Touches are cancelled while the running scene still exists to hear of it. The Director then
    // lets go of its scene before the picture caches and the renderer are taken away.
    _input.cancelAll();
    Director::getInstance()->reset();
    engine::destroyPictureCaches();
    _renderer.reset();
    // Detached before the stop calls, so these are not added to the recorded requests, and so the
    // facade keeps no pointer to _audio once this object is gone.
    engine::Audio::getInstance()->setObserver(nullptr);
    engine::Audio::getInstance()->stopAllEffects();
    engine::Audio::getInstance()->stopBackgroundMusic(true);
    engine::UserDefault::destroyInstance();
    _tempDirectory.remove();
}

engine::SdlRenderer* HeadlessEngine::render() {
    if (!_renderer) {
        const engine::Size design = engine::View::DEFAULT_DESIGN_SIZE;
        _renderer = engine::SdlRenderer::createOffscreen(static_cast<int>(design.width),
                                                         static_cast<int>(design.height));
        if (!_renderer) {
            return nullptr;
        }
    }
    // Custom draw commands may ask the director for the renderer while the scene is drawn;
    // frames stepped afterwards draw nothing again.
    Director* director = Director::getInstance();
    engine::Renderer* stepping = director->getRenderer();
    director->setRenderer(_renderer.get());
    _renderer->beginFrame();
    // Without a running scene the frame is still begun and ended, and the caller gets a renderer
    // rather than nullptr.
    if (engine::Scene* scene = director->getRunningScene()) {
        scene->visit(_renderer.get(), engine::AffineTransform::IDENTITY);
    }
    _renderer->endFrame();
    director->setRenderer(stepping);
    return _renderer.get();
}

bool HeadlessEngine::screenshot(const std::string& path) {
    engine::SdlRenderer* renderer = render();
    return renderer != nullptr && renderer->screenshot(path);
}

void HeadlessEngine::screenshotNamed(const std::string& name) {
    EXPECT_TRUE(screenshot(outputPath(name))) << name;
}

std::vector<std::string> HeadlessEngine::missingResources() const {
    std::vector<std::string> names = engine::MissingResources::names();
    // Sounds are tracked by the audio facade and not by MissingResources, so both lists have to be
    // joined here, as both counts are in missingResourceCount().
    for (const std::string& sound : engine::Audio::getInstance()->getMissingSounds()) {
        names.push_back("sound: " + sound);
    }
    return names;
}

int HeadlessEngine::missingResourceCount() const {
    return engine::MissingResources::count() +
           static_cast<int>(engine::Audio::getInstance()->getMissingSoundCount());
}

void HeadlessEngine::runScene(engine::Scene* scene) {
    Director* director = Director::getInstance();
    // The Director takes its first scene through runWithScene() and later ones through
    // replaceScene(); the frame stepped below lets the change take effect.
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    stepFrames(1);
}

void HeadlessEngine::step(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    // Rounding absorbs float error: 0.1 s is 6 frames even if the quotient falls just under 6. A
    // time of 0.001 s rounds to 0 and is raised to 1.
    const auto frames = static_cast<unsigned int>(std::lround(seconds / FRAME_SECONDS));
    stepFrames(frames > 0 ? frames : 1);
}

void HeadlessEngine::stepFrames(unsigned int frames) {
    for (unsigned int i = 0; i < frames; ++i) {
        Director::getInstance()->mainLoop(FRAME_SECONDS);
    }
}

void HeadlessEngine::tap(float x, float y) {
    // Uses finger id 0, so a test that holds another finger down during a tap must give that one a
    // different id.
    touchDown(0, x, y);
    touchUp(0, x, y);
}

void HeadlessEngine::tapOn(const engine::Node* node) {
    // A failed ASSERT leaves only this function; tapOnAndStep() still steps its frame afterwards.
    ASSERT_NE(node, nullptr) << "nothing to tap on";
    const Vec2 at = onScreen(node);
    tap(at.x, at.y);
}

void HeadlessEngine::tapOnAndStep(const engine::Node* node) {
    tapOn(node);
    stepFrames(1);
}

void HeadlessEngine::pressBackAndStep() {
    pressBack();
    stepFrames(1);
}

void HeadlessEngine::touchDown(int id, float x, float y) {
    _input.touchBegan(id, Vec2(x, y));
}

void HeadlessEngine::touchMove(int id, float x, float y) {
    _input.touchMoved(id, Vec2(x, y));
}

void HeadlessEngine::touchUp(int id, float x, float y) {
    _input.touchEnded(id, Vec2(x, y));
}

void HeadlessEngine::touchCancel(int id) {
    _input.touchCancelled(id);
}

void HeadlessEngine::countTouchesBelowScene(int& touchesBegun) {
    auto* below = engine::EventListenerTouchOneByOne::create();
    // The counter is captured by reference and the listener is not removed here, so the variable
    // must outlive every touch sent later.
    below->onTouchBegan = [&touchesBegun](engine::Touch*, engine::Event*) {
        ++touchesBegun;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
}

void HeadlessEngine::multiTouch(engine::EventTouch::EventCode code,
                                const std::vector<engine::InputInjector::Finger>& fingers) {
    _input.touches(code, fingers);
}

void HeadlessEngine::pressBack() {
    pressKey(engine::KeyCode::KEY_BACK);
}

void HeadlessEngine::pressKey(engine::KeyCode code) {
    // Press and release both arrive before the next frame, so code that polls for a held key once
    // per frame does not see this one.
    _input.keyPressed(code);
    _input.keyReleased(code);
}

} // namespace testsupport
