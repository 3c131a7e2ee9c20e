/*
 * Builds captioned menu items, looking the text up by name for a picture button and taking it
 * ready-made for a label button.
 */
#include "game/ui/GameLogic.h"

#include "engine/scene/Label.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/ui/ZkColors.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"

// No callback is passed to the item here, so the caller has to attach one.
engine::MenuItemSprite* GameLogic::createNormalBtn(const std::string& textName) {
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(NORMAL_FRAME);
    engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName(PRESSED_FRAME);
    engine::MenuItemSprite* button = engine::MenuItemSprite::create(normal, pressed);
    if (!button) {
        return nullptr;
    }
    engine::Label* caption = ZkLabelUtils::createLabelWithSizeColorAndOutline(
        ZkTextManager::getInstance()->getStringByName(textName), CAPTION_FONT_SIZE, ZkColors::GREEN,
        CAPTION_OUTLINE_WIDTH, ZkColors::BROWN);
    // Without a caption the bare button is still returned. The caption hangs on the item, not on
    // the normal picture, so it does not depend on which picture is shown.
    if (caption) {
        const engine::Size& size = normal->getContentSize();
        caption->setPosition(size.width * CAPTION_X, size.height * CAPTION_Y);
        button->addChild(caption);
    }
    return button;
}

engine::MenuItemLabel* GameLogic::createLabelBtn(const std::string& text, float fontSize,
                                                 const engine::Color4B& textColor, int outlineWidth,
                                                 const engine::Color4B& outlineColor) {
    engine::Label* label = ZkLabelUtils::createLabelWithSizeColorAndOutline(
        text, fontSize, textColor, outlineWidth, outlineColor);
    // Without a label there is nothing to wrap, so the caller gets nullptr and must test for it.
    return label ? engine::MenuItemLabel::create(label) : nullptr;
}
