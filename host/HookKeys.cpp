/*
 * Maps fire keys to a side and turns a side into a tap on the game. fire() looks up the key and
 * hands over to fireSide(), which controller buttons reach directly. No state is kept: the scene,
 * the tour and the stations are looked up afresh for each tap. The tour is checked before the run,
 * so while it shows no station is tapped.
 */
#include "host/HookKeys.h"

#include "engine/core/Director.h"
#include "engine/core/InputInjector.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/Player.h"
#include "game/hud/GameHelpLayer.h"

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
    // The game scene can exist without being the one on show, so its existence alone is not
    // enough; both the scene's state and the play field must also say that the run is live.
    GameScene* scene = GameScene::getExistingInstance();
    if (scene == nullptr || engine::Director::getInstance()->getRunningScene() != scene ||
        scene->getGameState() != GAME_RUNNING) {
        return nullptr;
    }
    const GameMainLayer* field = scene->getMainLayer();
    return field != nullptr && field->isLevelRunning() ? field : nullptr;
}

// The tour over the showing level run, or nullptr.
const GameHelpLayer* shownTour() {
    GameScene* scene = GameScene::getExistingInstance();
    if (scene == nullptr || engine::Director::getInstance()->getRunningScene() != scene) {
        return nullptr;
    }
    for (engine::Node* child : scene->getChildren()) {
        if (const auto* tour = dynamic_cast<const GameHelpLayer*>(child)) {
            return tour;
        }
    }
    return nullptr;
}

// Sides follow the left edges of the touch areas, not the order of the player list.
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
    // Each side has its own touch id, so the two players' taps are distinct touches.
    const int id = side == Side::LEFT ? LEFT_TOUCH_ID : RIGHT_TOUCH_ID;
    // The tour takes any touch to go on, as its text says a fire key does.
    if (shownTour() != nullptr) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        const engine::Vec2 middle(window.width / 2, window.height / 2);
        input.touchBegan(id, middle);
        input.touchEnded(id, middle);
        return true;
    }
    const GameMainLayer* field = liveField();
    // The empty check protects the dereferences below, as minmax_element returns the end iterator
    // for an empty list.
    if (field == nullptr || field->getPlayers().empty()) {
        return false;
    }
    const auto& players = field->getPlayers();
    // With one station both iterators point to it, so either side fires it. Two stations with
    // equal left edges still get one side each, because the first smallest and the last largest
    // are returned.
    const auto [left, right] = std::minmax_element(players.begin(), players.end(), leftOf);
    const Player* station = side == Side::LEFT ? *left : *right;
    const engine::Rect& area = station->getTouchRect();
    const engine::Vec2 middle(area.getMidX(), area.getMidY());
    input.touchBegan(id, middle);
    input.touchEnded(id, middle);
    return true;
}

} // namespace host
