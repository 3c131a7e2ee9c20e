/*
 * Makes text labels and fits them to the room they have. The outlined factory builds on the plain
 * one, which asks the text manager on each call whether to use the font file or the system font.
 * Both hand back null when the engine makes no label, and the two fitting helpers ignore null, so
 * a result can be passed on unchecked.
 */
#include "game/ui/ZkLabelUtils.h"

#include "engine/scene/Label.h"
#include "game/ui/ZkTextManager.h"

namespace {

// The system font's default family.
constexpr const char* SYSTEM_FONT = "";
constexpr int MIN_OUTLINE_WIDTH = 1;

} // namespace

engine::Label* ZkLabelUtils::createLabelWithFontSizeAndColor(const std::string& text,
                                                             float fontSize,
                                                             const engine::Color4B& textColor) {
    engine::Label* label =
        ZkTextManager::getInstance()->isUseFontFile()
            ? engine::Label::createWithTTF(text, FONT_FILE, fontSize, engine::Size::ZERO,
                                           engine::TextHAlignment::LEFT,
                                           engine::TextVAlignment::TOP)
            : engine::Label::createWithSystemFont(text, SYSTEM_FONT, fontSize, engine::Size::ZERO,
                                                  engine::TextHAlignment::LEFT,
                                                  engine::TextVAlignment::TOP);
    if (label) {
        label->setTextColor(textColor);
    }
    return label;
}

engine::Label*
ZkLabelUtils::createLabelWithSizeColorAndOutline(const std::string& text, float fontSize,
                                                 const engine::Color4B& textColor, int outlineWidth,
                                                 const engine::Color4B& outlineColor) {
    engine::Label* label = createLabelWithFontSizeAndColor(text, fontSize, textColor);
    // A width of 0 or less leaves the label plain.
    if (label && outlineWidth >= MIN_OUTLINE_WIDTH) {
        label->enableOutline(outlineColor, outlineWidth);
    }
    return label;
}

void ZkLabelUtils::shrinkToWidth(engine::Node* caption, float room) {
    if (caption == nullptr || room <= 0.0f) {
        return;
    }
    const float width = caption->getContentSize().width;
    // Only ever shrinks: a caption 300 wide with room for 240 gets scale 0.8, while one 200 wide
    // is left as it is. The new scale replaces one set earlier instead of multiplying it.
    if (width > room) {
        caption->setScale(room / width);
    }
}

void ZkLabelUtils::fitInBox(engine::Label* label, const engine::Size& box) {
    if (label == nullptr) {
        return;
    }
    // Replaces the left and top alignment the factories give.
    label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setShrinkToFit(true);
    label->setDimensions(box.width, box.height);
}
