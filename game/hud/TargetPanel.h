// TargetPanel: the start panel of the single and co-operative modes, a board that drops from
// the top edge showing the level's gold target, rests, and rises out again. It owns the board,
// its caption and the target's digit label.
#pragma once

#include "game/hud/ZkGameStartPanel.h"

namespace engine {
class Label;
}

// The tag of TargetPanel's digit label.
inline constexpr int lab_tag = 65316;

class TargetPanel : public ZkGameStartPanel {
public:
    CREATE_FUNC(TargetPanel)

    bool init() override;
    // Drop in over 1 s, rest 1.5 s, rise out over 0.5 s.
    engine::FiniteTimeAction* getAction() override;
    // Shows the game state's levelTarget.
    void setArgs() override;

    engine::Label* getTargetDigits() const { return targetDigits; }

private:
    TargetPanel() = default;

    engine::Label* targetDigits = nullptr;
};
