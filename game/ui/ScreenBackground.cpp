/*
 * Places a picture, unscaled, at half the window's width and height: a 960 by 640 window gives the
 * position (480, 320).
 */
#include "game/ui/ScreenBackground.h"

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

void ScreenBackground::addTo(engine::Node* screen, const char* picture) {
    engine::Sprite* background = engine::Sprite::create(picture);
    if (background == nullptr) {
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    background->setPosition(window.width / 2, window.height / 2);
    screen->addChild(background);
}
