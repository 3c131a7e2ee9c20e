// PKModeGamePanel: the start panel of the contest mode, a banner that pops in at the upper
// middle of the screen with a word that bounces into place on it. It owns the banner and the
// word; the banner stays where it landed until the play field hides the panel.
#pragma once

#include "engine/base/Size.h"
#include "game/hud/ZkGameStartPanel.h"

namespace engine {
class Sprite;
}

class PKModeGamePanel : public ZkGameStartPanel {
public:
    CREATE_FUNC(PKModeGamePanel)

    bool init() override;
    // Puts the banner and the word back, starts their animations, and returns the panel's
    // own part: 2.71 s.
    engine::FiniteTimeAction* getAction() override;
    // The banner shows no values.
    void setArgs() override;
    // The banner and the word back at their starting places, the word at its starting scale.
    void reset();

    engine::Sprite* getBackground() const { return background; }
    engine::Sprite* getWord() const { return word; }
    const engine::Size& getWordSize() const { return wordSize; }

private:
    PKModeGamePanel() = default;

    engine::Sprite* background = nullptr;
    engine::Sprite* word = nullptr;
    engine::Size wordSize;
};
