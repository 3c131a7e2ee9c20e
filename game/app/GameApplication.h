// GameApplication: the game's one application object, which the host creates at start-up and
// calls at launch, on going to the background and on coming back. At launch it sets up the
// view and the frame rate and opens on the splash or the main menu, as the Java side asks;
// in the background it stops the frame loop and the sound and saves the game state. It holds
// no state of its own. A host may open on another scene by overriding createFirstScene().
#pragma once

#include "engine/platform/Application.h"

namespace engine {
class Scene;
}

class GameApplication : public engine::Application {
public:
    // The name of the view (the window title on the desktop).
    static constexpr const char* VIEW_NAME = "Ravelstone";
    static constexpr float DESIGN_WIDTH = 1136.0f;
    static constexpr float DESIGN_HEIGHT = 640.0f;
    static constexpr double FRAME_INTERVAL = 1.0 / 60.0;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

protected:
    // The scene the game opens on; nullptr when it cannot be built.
    virtual engine::Scene* createFirstScene();
};
