/*
 * Reads the game mode afresh on each call and keeps no panel itself, so the mode must be set
 * before create() is called.
 */
#include "game/hud/ZkCreateGamePanel.h"

#include "game/data/GameData.h"
#include "game/hud/PKModeGamePanel.h"
#include "game/hud/TargetPanel.h"

ZkGameStartPanel* ZkCreateGamePanel::create() {
    switch (GameData::getInstance()->gameMode) {
    case GAME_MODE_SINGLE:
    case GAME_MODE_DOUBLE_COOP:
        return TargetPanel::create();
    case GAME_MODE_DOUBLE_PK:
        return PKModeGamePanel::create();
    default:
        return nullptr;
    }
}
