/*
 * Builds the main menu's bottom row and carries out its clicks. init takes its measures from one
 * reference picture, places the music toggle first, then walks a table that gives each further
 * button its pictures, caption, visibility check and callback. The items hang on one menu, which
 * starts below its place and is moved up as a whole. The callbacks play the bar's sound and pass
 * the request on to the game data, the help dialog or the platform handler.
 */
#include "game/app/MenuBottomLayer.h"

#include <array>
#include <string>

#include "engine/action/EaseElasticOut.h"
#include "engine/action/MoveTo.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/HelpLayer.h"
#include "game/app/ZkExitableLayer.h"
#include "game/data/GameData.h"
#include "game/navigation/SceneNavigation.h"
#include "game/platform/PlatformHandler.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

namespace {

constexpr const char* BAR_SOUND = "sounds/button2.wav";

constexpr float CAPTION_FONT_SIZE = 26.0f;
constexpr engine::Color4B CAPTION_COLOR{246, 190, 74, 255};
constexpr int CAPTION_OUTLINE_WIDTH = 2;
constexpr engine::Color4B CAPTION_OUTLINE_COLOR{48, 7, 4, 255};

// Sizes are shares of the help button's picture: the spacing between buttons, and where the
// music toggle, the first of the row, sits.
constexpr float SPACING_SHARE = 1.2f;
constexpr float FIRST_X_SHARE = 0.8f;
constexpr float FIRST_Y_SHARE = 0.65f;
// The bar starts this many spacings below its place and rises into it.
constexpr float HIDDEN_SPACINGS = 2.0f;
constexpr float RISE_SECONDS = 2.0f;
constexpr float RISE_PERIOD = 0.3f;

constexpr const char* MUSIC_ON_FRAME = "btn_music_on.png";
constexpr const char* MUSIC_OFF_FRAME = "btn_music_off.png";
// The indexes follow the order in which init hands the two pictures to the toggle; changing one
// without the other would invert the setting.
constexpr unsigned int MUSIC_ON_INDEX = 0;
constexpr unsigned int MUSIC_OFF_INDEX = 1;

// The buttons after the music toggle, in their order along the bar.
struct BarButton {
    // The stem of two frame names: "btn_help" becomes "btn_help_nor.png" and "btn_help_dow.png".
    const char* baseName;
    // A name to look up in ZkTextManager, not the text itself.
    const char* captionName;
    // Asked once, while init builds the bar; a later change of the answer does not alter a bar
    // that already stands.
    bool (*shown)();
    // The callbacks are virtual, so calling through this pointer reaches a subclass's override.
    void (MenuBottomLayer::*callback)(engine::Ref*);
};
// Gives the help button a check like the others have, so the loop can call shown without testing
// for null.
bool always() {
    return true;
}
const std::array<BarButton, 4> BAR_BUTTONS = {{
    {"btn_help", "str_help", &always, &MenuBottomLayer::helpCallback},
    {"btn_rate", "str_rate", &PlatformHandler::isShowCommentBtn, &MenuBottomLayer::commentCallback},
    {"btn_more", "str_more_games", &PlatformHandler::isShowMoreGameBtn,
     &MenuBottomLayer::moreGameCallback},
    {"btn_team_info", "str_about", &PlatformHandler::isShowAboutBtn, &MenuBottomLayer::onAbout},
}};

} // namespace

