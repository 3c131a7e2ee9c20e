// ZkCreateGamePanel: chooses and builds the start panel for the game mode in the game state:
// the target board in the single and co-operative modes, the contest banner in contest mode.
#pragma once

class ZkGameStartPanel;

class ZkCreateGamePanel {
public:
    // A new autoreleased panel, or nullptr for an unknown mode or a failed init.
    static ZkGameStartPanel* create();

    ZkCreateGamePanel() = delete;
};
