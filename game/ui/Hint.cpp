#include "game/ui/Hint.h"
#include "game/navigation/SceneResources.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/ui/ZkColors.h"
#include "game/ui/ZkLabelUtils.h"

namespace {

constexpr float HALF = 0.5f;

Hint* instance = nullptr;

} // namespace

Hint* Hint::getInstance() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (instance && instance->getParent() != running) {
        // Its scene was replaced or covered: its actions no longer run there, so a message
        // set on it would never show.
        Hint* stale = instance;
        instance = nullptr;
        // Leaving the parent comes first, while the singleton's reference still keeps the box
        // alive; release() then gives that reference back.
        stale->removeFromParent();
        stale->release();
    }
    if (!instance) {
        instance = Hint::create();
        if (!instance) {
            return nullptr;
        }
        instance->retain();
        // With no scene running the box has no parent, which equals the null scene in the check
        // above, so it is kept until a scene runs and then replaced.
        if (running) {
            running->addChild(instance, HINT_Z_ORDER);
        }
    }
    return instance;
}

void Hint::releaseInstance() {
    if (instance) {
        instance->release();
        instance = nullptr;
    }
}

bool Hint::init() {
    if (!Node::init()) {
        return false;
    }
    // Its box is on the common sheet, which a level run lets go of.
    SceneResources::loadCommonSheet();
    engine::Sprite* box = engine::Sprite::createWithSpriteFrameName(BOX_FRAME);
    hintLabel = ZkLabelUtils::createLabelWithSizeColorAndOutline("", FONT_SIZE, TEXT_COLOR,
                                                                 OUTLINE_WIDTH, ZkColors::WHITE);
    if (!box || !hintLabel) {
        return false;
    }
    const engine::Size& size = box->getContentSize();
    hintLabel->setPosition(size.width * HALF, size.height * HALF);
    box->addChild(hintLabel);
    addChild(box);
    return true;
}

void Hint::setHint(const std::string& text, float seconds) {
    // Cancels the pending removal of the previous message: 2 s asked for at 0 s and again at 1.5 s
    // ends at 3.5 s, not at 2 s.
    stopAllActions();
    hintLabel->setString(text);
    runAction(engine::Sequence::create(
        engine::CallFunc::create([this] { setVisible(true); }), engine::DelayTime::create(seconds),
        engine::CallFunc::create([this] { removeSelf(); }), nullptr));
}

void Hint::removeSelf() {
    removeFromParent();
    if (instance == this) {
        instance = nullptr;
        // The singleton's reference goes to the pool: this may run inside our own action.
        autorelease();
    }
}
