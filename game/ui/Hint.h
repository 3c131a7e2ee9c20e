// Hint: the one short message box of the game ("hint_bg.png" with a red outlined text), shown
// on the running scene above everything, dialogs included, for a given time. The singleton
// holds a counted reference to the box while it exists. The box removes itself when its time
// is up, and the next getInstance() builds a new one on the scene then running; a box left on
// a scene that is no longer running is given up the same way.
#pragma once

#include <string>

#include "engine/base/Color4B.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

class Hint : public engine::Node {
public:
    static constexpr const char* BOX_FRAME = "hint_bg.png";
    static constexpr int HINT_Z_ORDER = 128;
    static constexpr float FONT_SIZE = 30.0f;
    static constexpr engine::Color4B TEXT_COLOR{237, 51, 15, 255};
    static constexpr int OUTLINE_WIDTH = 2;

    // The hint on the running scene, built and added (z 128) when there is none there.
    static Hint* getInstance();
    // Lets go of the singleton without taking the box off its scene.
    static void releaseInstance();

    // Shows `text` for `seconds`, then removes the box; a hint still showing starts its time
    // again with the new text.
    void setHint(const std::string& text, float seconds);
    void removeSelf();

    engine::Label* hintLabel = nullptr;

private:
    CREATE_FUNC(Hint)
    bool init() override;
    Hint() = default;
};
