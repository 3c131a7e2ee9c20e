/*
 * Runs one advertisement at a time. open() resets the state, builds the picture, labels and
 * button, pauses the game and starts listening; update() adds up the time watched; finish() takes
 * it all down and reports the result. The stored callback doubles as the open flag, so open()
 * needs a non-empty one. The root node and the two listeners live as long as the object, while the
 * node's children are made anew for each opening.
 */
#include "host/AdvertOverlay.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/ui/ZkColors.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace host {

namespace {

constexpr const char* COMMON_SHEET = "res/comm.plist";
// The advertised product is the game itself: its title picture.
constexpr const char* PICTURE = "imgs/menu_bg.png";
constexpr const char* BUTTON_NORMAL = "btn_panel_nor.png";
constexpr const char* BUTTON_PRESSED = "btn_panel_dow.png";
constexpr const char* TEXT_TITLE = "ad_title";
constexpr const char* TEXT_TIPS = "ad_reward_tips";
constexpr const char* TEXT_CLOSE = "ad_close";
// Times are compared with this slack, so a countdown ends on the frame that reaches it.
constexpr double TIME_SLACK = 1e-9;

// The overlay's layout in design points on the 1136 x 640 window.
constexpr struct {
    engine::Color4B backdrop{8, 10, 24, 240};
    engine::Color4B frame{246, 190, 74, 255};
    float pictureScale = 0.66f;
    float pictureX = 568.0f;
    float pictureY = 320.0f;
    float frameBorder = 6.0f;
    float titleX = 40.0f;
    float titleY = 600.0f;
    float titleSize = 34.0f;
    float countdownX = 1070.0f;
    float countdownY = 595.0f;
    float countdownSize = 64.0f;
    // Away from the top corner, where the free-gold button that opens it sits, so a double
    // click on that button does not close the advertisement at once.
    float closeX = 1030.0f;
    float closeY = 50.0f;
    float closeScale = 0.9f;
    float captionSize = 30.0f;
    float tipsX = 520.0f;
    float tipsY = 50.0f;
    float tipsSize = 30.0f;
    int outline = 2;
} LAYOUT;

engine::Label* label(const std::string& text, float size, const engine::Color4B& color) {
    return ZkLabelUtils::createLabelWithSizeColorAndOutline(text, size, color, LAYOUT.outline,
                                                            ZkColors::BROWN);
}

// A null child is skipped, so a label that could not be made leaves a gap and the rest is still
// built.
void place(engine::Node* parent, engine::Node* child, float x, float y,
           engine::Vec2 anchor = engine::Vec2(0.5f, 0.5f)) {
    if (child) {
        child->setAnchorPoint(anchor);
        child->setPosition(x, y);
        parent->addChild(child);
    }
}

} // namespace

// The retained references keep the node and listeners alive between openings, when no scene or
// dispatcher holds them; the destructor gives them back.
AdvertOverlay::AdvertOverlay()
    : node(engine::Node::create()), touches(engine::EventListenerTouchOneByOne::create()),
      keys(engine::EventListenerKeyboard::create()) {
    node->retain();
    touches->retain();
    keys->retain();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // Only a press that starts on the button while closing is allowed counts. The flag carries
        // this to the two handlers below, so a finger lifted elsewhere just restores the button's
        // picture.
        pressing = canClose() && closeButtonArea().containsPoint(touch->getLocation());
        if (pressing) {
            closeButton->selected();
        }
        // Claims touches beside the button too, since only a claimed touch is swallowed.
        return true;
    };
    touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (!pressing) {
            return;
        }
        pressing = false;
        // Comes before close(), because finish() sets closeButton to null.
        closeButton->unselected();
        if (closeButtonArea().containsPoint(touch->getLocation())) {
            close();
        }
    };
    touches->onTouchCancelled = [this](engine::Touch*, engine::Event*) {
        if (pressing) {
            pressing = false;
            closeButton->unselected();
        }
    };
    keys->onKeyPressed = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
    keys->onKeyReleased = [this](engine::KeyCode code, engine::Event* event) {
        event->stopPropagation();
        if (code == engine::KeyCode::KEY_BACK) {
            // close() checks canClose() itself, so during an interstitial countdown the key is
            // taken and nothing happens.
            close();
        }
    };
}

