/*
 * Plays the game by feeding seeded random input to a headless engine and recording what happened
 * in one shared report. play() launches the game on its first call, then alternates a random wait
 * with act(), which draws one weighted action or hands a level run to a LevelBot. Both move time
 * on through stepFrame(), which updates the companion, steps the engine, counts the frame under
 * the current screen name and runs the checks. Broken rules are appended to the report instead of
 * stopping the run. Choices come from a single generator, so adding or removing a draw shifts
 * every later choice.
 */
#include "Monkey.h"
#include "support/JavaSide.h"
#include "support/Nodes.h"

#include "host/HookKeys.h"

#include "engine/core/Director.h"
#include "engine/core/EventTouch.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/app/GameModelScene.h"
#include "game/app/LevelScene.h"
#include "game/app/MapScene.h"
#include "game/app/MenuScene.h"
#include "game/app/SplashScene.h"
#include "game/app/StoreScene.h"
#include "game/app/ZkExitableLayer.h"
#include "game/data/GameData.h"
#include "game/gameplay/GameScene.h"
#include "game/hud/GameHelpLayer.h"
#include "game/hud/GameoverLayer.h"
#include "game/hud/PauseLayer.h"
#include "game/levels/LevelButton.h"
#include "game/maps/MapNode.h"
#include "game/platform/PlatformHandler.h"
#include "tools/levelcheck/LevelBot.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <fstream>
#include <numeric>
#include <sstream>
#include <typeinfo>

namespace e2e {

namespace {

constexpr float WIDTH = 1136.0f;
constexpr float HEIGHT = 640.0f;
constexpr int MAX_FINGERS = 10;
constexpr int MAX_WAIT_FRAMES = 40;
constexpr int MAX_DRAG_FRAMES = 20;
constexpr int MAX_BACKGROUND_FRAMES = 90;
// Now and then, during a level run, the monkey hands the run to the level check's player until
// it ends (a run lasts under a minute), so that runs reach their results, won ones too, and
// later levels get played.
constexpr int BOT_PERCENT_IN_A_RUN = 5;
// 4200 frames: the limit that takes the run back from the bot even if the screen still reads
// "game".
constexpr int MAX_BOT_FRAMES = 60 * 70;
// Checking the file on disk costs a parse; often enough to catch a bad save near its cause.
constexpr unsigned long SAVED_STATE_EVERY = 2000;
constexpr double FRAME = testsupport::HeadlessEngine::FRAME_SECONDS;
const engine::KeyCode FIRE_KEYS[] = {engine::KeyCode::KEY_SPACE, engine::KeyCode::KEY_A,
                                     engine::KeyCode::KEY_ENTER, engine::KeyCode::KEY_L,
                                     engine::KeyCode::KEY_DOWN_ARROW};

// Weights of the things the monkey does, in the order of act().
enum Action { BUTTON, TAP, DRAG, FINGERS, BACK, FIRE, BACKGROUND, ACTION_COUNT };
// The weights add up to 100, so they read as percentages, but act() sums them itself and any other
// total works too. This table and ACTION_NAMES are indexed by Action, so the three must keep the
// same order.
constexpr int WEIGHTS[ACTION_COUNT] = {40, 20, 10, 8, 10, 10, 2};
const char* const ACTION_NAMES[ACTION_COUNT] = {"button", "tap",  "drag",      "fingers",
                                                "back",   "fire", "background"};

engine::Scene* running() {
    return engine::Director::getInstance()->getRunningScene();
}

// Visibility is a flag on each node, so a visible node under a hidden ancestor is still not on
// show; the walk up to the root finds that case.
bool shownOnScreen(const engine::Node* node) {
    for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible()) {
            return false;
        }
    }
    return true;
}

// What a person would press: menu items that are enabled, the level grid's buttons and the
// map carousel's cards.
bool isButton(const engine::Node* node) {
    // For a menu item this answer is final: a disabled one is rejected without trying the other
    // types.
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(node)) {
        return item->isEnabled();
    }
    return dynamic_cast<const LevelButton*>(node) != nullptr ||
           dynamic_cast<const MapNode*>(node) != nullptr;
}

