/*
 * Builds one static screen and swaps it for the menu after a timed wait. init() stacks the
 * background, the badge with its text lines, then the advice and registration texts, with
 * positions and font sizes taken from the window size at that moment. Entering the stage starts a
 * delay whose callback replaces the scene. A picture or label that cannot be created is left out
 * while the rest still shows; only a failing base init makes init() fail.
 */
#include "game/app/SplashScene.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/app/MenuScene.h"
#include "game/navigation/SceneNavigation.h"
#include "game/platform/PlatformHandler.h"
#include "game/ui/ZkLabelUtils.h"

#include <string>

namespace {

constexpr const char* BADGE_PICTURE = "res/game_age.png";
constexpr const char* DEFAULT_AGE_TEXT = "8+";
constexpr const char* DEFAULT_REGISTRATION_TEXT = "© 2026 Ravelstone. All rights reserved.";
constexpr const char* RATING_BODY_TEXT = "CADPA";
constexpr const char* RATING_NOTICE_TEXT = "适龄提示";
constexpr const char* ADVICE_TITLE = "健康游戏忠告";
constexpr const char* ADVICE_TEXT = "抵制不良游戏，拒绝盗版游戏。\n"
                                    "注意自我保护，谨防受骗上当。\n"
                                    "适度游戏益脑，沉迷游戏伤身。\n"
                                    "合理安排时间，享受健康生活。";

constexpr engine::Color4B BACKGROUND_COLOR{255, 255, 255, 255};
constexpr engine::Color4B TEXT_COLOR{83, 51, 38, 255};
constexpr engine::Color4B BADGE_LIGHT_COLOR{255, 255, 255, 255};
constexpr engine::Color4B BADGE_DARK_COLOR{0, 0, 0, 255};

// Where things sit, as fractions of the window (or of the badge, for its labels), and their
// font sizes as fractions of the window's or the badge's width.
constexpr float BADGE_X = 0.85f;
constexpr float BADGE_Y = 0.85f;
constexpr float BADGE_CENTRE_X = 0.5f;
struct BadgeLine {
    float fontSize;
    float y;
    // True draws the line in white, false in black.
    bool light;
};
constexpr BadgeLine AGE_LINE{0.5f, 0.6f, true};
constexpr BadgeLine RATING_BODY_LINE{0.18f, 0.32f, true};
constexpr BadgeLine RATING_NOTICE_LINE{0.2f, 0.14f, false};
constexpr float CENTRE_X = 0.5f;
constexpr float TITLE_FONT_SIZE = 0.05f;
constexpr float TITLE_Y = 0.82f;
constexpr float ADVICE_FONT_SIZE = 0.03f;
constexpr float ADVICE_Y = 0.5f;
constexpr float REGISTRATION_FONT_SIZE = 0.025f;
constexpr float REGISTRATION_Y = 0.15f;

// Keeps a label from being blank when the platform supplies no text. The fallback must not be
// null, since it is turned into a string.
std::string orDefault(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

// The position is in the parent's coordinates, so x and y must be derived from that same parent's
// size. A failed label is skipped silently.
void addLabel(engine::Node* parent, const std::string& text, float fontSize,
              const engine::Color4B& color, float x, float y) {
    if (engine::Label* label =
            ZkLabelUtils::createLabelWithFontSizeAndColor(text, fontSize, color)) {
        label->setPosition(x, y);
        parent->addChild(label);
    }
}

// Scales a line to the picture's own size, so the texts keep their place if the picture changes.
// On a 200 by 200 badge, AGE_LINE gives font size 100 at (100, 120).
void addBadgeLine(engine::Sprite* badge, const std::string& text, const BadgeLine& line) {
    const engine::Size size = badge->getContentSize();
    addLabel(badge, text, line.fontSize * size.width,
             line.light ? BADGE_LIGHT_COLOR : BADGE_DARK_COLOR, BADGE_CENTRE_X * size.width,
             line.y * size.height);
}

} // namespace

SceneResources::List SplashScene::resourceList() {
    using Resource = SceneResources::Resource;
    // Nothing is preloaded; the one entry is for removal. Its path must stay equal to
    // BADGE_PICTURE, or the texture the badge uses would remain cached.
    return {{}, {{Resource::IMAGE, "res/game_age.png"}}};
}

SplashScene::SplashScene() : resources(resourceList()) {}

bool SplashScene::init() {
    if (!Scene::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (engine::LayerColor* background = engine::LayerColor::create(BACKGROUND_COLOR)) {
        addChild(background);
    }
    if (engine::Sprite* badge = engine::Sprite::create(BADGE_PICTURE)) {
        // In a 1280 by 720 window the badge goes to (1088, 612).
        badge->setPosition(BADGE_X * window.width, BADGE_Y * window.height);
        addChild(badge);
        addBadgeLine(badge, orDefault(PlatformHandler::getGameAgeStr(), DEFAULT_AGE_TEXT),
                     AGE_LINE);
        addBadgeLine(badge, RATING_BODY_TEXT, RATING_BODY_LINE);
        addBadgeLine(badge, RATING_NOTICE_TEXT, RATING_NOTICE_LINE);
    }
    addLabel(this, ADVICE_TITLE, TITLE_FONT_SIZE * window.width, TEXT_COLOR,
             CENTRE_X * window.width, TITLE_Y * window.height);
    addLabel(this, ADVICE_TEXT, ADVICE_FONT_SIZE * window.width, TEXT_COLOR,
             CENTRE_X * window.width, ADVICE_Y * window.height);
    addLabel(this, orDefault(PlatformHandler::getCopyrightStr(), DEFAULT_REGISTRATION_TEXT),
             REGISTRATION_FONT_SIZE * window.width, TEXT_COLOR, CENTRE_X * window.width,
             REGISTRATION_Y * window.height);
    return true;
}

void SplashScene::onEnter() {
    Scene::onEnter();
    // The wait counts from entering the stage, not from creation, so time spent before the scene
    // shows does not shorten the notice. The closing nullptr ends the argument list.
    runAction(engine::Sequence::create(engine::DelayTime::create(SHOW_SECONDS),
                                       engine::CallFunc::create([this] { showEndCallback(); }),
                                       nullptr));
}

void SplashScene::showEndCallback() {
    SceneNavigation::replaceWith<MenuScene>();
}