AdvertOverlay::~AdvertOverlay() {
    // The listeners' callbacks capture this object, so they leave the dispatcher before it goes.
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->removeEventListener(touches);
    dispatcher->removeEventListener(keys);
    node->removeFromParent();
    keys->release();
    touches->release();
    node->release();
}

void AdvertOverlay::open(Kind advertKind, double time, Closed onClosed) {
    if (isOpen()) {
        return;
    }
    kind = advertKind;
    watched = 0.0;
    // Starts the clock here, so the first update() counts only the time since opening.
    now = time;
    wasInBackground = false;
    pressing = false;
    closed = std::move(onClosed);
    build();
    engine::Director* director = engine::Director::getInstance();
    // Must be read before pause(), after which it would be true every time and finish() would
    // never resume the game.
    gameWasPaused = director->isPaused();
    director->pause();
    musicHeld = engine::Audio::getInstance()->isBackgroundMusicPlaying();
    if (musicHeld) {
        engine::Audio::getInstance()->pauseBackgroundMusic();
    }
    // Added on each opening and removed in finish(), so a closed overlay takes no input.
    director->getEventDispatcher()->addEventListenerWithFixedPriority(touches, INPUT_PRIORITY);
    director->getEventDispatcher()->addEventListenerWithFixedPriority(keys, INPUT_PRIORITY);
    keepOnTop();
    refresh();
}

void AdvertOverlay::update(double time, bool inBackground) {
    if (!isOpen()) {
        return;
    }
    // Each interval is judged by the state at its start. Updates at 10.0 in the foreground, 10.5
    // in the background and 14.0 in the foreground add 0.5 s and then nothing; counting goes on
    // from 14.0.
    if (!wasInBackground) {
        watched += time - now;
    }
    now = time;
    wasInBackground = inBackground;
    // Coming back from the background resumes the director; the game stays held.
    engine::Director::getInstance()->pause();
    keepOnTop();
    // Only a rewarded advertisement ends by itself; an interstitial one stays at 0 until it is
    // closed. After finish() the label and button are gone, so there is nothing to refresh.
    if (kind == Kind::REWARDED && secondsLeft() == 0) {
        finish(true);
        return;
    }
    refresh();
}

void AdvertOverlay::close() {
    if (canClose()) {
        // An interstitial one therefore reports false even after its full countdown.
        finish(false);
    }
}

bool AdvertOverlay::canClose() const {
    return isOpen() && (kind == Kind::REWARDED || secondsLeft() == 0);
}

int AdvertOverlay::secondsLeft() const {
    const double left = SHOW_SECONDS - watched;
    // Rounds up, so 3.8 s left shows as 4 and 0 appears only at the end. The slack absorbs
    // rounding errors in the summed time: 3.0000000001 shows 3, not 4. Time past the end gives 0,
    // not a negative number.
    return left <= TIME_SLACK ? 0 : static_cast<int>(std::ceil(left - TIME_SLACK));
}

engine::Rect AdvertOverlay::closeButtonArea() const {
    if (!closeButton) {
        return engine::Rect();
    }
    // The content size leaves out the scale, so it is applied here. A button of 200 x 80 gives an
    // area of 180 x 72 with its lower left corner at (940, 14).
    const engine::Size size = closeButton->getContentSize();
    const float w = size.width * LAYOUT.closeScale;
    const float h = size.height * LAYOUT.closeScale;
    return engine::Rect(LAYOUT.closeX - w / 2, LAYOUT.closeY - h / 2, w, h);
}