// Every button on show whose centre lies in the window.
void collectButtons(engine::Node* node, std::vector<engine::Vec2>& centres) {
    // A hidden node hides its whole subtree, so the search does not go into its children.
    if (!node->isVisible()) {
        return;
    }
    if (isButton(node) && shownOnScreen(node)) {
        const engine::Size size = node->getContentSize();
        // The centre is taken in the node's own space and then converted, so a 100 x 40 button
        // starts from (50, 20) whatever its parents' positions are. A card whose centre lands at x
        // = 1200 is left out, being beyond the 1136 width.
        const engine::Vec2 centre =
            node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        if (centre.x >= 0 && centre.x <= WIDTH && centre.y >= 0 && centre.y <= HEIGHT) {
            centres.push_back(centre);
        }
    }
    for (engine::Node* child : node->getChildren()) {
        collectButtons(child, centres);
    }
}

std::string className(const engine::Node& node) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, or null on failure. The text is copied into a
    // std::string before the buffer is freed, and free() accepts null.
    char* readable = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : typeid(node).name();
    std::free(readable);
    // Keeps what follows the last colon: in "engine::Label" that colon is at 7, so the name starts
    // at 8 and gives "Label". A name without a colon is kept whole.
    return name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
}

// Looks at direct children only; a match deeper in the tree does not count. Subclasses of Type
// match as well.
template <class Type> bool hasChild(const engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (dynamic_cast<Type*>(child) != nullptr) {
            return true;
        }
    }
    return false;
}

} // namespace

Monkey::Monkey(testsupport::HeadlessEngine& headless, unsigned int seed)
    : engine(headless), companion(true), random(seed) {}

// The exit dialog handler registered in play() captures `this`, so it must not stay registered
// once the monkey is gone. The call clears every registered static method, not just that one.
Monkey::~Monkey() {
    engine::JavaBridge::unregisterAllStaticMethods();
}

