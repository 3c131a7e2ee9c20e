// The desktop program. Until the game's start-up exists it opens the engine's test scene.
#include "EngineTestScene.h"
#include "engine/backend/DesktopHost.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"

namespace {

class EngineTestApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        const engine::Size design = engine::View::DEFAULT_DESIGN_SIZE;
        director->getView()->setDesignResolutionSize(design.width, design.height,
                                                     engine::ResolutionPolicy::EXACT_FIT);
        director->setAnimationInterval(engine::Director::DEFAULT_ANIMATION_INTERVAL);
        director->runWithScene(EngineTestScene::create());
        return true;
    }
    void applicationDidEnterBackground() override {
        engine::Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        engine::Director::getInstance()->startAnimation();
    }
};

} // namespace

int main() {
    engine::FileUtils::getInstance()->addSearchPath(RAVELSTONE_DEFAULT_PACK_DIR);
    EngineTestApp app;
    return engine::DesktopHost::run(app, engine::DesktopHost::Options());
}
