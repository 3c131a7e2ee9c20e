/*
 * Stacks notice boxes upwards from the bottom of the window on a single node that moves between
 * scenes. Each call to show first attaches the node to the running scene, then rebuilds the boxes
 * only if the texts changed.
 */
#include "NoticeOverlay.h"

#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace desktop {

namespace {

constexpr float FONT_SIZE = 26.0f;
constexpr float PADDING = 14.0f;
constexpr float BOTTOM_MARGIN = 60.0f;
constexpr float SPACING = 10.0f;
constexpr engine::Color4B BOX_COLOR{20, 20, 20, 200};
constexpr engine::Color4B TEXT_COLOR{255, 255, 255, 255};

} // namespace

NoticeOverlay::NoticeOverlay() : node(engine::Node::create()) {
    // Keeps the node alive while it has no parent, as between scenes; the destructor's release
    // matches it.
    node->retain();
}

NoticeOverlay::~NoticeOverlay() {
    node->removeFromParent();
    node->release();
}

void NoticeOverlay::show(const std::vector<std::string>& texts) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Checked before the comparison of texts, so unchanged notices still follow a scene change.
    if (node->getParent() != scene) {
        node->removeFromParent();
        if (scene) {
            scene->addChild(node, OVERLAY_Z_ORDER);
        }
    }
    if (texts == shown) {
        return;
    }
    shown = texts;
    node->removeAllChildren();
    const float centreX = engine::Director::getInstance()->getWinSize().width / 2;
    float bottom = BOTTOM_MARGIN;
    // Goes from the last text to the first because the stack grows upwards. A label 30 high gives
    // a box of 58 at 60, and the next box starts at 128.
    for (auto text = texts.rbegin(); text != texts.rend(); ++text) {
        engine::Label* label = engine::Label::createWithSystemFont(*text, "", FONT_SIZE);
        if (!label) {
            continue;
        }
        label->setTextColor(TEXT_COLOR);
        const engine::Size size = label->getContentSize();
        engine::LayerColor* box = engine::LayerColor::create(BOX_COLOR, size.width + 2 * PADDING,
                                                             size.height + 2 * PADDING);
        box->setPosition(centreX - box->getContentSize().width / 2, bottom);
        // Side by side rather than nested: a child takes on its parent's colour.
        label->setPosition(centreX, bottom + box->getContentSize().height / 2);
        node->addChild(box);
        node->addChild(label);
        bottom += box->getContentSize().height + SPACING;
    }
}

} // namespace desktop
