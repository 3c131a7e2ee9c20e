// HeadlessEngine: boots the engine without a window for tests. It starts from a fresh
// Director at the 1136 x 640 design size with a seeded rand(), a settings store in a
// temporary directory of its own, the generated resource pack on the search path, and an
// AudioRecorder watching the audio facade. It offers frame stepping at 1/60 s and simulated
// touches and keys in design points. Shutting down resets the Director and the settings
// store and removes the directory, so nothing leaks from one test into the next.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AudioRecorder.h"
#include "TempDirectory.h"

#include "engine/core/EventTouch.h"
#include "engine/core/InputInjector.h"
#include "engine/core/KeyCode.h"

namespace engine {
class Node;
class Scene;
class SdlRenderer;
} // namespace engine

namespace testsupport {

class HeadlessEngine {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;
    static constexpr unsigned int DEFAULT_SEED = 1;

    explicit HeadlessEngine(unsigned int seed = DEFAULT_SEED);
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    // Runs `scene` and steps one frame, so it is the running scene on return.
    void runScene(engine::Scene* scene);
    // Steps whole frames of 1/60 s covering `seconds` (rounded to the nearest frame, at
    // least one frame for any positive time).
    void step(float seconds);
    void stepFrames(unsigned int frames);

    // A down and an up at one point, with no frame in between.
    void tap(float x, float y);
    // tap() where the node's anchor point is on the screen, as a player aims at a button.
    void tapOn(const engine::Node* node);
    // tapOn() or pressBack(), then the frame in which a scene change they asked for happens.
    void tapOnAndStep(const engine::Node* node);
    void pressBackAndStep();
    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    void touchCancel(int id);
    // Several fingers in one event.
    void multiTouch(engine::EventTouch::EventCode code,
                    const std::vector<engine::InputInjector::Finger>& fingers);
    // A listener under every scene-graph listener (fixed priority 1) that claims each touch
    // reaching it and counts it in `touchesBegun`, to see which touches a node let through.
    void countTouchesBelowScene(int& touchesBegun);
    // The back key, pressed and released.
    void pressBack();
    void pressKey(engine::KeyCode code);

    // Draws the running scene once into an offscreen picture of the design size and returns
    // the renderer that holds it, for pixel probes. No frame is stepped.
    engine::SdlRenderer* render();
    // render() written as a PNG file; false when it cannot be written.
    bool screenshot(const std::string& path);
    // screenshot() under `name` in the test output folder, failing the test when it cannot
    // be written.
    void screenshotNamed(const std::string& name);

    // Resources asked for by name and not found since the engine started (frames, images,
    // sheets, fonts and sounds), as "kind: name" once per name, and the number of failed
    // lookups.
    std::vector<std::string> missingResources() const;
    int missingResourceCount() const;

    // Cancels touches still down, resets the Director and empties the picture caches; also
    // done by the destructor.
    void shutdown();

    engine::InputInjector& input() { return _input; }
    AudioRecorder& audio() { return _audio; }
    // The settings file of this run (inside the temporary directory).
    const std::string& settingsPath() const { return _settingsPath; }
    const std::string& tempDirectory() const { return _tempDirectory.path(); }

private:
    engine::InputInjector _input;
    AudioRecorder _audio;
    TempDirectory _tempDirectory;
    std::string _settingsPath;
    bool _shutDown = false;
    std::unique_ptr<engine::SdlRenderer> _renderer;
};

} // namespace testsupport
