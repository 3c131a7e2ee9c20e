// EngineTestApp: an application that opens the engine's test scene instead of the game, for
// checking the engine on a new machine (--engine-test-scene). It holds no state.
#pragma once

#include "engine/platform/Application.h"

class EngineTestApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
