// GameoverLayer: the results panel that ends every level run. showPanel() judges the run: in
// the single and co-operative modes a won run pays a bonus (from the surplus over the target,
// between 10 and 100, halved on a level passed before), opens the next level, records the
// level's best result and saves; a lost run says sorry and suggests props; the contest shows
// the winner's side. Then it slides in over the paused run with three buttons: restart, home
// and next (the store between levels), which act only while it rests in place, slide it out
// and then tell the host (not owned). It takes every touch while on stage.
#pragma once

#include "engine/scene/LayerColor.h"
#include "game/app/ZkExitableNode.h"

namespace engine {
class Label;
class MenuItemSprite;
class Sprite;
} // namespace engine

class GameRunHost;

// The tag of the open results or pause panel on the running scene.
inline constexpr int GAME_PANEL_TAG = 1044737;

class GameoverLayer : public engine::LayerColor, public ZkExitableNode {
public:
    // What happens once the panel has slid out.
    enum ExitAction { EXIT_RESTART = 0, EXIT_NEXT = 1, EXIT_MENU = 2 };

    static constexpr int PANEL_Z_ORDER = 128;
    static constexpr float HIDDEN_HEIGHT = 500.0f;
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float SLIDE_OUT_HEIGHT = 900.0f;
    static constexpr int BURST_COUNT = 6;
    static constexpr int MIN_REWARD = 10;
    static constexpr int MAX_REWARD = 100;
    static constexpr unsigned int MIN_RECORD = 20;

    static GameoverLayer* create(GameRunHost* host);

    // The bonus of a won run on a map: from the surplus, limited to 10-100, halved when the
    // level had been passed before.
    static int rewardFor(unsigned int map, unsigned int money, unsigned int target,
                         bool passedBefore);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void showPanel();
    void restartCallback(engine::Ref* sender);
    void backToMenuCallback(engine::Ref* sender);
    void nextLevelCallback(engine::Ref* sender);
    void onQuit() override;
    void moveIn();
    void moveInCallback();
    void moveOut();
    void moveOutCallback();

    bool getIsReady() const { return isReady; }
    int getExitAction() const { return exitAction; }
    engine::Label* getRewardLabel() const { return rewardLabel; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Sprite* getWinnerSign() const { return winnerSign; }
    engine::MenuItemSprite* getNextButton() const { return nextButton; }
    engine::Label* getSuggestLabel() const { return suggestLabel; }

private:
    explicit GameoverLayer(GameRunHost* host) : host(host) {}

    void buildContest(const engine::Size& window);
    void buildScore(const engine::Size& window, const engine::Size& board, engine::Node* panel);
    void buildButtons(const engine::Size& window, const engine::Size& board);
    void leaveBy(int action);
    void showContestResult(const engine::Size& window);
    void payWonRun();

    bool isReady = false;
    engine::Label* rewardLabel = nullptr;
    int exitAction = EXIT_RESTART;
    engine::Label* titleLabel = nullptr;
    engine::Sprite* winnerSign = nullptr;
    engine::MenuItemSprite* nextButton = nullptr;
    engine::Sprite* goldIcon = nullptr;
    engine::Sprite* goldSign = nullptr;
    engine::Label* suggestLabel = nullptr;
    GameRunHost* host = nullptr;
};
