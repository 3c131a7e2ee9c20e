/*
 * Turns the state of the running scene into taps. Each frame the hooks are followed first, to
 * learn which way they swing and how earlier shots ended; then each station with a swinging hook
 * gets a fresh planner picture, a simulated swing ahead, and a tap if no later moment is clearly
 * better. The tracks carry the swing direction and the pending aim from frame to frame, so a
 * skipped frame can leave the direction wrong.
 */
#include "tools/levelcheck/LevelBot.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/InputInjector.h"
#include "game/data/GameData.h"
#include "game/gameplay/Animal.h"
#include "game/gameplay/Bomb.h"
#include "game/gameplay/GameMainLayer.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/Hook.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/ValuableThing.h"

namespace {

// Scores this close to the best count as the best: the moment has come.
constexpr float kBestScoreTolerance = 0.999f;

} // namespace

LevelBot::LevelBot(engine::InputInjector& input, float frameSeconds)
    : input(input), frameSeconds(frameSeconds),
      planner(engine::Director::getInstance()->getWinSize().width,
              engine::Director::getInstance()->getWinSize().height, frameSeconds) {}

LevelBot::~LevelBot() {
    reset();
}

// Gives back the one reference that track() took for each hook. The counts go too, so a caller
// copies stats() beforehand; the clear-field setting stays.
void LevelBot::reset() {
    for (HookTrack& entry : tracks) {
        entry.hook->release();
    }
    tracks.clear();
    runStats = Stats{};
}

// Finds a hook's entry or adds one holding a reference. The result points into the vector, so
// adding another hook can invalidate it.
LevelBot::HookTrack& LevelBot::track(Hook* hook) {
    for (HookTrack& entry : tracks) {
        if (entry.hook == hook) {
            return entry;
        }
    }
    // A hook starts swinging from straight down towards positive angles.
    HookTrack entry;
    entry.hook = hook;
    entry.lastAngle = hook->getAngle();
    entry.lastState = hook->getHookState();
    hook->retain();
    tracks.push_back(entry);
    return tracks.back();
}

// Compares the catch with the aim once per shot; aiming is cleared so that it can't be counted
// twice. A shot at an explosive has a null aim, so coming back with nothing counts as predicted.
void LevelBot::judgeShot(HookTrack& entry) {
    if (!entry.aiming) {
        return;
    }
    entry.aiming = false;
    if (entry.hook->getCatchedItem() == entry.aim) {
        ++runStats.predicted;
    } else {
        ++runStats.mispredicted;
    }
}

// Works out each hook's swing direction by comparing its angle with the previous frame's, and lets
// go of hooks no station lists any more. A paused hook is still marked seen, so it keeps its
// entry, angle and state until it moves again.
void LevelBot::followHooks(const GameScene* scene) {
    for (HookTrack& entry : tracks) {
        entry.seen = false;
    }
    const GameMainLayer* field = scene->getMainLayer();
    for (Player* station : field->getPlayers()) {
        for (Hook* hook : station->getHooks()) {
            HookTrack& entry = track(hook);
            entry.seen = true;
            if (hook->isPaused()) {
                // A held hook neither swings nor turns.
                continue;
            }
            const int state = hook->getHookState();
            const float angle = hook->getAngle();
            if (state == HOOK_SWING && entry.lastState == HOOK_SWING) {
                // A swing frame moves the angle; a frame that keeps it is a turn at an end.
                if (angle > entry.lastAngle) {
                    entry.forward = true;
                } else if (angle < entry.lastAngle) {
                    entry.forward = false;
                } else {
                    entry.forward = !entry.forward;
                }
            }
            // The first frame out of the extending state is when the claw has caught something or
            // turned back, so the shot can be judged.
            if (entry.lastState == HOOK_EXTEND && state != HOOK_EXTEND) {
                judgeShot(entry);
            }
            entry.lastAngle = angle;
            entry.lastState = state;
        }
    }
    // The predicate runs exactly once per entry, which matters because it also releases the hook.
    std::erase_if(tracks, [](HookTrack& entry) {
        if (entry.seen) {
            return false;
        }
        entry.hook->release();
        return true;
    });
}

void LevelBot::play(GameScene* scene, int framesLeft) {
    if (scene == nullptr || scene->getMainLayer() == nullptr) {
        return;
    }
    // Runs even before the level is live, so the swing directions are already known when the first
    // shot is considered.
    followHooks(scene);
    GameMainLayer* field = scene->getMainLayer();
    if (!field->isLevelRunning() || scene->getGameState() != GAME_RUNNING) {
        return;
    }
    int finger = 0;
    for (Player* station : field->getPlayers()) {
        considerStation(station, finger++, framesLeft);
    }
}

