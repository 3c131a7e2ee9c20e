/*
 * Builds a menu item from two sprite-frame pictures and hangs an outlined caption on it as a
 * tagged child, shrunk to 80% of the button's width at most. The tag is also how the caption is
 * found again, so a caller can restyle or reword it without keeping a pointer.
 */
#include "game/store/PanelButton.h"

#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/ui/ZkColors.h"
#include "game/ui/ZkLabelUtils.h"

namespace {

constexpr float CAPTION_FONT_SIZE = 36.0f;
constexpr int CAPTION_OUTLINE_WIDTH = 2;
constexpr int CAPTION_TAG = 0xFF301;
constexpr int CAPTION_Z_ORDER = 1;
// The share of the button's width inside its rim.
constexpr float CAPTION_ROOM = 0.8f;

} // namespace

engine::MenuItemSprite* PanelButton::create(const std::string& text,
                                            const engine::MenuCallback& callback) {
    engine::MenuItemSprite* button = engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrameName(NORMAL_FRAME),
        engine::Sprite::createWithSpriteFrameName(PRESSED_FRAME), callback);
    engine::Label* caption = ZkLabelUtils::createLabelWithSizeColorAndOutline(
        text, CAPTION_FONT_SIZE, ZkColors::GREEN, CAPTION_OUTLINE_WIDTH, ZkColors::BROWN);
    if (button == nullptr || caption == nullptr) {
        return nullptr;
    }
    const engine::Size size = button->getContentSize();
    caption->setPosition(size.width / 2, size.height / 2);
    ZkLabelUtils::shrinkToWidth(caption, CAPTION_ROOM * size.width);
    button->addChild(caption, CAPTION_Z_ORDER, CAPTION_TAG);
    return button;
}

// Yields nullptr for a null button, for one without a child under CAPTION_TAG and for a tagged
// child that is not a Label.
engine::Label* PanelButton::captionOf(engine::MenuItemSprite* button) {
    return button != nullptr ? dynamic_cast<engine::Label*>(button->getChildByTag(CAPTION_TAG))
                             : nullptr;
}