// Gives 0 to n - 1. n must be at least 1, because the distribution needs its upper bound to be no
// lower than its lower one.
int Monkey::below(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

float Monkey::randomX() {
    return std::uniform_real_distribution<float>(0.0f, WIDTH)(random);
}

float Monkey::randomY() {
    return std::uniform_real_distribution<float>(0.0f, HEIGHT)(random);
}

void Monkey::play(unsigned long frames) {
    if (!launched) {
        launched = true;
        companion.start();
        // The exit dialog would end the game; the monkey only counts it.
        engine::JavaBridge::registerStaticMethod(testsupport::JavaSide::JAVA_CLASS, "showExitView",
                                                 "()V", [this](const engine::ValueVector&) {
                                                     ++result.exitDialogs;
                                                     return engine::Value();
                                                 });
        // Launching comes last, so the companion and the exit handler are in place before the
        // game's start-up code runs. A failed launch goes into the report and this call plays no
        // frames.
        if (!application.applicationDidFinishLaunching()) {
            result.problems.push_back("the game did not launch");
            return;
        }
    }
    // The target is a running total, so a later call carries on with the same game. It is a
    // minimum: the wait stops at `end`, but act() still runs after it, and a drag or a bot run can
    // go past the target. Since act() steps at least one frame, the loop advances even when the
    // wait is 0.
    const unsigned long end = result.frames + frames;
    while (result.frames < end) {
        const int wait = below(MAX_WAIT_FRAMES);
        for (int i = 0; i < wait && result.frames < end; ++i) {
            stepFrame();
        }
        act();
    }
    checkSavedState();
}

void Monkey::act() {
    // The name must be exactly "game", so a run with its pause or results panel showing is not
    // handed over. The same test ends the loop below as soon as such a panel appears. The
    // percentage is drawn only on this screen.
    if (screenName() == "game" && below(100) < BOT_PERCENT_IN_A_RUN) {
        ++result.actions["bot plays the run"];
        LevelBot bot(engine.input(), testsupport::HeadlessEngine::FRAME_SECONDS);
        for (int i = 0; i < MAX_BOT_FRAMES && screenName() == "game"; ++i) {
            bot.play(GameScene::getExistingInstance(), LevelBot::NO_TIME_LIMIT);
            stepFrame();
        }
        return;
    }
    int pick = below(std::accumulate(std::begin(WEIGHTS), std::end(WEIGHTS), 0));
    int action = 0;
    // Walks the weights until the pick falls inside one: 65 becomes 25 after BUTTON and 5 after
    // TAP, which is below 10, so DRAG is chosen. The highest pick, 99, ends at BACKGROUND with 1
    // left, so the index stays inside the array.
    while (pick >= WEIGHTS[action]) {
        pick -= WEIGHTS[action];
        ++action;
    }
    ++result.actions[ACTION_NAMES[action]];
    switch (action) {
    case BUTTON:
        tapButton();
        break;
    case TAP:
        engine.tap(randomX(), randomY());
        break;
    case DRAG:
        drag();
        break;
    case FINGERS:
        multiTouch();
        break;
    case BACK:
        engine.pressBack();
        break;
    case FIRE: {
        const engine::KeyCode key = FIRE_KEYS[below(static_cast<int>(std::size(FIRE_KEYS)))];
        // The key takes both routes: the host's hook keys first, then the engine's ordinary key
        // press, whatever the first one did.
        host::HookKeys::fire(key, engine.input());
        engine.pressKey(key);
        break;
    }
    case BACKGROUND:
        visitBackground();
        break;
    default:
        break;
    }
    // The next wait may be 0 frames, so this step guarantees a checked frame between two actions.
    stepFrame();
}

void Monkey::tapButton() {
    std::vector<engine::Vec2> centres;
    if (engine::Scene* scene = running()) {
        collectButtons(scene, centres);
    }
    // With no button on show the turn becomes a tap anywhere. It also keeps below() from being
    // called with 0.
    if (centres.empty()) {
        engine.tap(randomX(), randomY());
        return;
    }
    const engine::Vec2 at = centres[static_cast<size_t>(below(static_cast<int>(centres.size())))];
    engine.tap(at.x, at.y);
}

void Monkey::drag() {
    // Touch ids come from one counter shared with multiTouch() and are not reused, so a new finger
    // cannot be mistaken for an earlier one.
    const int id = nextTouchId++;
    engine.touchDown(id, randomX(), randomY());
    const int frames = 1 + below(MAX_DRAG_FRAMES);
    for (int i = 0; i < frames; ++i) {
        stepFrame();
        // Each point is drawn independently, so the finger jumps about the window rather than
        // gliding, and it is lifted at yet another point.
        engine.touchMove(id, randomX(), randomY());
    }
    engine.touchUp(id, randomX(), randomY());
}

void Monkey::multiTouch() {
    std::vector<engine::InputInjector::Finger> fingers;
    const int count = 1 + below(MAX_FINGERS);
    for (int i = 0; i < count; ++i) {
        fingers.push_back({nextTouchId++, engine::Vec2(randomX(), randomY())});
    }
    engine.multiTouch(engine::EventTouch::EventCode::BEGAN, fingers);
    stepFrame();
    for (auto& finger : fingers) {
        finger.location = engine::Vec2(randomX(), randomY());
    }
    engine.multiTouch(engine::EventTouch::EventCode::MOVED, fingers);
    stepFrame();
    // Lifted with fingers that were never down.
    fingers.push_back({nextTouchId++, engine::Vec2(randomX(), randomY())});
    // With three fingers down, this event carries four: three at their moved positions and one
    // whose id had no BEGAN. The frame that follows is stepped by act().
    engine.multiTouch(engine::EventTouch::EventCode::ENDED, fingers);
}

void Monkey::visitBackground() {
    application.applicationDidEnterBackground();
    // Counts visits, unlike the other entries, which count frames. The frames stepped below are
    // still counted under the scene that is running.
    ++result.screens["background"];
    const int frames = 1 + below(MAX_BACKGROUND_FRAMES);
    for (int i = 0; i < frames; ++i) {
        stepFrame();
    }
    // Read before the game returns to the foreground, so the file is judged as the background
    // visit left it.
    checkSavedState();
    application.applicationWillEnterForeground();
}

void Monkey::stepFrame() {
    companion.update(now);
    engine.stepFrames(1);
    now += FRAME;
    ++result.frames;
    ++result.screens[screenName()];
    // A GameScene can exist without being the running scene, for example while the store is open
    // over a finished run. Comparing the two keeps such frames from being noted as play; the set
    // absorbs the repeats from frame to frame.
    if (const GameScene* run = GameScene::getExistingInstance(); run && run == running()) {
        const GameData* data = GameData::getInstance();
        result.levels.insert({data->currentMap.getValue(), data->currentLevel.getValue()});
    }
    check();
    if (result.frames % SAVED_STATE_EVERY == 0) {
        checkSavedState();
    }
}

void Monkey::check() {
    const auto problem = [this](const std::string& what) {
        // A broken rule tends to stay broken on later frames, so this stops adding once the report
        // holds 20 problems and the first ones remain readable.
        if (result.problems.size() < 20) {
            result.problems.push_back("frame " + std::to_string(result.frames) + ": " + what);
        }
    };
    const int held = GameData::getInstance()->holdCount;
    if (held < 0) {
        problem("holdCount is " + std::to_string(held));
    }
    // Reported only when the count changes, not on every later frame. The message lists all the
    // names the engine holds at that moment, earlier ones included.
    if (engine.missingResourceCount() != missingReported) {
        missingReported = engine.missingResourceCount();
        std::string names;
        for (const std::string& name : engine.missingResources()) {
            names += " " + name;
        }
        problem("missing resources:" + names + " (on " + screenName() + ")");
    }
}

// The file on disk must always be one the game loads as it is: a settings file holding the
// first-run marker.
void Monkey::checkSavedState() {
    std::ifstream file(engine.settingsPath(), std::ios::binary);
    // A file that cannot be opened, as before the first save, is neither a problem nor counted as
    // checked.
    if (!file) {
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::map<std::string, std::string> values;
    std::string problem;
    ++result.savedStatesChecked;
    // The marker is looked up only if the text parsed. A missing marker reads as an empty string,
    // so it fails the comparison just as a wrong value does.
    if (!engine::UserDefault::parseText(text.str(), values, problem) ||
        values["isHaveSaveFileXml"] != "true") {
        result.problems.push_back("frame " + std::to_string(result.frames) +
                                  ": the saved state does not load (" + problem + ")");
    }
}

// Builds the key used in the report: the running scene's name plus at most one suffix for what
// lies over it. act() compares the result with "game" and MonkeyTest looks up several of these
// names, so a changed string must be changed there too.
std::string Monkey::screenName() const {
    engine::Scene* scene = running();
    if (scene == nullptr) {
        return "none";
    }
    std::string name = "other";
    if (dynamic_cast<SplashScene*>(scene)) {
        name = "splash";
    } else if (dynamic_cast<MenuScene*>(scene)) {
        name = "menu";
    } else if (dynamic_cast<GameModelScene*>(scene)) {
        name = "mode";
    } else if (dynamic_cast<MapScene*>(scene)) {
        name = "map";
    } else if (dynamic_cast<LevelScene*>(scene)) {
        name = "levels";
    } else if (dynamic_cast<GameScene*>(scene)) {
        name = "game";
    } else if (dynamic_cast<StoreScene*>(scene)) {
        name = "store";
    }
    // The first match wins, so a tagged dialog shown together with a pause layer is counted as
    // "/pause".
    if (hasChild<PauseLayer>(scene)) {
        name += "/pause";
    } else if (hasChild<GameoverLayer>(scene)) {
        name += "/results";
    } else if (hasChild<GameHelpLayer>(scene)) {
        name += "/tour";
    } else if (const engine::Node* dialog = scene->getChildByTag(testsupport::DIALOG_TAG)) {
        name += "/dialog:" + className(*dialog);
    }
    return name;
}

// The maps and the set iterate in key order, so equal reports give equal text. The problems are
// not printed here; callers read them from report().
std::string Monkey::describe() const {
    std::ostringstream out;
    out << "monkey: " << result.frames << " frames, " << result.levels.size() << " levels played, "
        << result.exitDialogs << " exit dialogs, " << result.savedStatesChecked
        << " saved states loaded\n  screens:";
    for (const auto& [screen, frames] : result.screens) {
        out << " " << screen << " " << frames;
    }
    out << "\n  levels:";
    for (const auto& [map, level] : result.levels) {
        out << " " << map << ":" << level;
    }
    out << "\n  actions:";
    for (const auto& [action, count] : result.actions) {
        out << " " << action << " " << count;
    }
    out << "\n";
    return out.str();
}

} // namespace e2e
