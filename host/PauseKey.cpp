/*
 * Finds a button in the running level scene and taps its centre. press asks first for the continue
 * button of a ready pause panel, then for the bottom bar's pause button, and sends the one it
 * finds to the injector as a touch.
 */
#include "host/PauseKey.h"

#include "engine/core/Director.h"
#include "engine/core/InputInjector.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "game/gameplay/GameScene.h"
#include "game/hud/GameBottomLayer.h"
#include "game/hud/PauseLayer.h"

namespace host {

namespace {

// The bottom bar's pause button: the picture button of its menu (the props are no menu items).
const engine::MenuItemSprite* shownPauseButton() {
    GameScene* scene = GameScene::getExistingInstance();
    // The scene object can exist while another scene is running, so both are checked.
    if (scene == nullptr || engine::Director::getInstance()->getRunningScene() != scene ||
        scene->getBottomLayer() == nullptr || !scene->getBottomLayer()->isVisible()) {
        return nullptr;
    }
    for (const engine::Node* child : scene->getBottomLayer()->getChildren()) {
        if (dynamic_cast<const engine::Menu*>(child) == nullptr || !child->isVisible()) {
            continue;
        }
        // The first visible picture button in a visible menu wins, so the order of the children
        // matters if there are several.
        for (const engine::Node* item : child->getChildren()) {
            const auto* button = dynamic_cast<const engine::MenuItemSprite*>(item);
            if (button != nullptr && button->isVisible()) {
                return button;
            }
        }
    }
    return nullptr;
}

// The open pause panel's continue button, while the panel takes a choice.
const engine::MenuItemSprite* openPanelsContinueButton() {
    GameScene* scene = GameScene::getExistingInstance();
    if (scene == nullptr || engine::Director::getInstance()->getRunningScene() != scene) {
        return nullptr;
    }
    for (engine::Node* child : scene->getChildren()) {
        const auto* panel = dynamic_cast<const PauseLayer*>(child);
        // A panel that is not ready is passed over, and press then goes on to look for the pause
        // button.
        if (panel != nullptr && panel->getIsReady()) {
            return panel->getContinueButton();
        }
    }
    return nullptr;
}

} // namespace

bool PauseKey::press(engine::InputInjector& input) {
    // The panel comes first, because a pause button still visible beneath it would otherwise take
    // the tap.
    const engine::MenuItemSprite* button = openPanelsContinueButton();
    if (button == nullptr) {
        button = shownPauseButton();
    }
    if (button == nullptr) {
        return false;
    }
    // The middle is worked out in the button's own space, so a size of 80 by 60 gives (40, 30),
    // and then converted to world coordinates.
    const engine::Size size = button->getContentSize();
    const engine::Vec2 middle =
        button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    // Both halves of the tap are sent in one call, so no touch is left held down.
    input.touchBegan(TOUCH_ID, middle);
    input.touchEnded(TOUCH_ID, middle);
    return true;
}

} // namespace host
