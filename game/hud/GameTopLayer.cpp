/*
 * Draws the top strip and runs the level clock as an action on the time bar. init builds the boxes
 * for the current mode and leaves the labels and the gem box of the other mode null, which the
 * redrawing methods accept. While on stage the layer is registered with GameData, and
 * datachangeHandler brings the numbers, the clock and the gems up to date from there. Each start
 * of the clock goes through runClock, whose action ends in timeUpCallback and so in the host's
 * gameOver. resetBijou redraws the gems and also decides whether celebrateUnlock opens the next
 * map.
 */
#include "game/hud/GameTopLayer.h"

#include <cstdio>
#include <new>

#include "engine/action/CallFunc.h"
#include "engine/action/ProgressFromTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Macros.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/data/GameData.h"
#include "game/hud/GameRunHost.h"
#include "game/hud/ParticleBijo.h"
#include "game/maps/Unlock.h"

namespace {

constexpr const char* DIGIT_STRIP = "nums/game_over_nums.png";
constexpr float DIGITS_SCALE = 0.4f;
constexpr const char* VALUE_BOX = "top_target_bg.png";
constexpr const char* GOLD_ICON = "top_icon_gold.png";
constexpr const char* TARGET_ICON = "top_icon_target.png";
constexpr const char* TIMER_FRAME = "top_progress_fg.png";
constexpr const char* TIMER_ICON = "top_icon_time.png";
constexpr const char* TIMER_BAR = "top_progress.png";
constexpr const char* GEM_OFF = "bijou_dis_%d.png";
constexpr const char* GEM_ON = "bijou_nor_%d.png";

// A value box: its icon and its digits, as shares of the box.
const engine::Vec2 BOX_ICON_AT(0.1f, 0.5f);
const engine::Vec2 BOX_DIGITS_AT(0.56f, 0.55f);
// The timer's icon sticks out to the left of its frame; the bar lies behind the frame.
const engine::Vec2 TIMER_ICON_AT(-0.025f, 0.5f);
constexpr int TIMER_ICON_Z_ORDER = 1;
constexpr int TIMER_BAR_Z_ORDER = -1;
// Every box is centred this many box heights below the top edge.
constexpr float BOX_DROP = 0.6f;

// Box centres as shares of the window width.
struct StripLayout {
    float target;
    float money;
    float secondMoney;
    float bijou;
    float timer;
};
// A share of 0 belongs to a box that the mode does not build. In a window 960 wide, a single run
// has target, money, gems and timer at 120, 320, 640 and about 853; the contest has its purses at
// 120 and about 853 and the timer at 480.
constexpr StripLayout SINGLE_LAYOUT{1.0f / 8.0f, 1.0f / 3.0f, 0.0f, 2.0f / 3.0f, 8.0f / 9.0f};
constexpr StripLayout CONTEST_LAYOUT{0.0f, 1.0f / 8.0f, 8.0f / 9.0f, 0.0f, 1.0f / 2.0f};

// Gem slot i of the box lies at ((40 + 24 i) / 145, 34 / 61) of its size.
constexpr float SLOT_FIRST_X = 40.0f;
constexpr float SLOT_STEP_X = 24.0f;
constexpr float SLOT_BOX_WIDTH = 145.0f;
constexpr float SLOT_Y = 34.0f / 61.0f;

constexpr int FIRST_BIJOU_KIND = 151;
constexpr float FULL_PERCENT = 100.0f;
constexpr std::size_t NUMBER_BUFFER = 32;
constexpr std::size_t NAME_BUFFER = 64;

bool isContest() {
    return GameData::getInstance()->gameMode == GAME_MODE_DOUBLE_PK;
}

// A map number outside the table falls back to the first entry, 58 seconds, instead of reading
// past the end.
float levelSeconds() {
    const unsigned int map = GameData::getInstance()->currentMap.getValue();
    return static_cast<float>(
        GameTopLayer::LEVEL_SECONDS[map < GameTopLayer::LEVEL_SECONDS.size() ? map : 0]);
}

// Accepts null because a mode builds only some of the labels: moneyLabel2 exists in the contest
// alone, targetLabel outside it. refreshLabels can therefore pass all three without asking for the
// mode.
void showNumber(engine::Label* label, unsigned int value) {
    if (label == nullptr) {
        return;
    }
    char text[NUMBER_BUFFER];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    label->setString(text);
}

engine::Label* createDigits() {
    engine::Label* label = engine::Label::createWithDigitStrip(DIGIT_STRIP);
    if (label != nullptr) {
        label->setString("");
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setScale(DIGITS_SCALE);
    }
    return label;
}

// The kind replaces the %d of the pattern, so GEM_ON with kind 151 asks for the frame
// bijou_nor_151.png.
engine::Sprite* createGem(const char* pattern, int kind) {
    char name[NAME_BUFFER];
    std::snprintf(name, sizeof name, pattern, kind);
    return engine::Sprite::createWithSpriteFrameName(name);
}

} // namespace

