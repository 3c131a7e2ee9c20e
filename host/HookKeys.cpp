#include "host/HookKeys.h"

#include "engine/core/Director.h"
#include "engine/core/InputInjector.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/Player.h"

#include <algorithm>
#include <utility>

namespace host {

namespace {

constexpr std::pair<engine::KeyCode, HookKeys::Side> FIRE_KEYS[] = {
    {engine::KeyCode::KEY_SPACE, HookKeys::Side::LEFT},
    {engine::KeyCode::KEY_A, HookKeys::Side::LEFT},
    {engine::KeyCode::KEY_ENTER, HookKeys::Side::RIGHT},
    {engine::KeyCode::KEY_L, HookKeys::Side::RIGHT},
    {engine::KeyCode::KEY_DOWN_ARROW, HookKeys::Side::RIGHT},
};

// The live run's play field, or nullptr when no run is showing and live.
const GameMainLayer* liveField() {
    GameScene* scene = GameScene::getExistingInstance();
    if (scene == nullptr || engine::Director::getInstance()->getRunningScene() != scene ||
        scene->getGameState() != GAME_RUNNING) {
        return nullptr;
    }
    const GameMainLayer* field = scene->getMainLayer();
    return field != nullptr && field->isLevelRunning() ? field : nullptr;
}

bool leftOf(const Player* a, const Player* b) {
    return a->getTouchRect().getMinX() < b->getTouchRect().getMinX();
}

} // namespace

std::optional<HookKeys::Side> HookKeys::sideFor(engine::KeyCode key) {
    for (const auto& [code, side] : FIRE_KEYS) {
        if (code == key) {
            return side;
        }
    }
    return std::nullopt;
}

bool HookKeys::fire(engine::KeyCode key, engine::InputInjector& input) {
    const std::optional<Side> side = sideFor(key);
    return side && fireSide(*side, input);
}

bool HookKeys::fireSide(Side side, engine::InputInjector& input) {
    const GameMainLayer* field = liveField();
    if (field == nullptr || field->getPlayers().empty()) {
        return false;
    }
    const auto& players = field->getPlayers();
    const auto [left, right] = std::minmax_element(players.begin(), players.end(), leftOf);
    const Player* station = side == Side::LEFT ? *left : *right;
    const engine::Rect& area = station->getTouchRect();
    const engine::Vec2 middle(area.getMidX(), area.getMidY());
    const int id = side == Side::LEFT ? LEFT_TOUCH_ID : RIGHT_TOUCH_ID;
    input.touchBegan(id, middle);
    input.touchEnded(id, middle);
    return true;
}

} // namespace host