void AdvertOverlay::build() {
    node->removeAllChildren();
    // Loaded on every opening, ahead of the sprite frames looked up by name below.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(COMMON_SHEET);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    node->addChild(engine::LayerColor::create(LAYOUT.backdrop, window.width, window.height));

    if (engine::Sprite* picture = engine::Sprite::create(PICTURE)) {
        picture->setScale(LAYOUT.pictureScale);
        const engine::Size shown(picture->getContentSize().width * LAYOUT.pictureScale,
                                 picture->getContentSize().height * LAYOUT.pictureScale);
        // A plain rectangle that sticks out 6 points on each side and is added first, so the
        // picture covers its middle. A picture of 1000 x 500 shows as 660 x 330 on a frame of 672
        // x 342.
        engine::LayerColor* frame =
            engine::LayerColor::create(LAYOUT.frame, shown.width + 2 * LAYOUT.frameBorder,
                                       shown.height + 2 * LAYOUT.frameBorder);
        // The layer is placed by its lower left corner, hence the half sizes taken off the centre.
        frame->setPosition(LAYOUT.pictureX - frame->getContentSize().width / 2,
                           LAYOUT.pictureY - frame->getContentSize().height / 2);
        node->addChild(frame);
        place(node, picture, LAYOUT.pictureX, LAYOUT.pictureY);
    }

    ZkTextManager* texts = ZkTextManager::getInstance();
    place(node, label(texts->getStringByName(TEXT_TITLE), LAYOUT.titleSize, ZkColors::WHITE),
          LAYOUT.titleX, LAYOUT.titleY, engine::Vec2(0.0f, 0.5f));
    countdown = label(std::to_string(static_cast<int>(std::ceil(SHOW_SECONDS))),
                      LAYOUT.countdownSize, ZkColors::GREEN);
    place(node, countdown, LAYOUT.countdownX, LAYOUT.countdownY);
    if (kind == Kind::REWARDED) {
        place(node, label(texts->getStringByName(TEXT_TIPS), LAYOUT.tipsSize, ZkColors::CYAN),
              LAYOUT.tipsX, LAYOUT.tipsY);
    }

    closeButton =
        engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName(BUTTON_NORMAL),
                                       engine::Sprite::createWithSpriteFrameName(BUTTON_PRESSED));
    if (closeButton) {
        closeButton->setScale(LAYOUT.closeScale);
        const engine::Size size = closeButton->getContentSize();
        // The caption is the button's child and shares its scale, so its place is worked out from
        // the unscaled size.
        place(closeButton,
              label(texts->getStringByName(TEXT_CLOSE), LAYOUT.captionSize, ZkColors::GREEN),
              size.width / 2, size.height / 2);
        place(node, closeButton, LAYOUT.closeX, LAYOUT.closeY);
    }
}

void AdvertOverlay::keepOnTop() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The running scene can change while the advertisement shows, so the node moves to the new
    // one. With no scene running it stays detached until a later frame finds one.
    if (node->getParent() != scene) {
        node->removeFromParent();
        if (scene) {
            scene->addChild(node, OVERLAY_Z_ORDER);
        }
    }
}

void AdvertOverlay::refresh() {
    const int left = secondsLeft();
    if (countdown) {
        // At 0 the number disappears, and on an interstitial the close button appears in the same
        // refresh.
        countdown->setString(left > 0 ? std::to_string(left) : "");
    }
    if (closeButton) {
        closeButton->setVisible(canClose());
    }
}

void AdvertOverlay::finish(bool watchedToEnd) {
    engine::Director* director = engine::Director::getInstance();
    director->getEventDispatcher()->removeEventListener(touches);
    director->getEventDispatcher()->removeEventListener(keys);
    node->removeFromParent();
    node->removeAllChildren();
    // Both belonged to the children just removed, so the pointers must not outlive them.
    countdown = nullptr;
    closeButton = nullptr;
    if (!gameWasPaused) {
        director->resume();
    }
    if (musicHeld) {
        engine::Audio::getInstance()->resumeBackgroundMusic();
    }
    // Moved out and cleared before the call, so isOpen() is already false when the callback runs
    // and it can open the next advertisement without its new callback being wiped afterwards.
    Closed done = std::move(closed);
    closed = nullptr;
    done(watchedToEnd);
}

} // namespace host