bool LevelBot::considerStation(Player* station, int finger, int framesLeft) {
    // A touch fires the station's first swinging hook.
    Hook* next = nullptr;
    for (Hook* hook : station->getHooks()) {
        if (hook->getHookState() == HOOK_SWING) {
            next = hook;
            break;
        }
    }
    if (next == nullptr) {
        return false;
    }
    const GameScene* scene = GameScene::getExistingInstance();
    const int map = static_cast<int>(GameData::getInstance()->currentMap.getValue());
    planner.observe(scene->getMainLayer(), map, station->getCarType() == Player::STONE_TO_GOLD_CAR,
                    next->blastBarrier);
    // Whatever a hook on its way out will meet first is taken, whatever it was fired at.
    for (const HookTrack& entry : tracks) {
        // The other hooks' shots are replayed from their present length and angle with no wait. A
        // shot that meets nothing yields null, which claim() matches to no item.
        if (entry.hook->getHookState() == HOOK_EXTEND && !entry.hook->isPaused()) {
            const ShotPlanner::HookGeometry out = ShotPlanner::readHook(entry.hook);
            const ShotPlanner::Shot ahead = planner.predict(out, out.angle, 0);
            planner.claim(ahead.item != nullptr ? ahead.item : ahead.stoppedBy);
        }
    }

    const ShotPlanner::HookGeometry geometry = ShotPlanner::readHook(next);
    const HookTrack& entry = track(next);
    float angle = geometry.angle;
    bool forward = entry.forward;
    float bestScore = 0.0f;
    float bestClearing = 0.0f;
    float nowScore = 0.0f;
    float nowClearing = 0.0f;
    ShotPlanner::Shot now;
    // Simulates firing now (wait 0) and after each later swing frame. Angle and direction are
    // local copies that move one step per pass, so they always match the wait given to predict().
    for (int wait = 0; wait <= LOOK_AHEAD_FRAMES; ++wait) {
        if (wait > 0) {
            ShotPlanner::swingAhead(angle, forward, 1, frameSeconds);
        }
        const ShotPlanner::Shot shot = planner.predict(geometry, angle, wait);
        const int frames = wait + shot.frames();
        // A shot that can't be home in time is ignored. If that is the one at wait 0, both "now"
        // scores stay 0 and nothing is fired this frame.
        if (framesLeft != NO_TIME_LIMIT && frames > framesLeft) {
            continue;
        }
        // Pay per frame, waiting included: 300 in 50 frames scores 6 and beats 500 in 100 frames,
        // which scores 5.
        const float score = shot.pay / static_cast<float>(frames);
        // Clearing: anything that leaves the field, the quicker the better.
        const bool clears =
            (shot.item != nullptr && !shot.claimed && shot.pay == 0.0f) ||
            (shot.stoppedBy != nullptr && shot.stoppedBy->category == ITEM_EXPLOSIVE);
        const float clearing = clears ? 1.0f / static_cast<float>(frames) : 0.0f;
        if (wait == 0) {
            now = shot;
            nowScore = score;
            nowClearing = clearing;
        }
        bestScore = std::max(bestScore, score);
        bestClearing = std::max(bestClearing, clearing);
    }

    // With a best score of 6, firing now needs at least 5.994. The small margin stops rounding
    // differences from putting the shot off.
    bool fire = nowScore > 0.0f && nowScore >= bestScore * kBestScoreTolerance;
    // Clearing is considered only when no angle in the whole look-ahead pays anything.
    if (!fire && clearField && bestScore == 0.0f) {
        fire = nowClearing > 0.0f && nowClearing >= bestClearing * kBestScoreTolerance;
    }
    if (!fire) {
        return false;
    }
    touchStation(station, finger);
    // The touch takes effect within the call, so the hook's state shows at once whether it was
    // fired; an ignored touch is not counted as a shot.
    if (next->getHookState() != HOOK_EXTEND) {
        return false;
    }
    ++runStats.shots;
    HookTrack& fired = track(next);
    fired.aiming = true;
    fired.aim = now.item;
    // Set by hand because followHooks() last saw the hook swinging. Otherwise a shot over by the
    // next frame would show no change out of the extending state and would never be judged.
    fired.lastState = HOOK_EXTEND;
    return true;
}

void LevelBot::touchStation(const Player* station, int finger) {
    const engine::Rect& area = station->getTouchRect();
    const engine::Vec2 point(area.origin.x + area.size.width / 2.0f,
                             area.origin.y + area.size.height / 2.0f);
    input.touchBegan(finger, point);
    input.touchEnded(finger, point);
}