GameTopLayer* GameTopLayer::create(GameRunHost* host) {
    auto* layer = new (std::nothrow) GameTopLayer(host);
    return engine::autoreleaseIfInitialised(layer, layer != nullptr && layer->init());
}

// The share of the box width runs from 40 / 145, about 0.276, for slot 0 to 112 / 145, about
// 0.772, for slot 3. Callers multiply it by the box size, so gems and bursts land on the same
// spots.
engine::Vec2 GameTopLayer::slotPosition(int slot) {
    return {(SLOT_FIRST_X + SLOT_STEP_X * static_cast<float>(slot)) / SLOT_BOX_WIDTH, SLOT_Y};
}

// Hands the digits back through label, which stays untouched when the box frame is missing. The
// box is added to the layer but not placed: its place depends on the mode and on the money box's
// height, known only in init.
engine::Node* GameTopLayer::createValueBox(const char* icon, engine::Label*& label) {
    engine::Sprite* box = engine::Sprite::createWithSpriteFrameName(VALUE_BOX);
    if (box == nullptr) {
        return nullptr;
    }
    const engine::Size size = box->getContentSize();
    if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(icon)) {
        picture->setPosition(size.width * BOX_ICON_AT.x, size.height * BOX_ICON_AT.y);
        box->addChild(picture);
    }
    label = createDigits();
    if (label != nullptr) {
        label->setPosition(size.width * BOX_DIGITS_AT.x, size.height * BOX_DIGITS_AT.y);
        box->addChild(label);
    }
    addChild(box);
    return box;
}

bool GameTopLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Built before anything is placed, because its height sets the common y of the whole strip.
    engine::Node* moneyBox = createValueBox(GOLD_ICON, moneyLabel);

    engine::Sprite* timerFrame = engine::Sprite::createWithSpriteFrameName(TIMER_FRAME);
    if (timerFrame != nullptr) {
        const engine::Size frame = timerFrame->getContentSize();
        if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(TIMER_ICON)) {
            icon->setPosition(frame.width * TIMER_ICON_AT.x, frame.height * TIMER_ICON_AT.y);
            timerFrame->addChild(icon, TIMER_ICON_Z_ORDER);
        }
        timeBar =
            engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName(TIMER_BAR));
        if (timeBar != nullptr) {
            timeBar->setType(engine::ProgressTimer::Type::BAR);
            // With the midpoint at the left edge and change along x only, the bar shrinks from
            // right to left: at 50 percent its left half shows.
            timeBar->setMidpoint(engine::Vec2(0.0f, 0.0f));
            timeBar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
            timeBar->setPercentage(FULL_PERCENT);
            timeBar->setPosition(frame.width / 2.0f, frame.height / 2.0f);
            timerFrame->addChild(timeBar, TIMER_BAR_Z_ORDER);
        }
        addChild(timerFrame);
    }

    const float boxHeight = moneyBox != nullptr ? moneyBox->getContentSize().height : 0.0f;
    // With a window 640 high and a box 60 high this gives 604, so the box's top edge is at 634 and
    // a tenth of its height stays free above it.
    const float y = window.height - BOX_DROP * boxHeight;
    const StripLayout& layout = isContest() ? CONTEST_LAYOUT : SINGLE_LAYOUT;
    if (moneyBox != nullptr) {
        moneyBox->setPosition(window.width * layout.money, y);
    }
    if (timerFrame != nullptr) {
        timerFrame->setPosition(window.width * layout.timer, y);
    }
    if (isContest()) {
        if (engine::Node* second = createValueBox(GOLD_ICON, moneyLabel2)) {
            second->setPosition(window.width * layout.secondMoney, y);
        }
        // Leaves targetLabel and bijouBox null in the contest; resetBijou returns at once without
        // the box.
        return true;
    }
    if (engine::Node* targetBox = createValueBox(TARGET_ICON, targetLabel)) {
        targetBox->setPosition(window.width * layout.target, y);
    }
    bijouBox = engine::Sprite::createWithSpriteFrameName(VALUE_BOX);
    if (bijouBox != nullptr) {
        bijouBox->setPosition(window.width * layout.bijou, y);
        addChild(bijouBox);
    }
    return true;
}