bool MenuBottomLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    // A missing frame falls back on a default Size, so init goes on without reading through a null
    // pointer.
    engine::SpriteFrame* reference =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(REFERENCE_FRAME);
    const engine::Size buttonSize = reference ? reference->getOriginalSize() : engine::Size();
    // The cast drops the fraction, so buttons stand a whole number of units apart: a picture 84
    // wide gives 1.2 * 84 = 100.8, hence 100.
    const float spacing = static_cast<float>(static_cast<int>(SPACING_SHARE * buttonSize.width));
    const engine::Vec2 first(FIRST_X_SHARE * buttonSize.width, FIRST_Y_SHARE * buttonSize.height);

    barMenu = engine::Menu::create();
    if (barMenu == nullptr) {
        return false;
    }
    barMenu->setPosition(0.0f, -HIDDEN_SPACINGS * spacing);
    addChild(barMenu);

    // The last nullptr ends the list of items. Neither picture has a pressed version, hence the
    // null in each call.
    musicToggle = engine::MenuItemToggle::createWithCallback(
        [this](engine::Ref* sender) { musicCallback(sender); },
        createCaptionedItem(MUSIC_ON_FRAME, nullptr, "str_sound_on"),
        createCaptionedItem(MUSIC_OFF_FRAME, nullptr, "str_sound_off"), nullptr);
    if (musicToggle == nullptr) {
        return false;
    }
    musicToggle->setPosition(first);
    // Matches the picture to the stored setting before the bar is seen.
    musicToggle->setSelectedIndex(GameData::getInstance()->musicOn ? MUSIC_ON_INDEX
                                                                   : MUSIC_OFF_INDEX);
    barMenu->addChild(musicToggle);

    int shownCount = 0;
    for (const BarButton& entry : BAR_BUTTONS) {
        if (!entry.shown()) {
            continue;
        }
        const std::string base = entry.baseName;
        engine::MenuItem* button = createCaptionedItem(
            (base + "_nor.png").c_str(), (base + "_dow.png").c_str(), entry.captionName);
        if (button == nullptr) {
            continue;
        }
        // Counted only once the button exists, so neither a hidden button nor one that could not
        // be made leaves a gap. With a spacing of 100 and the rate button hidden, help stands 100
        // and more-games 200 to the right of the toggle.
        ++shownCount;
        // A copy of the member pointer, for the lambda to keep after the loop has moved on.
        const auto callback = entry.callback;
        button->setCallback([this, callback](engine::Ref* sender) { (this->*callback)(sender); });
        button->setPosition(first.x + static_cast<float>(shownCount) * spacing, first.y);
        barMenu->addChild(button);
    }

    // The move has an absolute target, so the bar ends at the origin whatever offset it started
    // from, and the items then stand at the positions given above.
    barMenu->runAction(engine::EaseElasticOut::create(
        engine::MoveTo::create(RISE_SECONDS, engine::Vec2::ZERO), RISE_PERIOD));
    return true;
}

// Returns null when the item cannot be made, which callers must allow for; a missing caption only
// leaves the picture bare.
engine::MenuItem* MenuBottomLayer::createCaptionedItem(const char* normalFrame,
                                                       const char* pressedFrame,
                                                       const char* captionName) {
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrameName(normalFrame),
        pressedFrame ? engine::Sprite::createWithSpriteFrameName(pressedFrame) : nullptr);
    if (item == nullptr) {
        return nullptr;
    }
    if (engine::Label* caption = ZkLabelUtils::createLabelWithSizeColorAndOutline(
            ZkTextManager::getInstance()->getStringByName(captionName), CAPTION_FONT_SIZE,
            CAPTION_COLOR, CAPTION_OUTLINE_WIDTH, CAPTION_OUTLINE_COLOR)) {
        // Centred across the picture at height zero, its lower edge; as a child of the item, the
        // caption moves with it.
        caption->setPosition(item->getContentSize().width / 2, 0.0f);
        item->addChild(caption);
    }
    return item;
}

void MenuBottomLayer::helpCallback(engine::Ref*) {
    // The menu is about to give way to another screen; a dialog on it would go unseen, or
    // wait there for the player's return from the store.
    if (SceneNavigation::isChangePending()) {
        return;
    }
    GameData::getInstance()->playSoundEffect(BAR_SOUND);
    ZkExitableLayer::openOnRunningScene(HelpLayer::create());
}

// The setting is taken from the toggle's index, not by flipping musicOn, so it agrees with the
// picture shown. The sound is requested before setMusic, and dataChanged comes last, when the new
// value is in place.
void MenuBottomLayer::musicCallback(engine::Ref*) {
    GameData* data = GameData::getInstance();
    data->playSoundEffect(BAR_SOUND);
    data->setMusic(musicToggle->getSelectedIndex() == MUSIC_ON_INDEX, false);
    data->dataChanged();
}

void MenuBottomLayer::commentCallback(engine::Ref*) {
    GameData::getInstance()->playSoundEffect(BAR_SOUND);
    PlatformHandler::rateApp();
}

void MenuBottomLayer::moreGameCallback(engine::Ref*) {
    GameData::getInstance()->playSoundEffect(BAR_SOUND);
    PlatformHandler::showMoreGames();
}

void MenuBottomLayer::onAbout(engine::Ref*) {
    GameData::getInstance()->playSoundEffect(BAR_SOUND);
    PlatformHandler::showAbout();
}