void GameTopLayer::onEnter() {
    Layer::onEnter();
    GameData::getInstance()->addAListener(this);
}

// Undoes the registration from onEnter, so GameData does not go on calling a layer that has left
// the stage.
void GameTopLayer::onExit() {
    GameData::getInstance()->removeAListener(this);
    Layer::onExit();
}

// Stops the previous clock first, so two clocks never run on the bar and timeUpCallback comes once
// per run-down. The tag lets getRemainingSeconds find the action, and clockSeconds keeps its
// length for the same purpose. The starting percentage may exceed 100.
void GameTopLayer::runClock(float seconds, float fromPercentage) {
    if (timeBar == nullptr) {
        return;
    }
    timeBar->stopAllActions();
    clockSeconds = seconds;
    engine::Action* clock =
        engine::Sequence::create(engine::ProgressFromTo::create(seconds, fromPercentage, 0.0f),
                                 engine::CallFunc::create([this] { timeUpCallback(); }), nullptr);
    clock->setTag(TIMER_ACTION_TAG);
    timeBar->runAction(clock);
}

void GameTopLayer::startProgress() {
    runClock(levelSeconds(), FULL_PERCENT);
}

void GameTopLayer::timeUpCallback() {
    if (host != nullptr) {
        host->gameOver();
    }
}

// With a running clock, the time left is its length minus the elapsed time. The bar alone would be
// wrong after extra time: 2 seconds into a 65 second clock on a 58 second map, 63 are left, but a
// bar clamped at 100 percent would say 58. Without a clock, the percentage is turned into seconds,
// so a full bar means the whole level time.
float GameTopLayer::getRemainingSeconds() const {
    if (timeBar == nullptr) {
        return 0.0f;
    }
    const auto* clock =
        dynamic_cast<const engine::ActionInterval*>(timeBar->getActionByTag(TIMER_ACTION_TAG));
    if (clock == nullptr) {
        return timeBar->getPercentage() * levelSeconds() / FULL_PERCENT;
    }
    const float left = clockSeconds - static_cast<float>(clock->getElapsed());
    return left > 0.0f ? left : 0.0f;
}

// The percentage is measured against the level time, not the new length, so the bar keeps its
// speed. On a 58 second map, 50 seconds left plus 15 extra make 65, which is 112 percent after
// truncation; the bar stays full for about 7 seconds and then shrinks as before.
void GameTopLayer::resetProgressTimer() {
    GameData* data = GameData::getInstance();
    const float total = levelSeconds();
    const float remaining = getRemainingSeconds() + static_cast<float>(data->extraTime.getValue());
    const auto start = static_cast<int>(remaining / total * FULL_PERCENT);
    // datachangeHandler comes here whenever extraTime is not zero, so a value left in place would
    // be added again at the next change.
    data->extraTime = ZkEncryptData(0u);
    runClock(remaining, static_cast<float>(start));
}

// Looks the kind up in the current map's row: on map 1, kind 156 is in slot 2 and kind 151 has no
// slot, which gives -1. A map outside the table gives -1 too.
int GameTopLayer::getBijouRank(int kind) {
    const unsigned int map = GameData::getInstance()->currentMap.getValue();
    if (map >= MAP_BIJOUS.size()) {
        return -1;
    }
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (MAP_BIJOUS[map][static_cast<std::size_t>(slot)] == kind) {
            return slot;
        }
    }
    return -1;
}

void GameTopLayer::resetBijou() {
    if (bijouBox == nullptr) {
        return;
    }
    GameData* data = GameData::getInstance();
    const unsigned int map = data->currentMap.getValue();
    if (map >= MAP_BIJOUS.size()) {
        return;
    }
    // The box is rebuilt from empty at each call; otherwise gems would pile up with every data
    // change. The uncollected pictures go in first, so that the collected ones added later cover
    // them.
    bijouBox->removeAllChildrenWithCleanup(true);
    const engine::Size box = bijouBox->getContentSize();
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (engine::Sprite* gem =
                createGem(GEM_OFF, MAP_BIJOUS[map][static_cast<std::size_t>(slot)])) {
            const engine::Vec2 at = slotPosition(slot);
            gem->setPosition(box.width * at.x, box.height * at.y);
            bijouBox->addChild(gem);
        }
    }
    int count = 0;
    // Kinds start at 151 while mapBijous is indexed from 0, so kind 155 is read at index 4. A
    // stored 1 means collected.
    for (int kind = FIRST_BIJOU_KIND;
         kind < FIRST_BIJOU_KIND + GameData::BIJOU_KIND_COUNT && count < SLOT_COUNT; ++kind) {
        if (data->mapBijous[map][static_cast<std::size_t>(kind - FIRST_BIJOU_KIND)].getValue() !=
            1u) {
            continue;
        }
        ++count;
        const int slot = getBijouRank(kind);
        if (slot < 0) {
            continue;
        }
        if (engine::Sprite* gem = createGem(GEM_ON, kind)) {
            const engine::Vec2 at = slotPosition(slot);
            gem->setPosition(box.width * at.x, box.height * at.y);
            bijouBox->addChild(gem);
        }
    }
    // Unlocking needs four collected gems, a next map, and a negative mapProgress for it, which
    // marks it as locked. The test for a next map must come before the array access, since the
    // last map has no entry after it.
    if (count < SLOT_COUNT || map + 1 >= static_cast<unsigned int>(GameData::MAP_COUNT) ||
        data->mapProgress[map + 1] >= 0) {
        return;
    }
    celebrateUnlock(static_cast<int>(map));
}

// Called by resetBijou alone, after it has checked that the gem box exists and that map + 1 is a
// valid index; neither is checked again here.
void GameTopLayer::celebrateUnlock(int map) {
    const engine::Size box = bijouBox->getContentSize();
    engine::Texture2D* star =
        engine::TextureCache::getInstance()->addImage(ParticleBijo::STAR_TEXTURE);
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        ParticleBijo* burst = ParticleBijo::create();
        if (burst == nullptr) {
            continue;
        }
        const engine::Vec2 at = slotPosition(slot);
        burst->setPosition(box.width * at.x, box.height * at.y);
        bijouBox->addChild(burst, BURST_Z_ORDER);
        burst->setTexture(star);
        burst->setAutoRemoveOnFinish(true);
    }
    GameData* data = GameData::getInstance();
    data->playSoundEffect(BIJOU_SOUND);
    if (host != nullptr) {
        host->holdClock();
    }
    // Opens the next map. It also keeps the celebration from repeating, because resetBijou runs at
    // each data change and goes on only while this value is negative.
    data->mapProgress[static_cast<std::size_t>(map) + 1] = 0;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    Unlock* panel = Unlock::create(host);
    if (running != nullptr && panel != nullptr) {
        running->addChild(panel, UNLOCK_Z_ORDER);
    }
}

void GameTopLayer::refreshLabels() {
    const GameData* data = GameData::getInstance();
    showNumber(moneyLabel, data->runMoney[0].getValue());
    showNumber(moneyLabel2, data->runMoney[1].getValue());
    showNumber(targetLabel, data->levelTarget.getValue());
}

// Extra time is applied in both modes, but the gems and the unlocking they can trigger are left
// out of the contest.
void GameTopLayer::datachangeHandler() {
    refreshLabels();
    if (GameData::getInstance()->extraTime.getValue() != 0u) {
        resetProgressTimer();
    }
    if (!isContest()) {
        resetBijou();
    }
}

// Leaves the clock stopped; startProgress sets it going again. Until then getRemainingSeconds
// finds no action and reads the full level time from the bar.
void GameTopLayer::resetLayer() {
    if (timeBar != nullptr) {
        timeBar->setPercentage(FULL_PERCENT);
        timeBar->stopAllActions();
    }
    refreshLabels();
    if (!isContest()) {
        resetBijou();
    }
}

// The clock is an action of the bar, not of the layer, so the bar has to be paused, and in
// resume() resumed, on its own.
void GameTopLayer::pause() {
    if (timeBar != nullptr) {
        timeBar->pause();
    }
    Layer::pause();
}

void GameTopLayer::resume() {
    if (timeBar != nullptr) {
        timeBar->resume();
    }
    Layer::resume();
}
