/*
 * Builds the test scene once in init() and leaves the movement to repeating actions, so there is
 * no update code of its own. makeDisc() paints one white picture that the sprites and the stars
 * tint with their own colours. A touch and the button both lead to burstAt(), which adds a
 * particle system that removes itself when done.
 */
#include "EngineTestScene.h"

#include <SDL.h>
#include <cmath>
#include <string>

#include "engine/action/ProgressFromTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/backend/Texture2D.h"
#include "engine/backend/sdl/ImageIO.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int DISC_SIZE = 128;
constexpr float SPIN_SECONDS = 4.0f;
constexpr float SWEEP_SECONDS = 3.0f;
constexpr int BURST_PARTICLES = 300;

// A soft white disc, drawn here so the scene needs no resource files.
Texture2D* makeDisc() {
    SDL_Surface* surface = ImageIO::create(DISC_SIZE, DISC_SIZE);
    if (surface == nullptr) {
        return nullptr;
    }
    const float radius = DISC_SIZE / 2.0f;
    for (int y = 0; y < DISC_SIZE; ++y) {
        // `pitch` is the length of a row in bytes and may exceed the width times 4, so the row is
        // found by bytes before the cast to 32-bit pixels.
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < DISC_SIZE; ++x) {
            // The added 0.5 measures from the pixel's centre, which keeps the disc symmetric:
            // columns 63 and 64 lie 0.5 either side of the middle. `d` is 0 there and 1 at the
            // rim.
            const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
            // Opacity falls off with the square of the distance: at half the radius it is 0.75,
            // stored as 191. Beyond the rim the formula would go negative, which does not fit a
            // Uint8, hence the 0.
            const float alpha = d >= 1.0f ? 0.0f : 1.0f - d * d;
            row[x] = SDL_MapRGBA(surface->format, 255, 255, 255, static_cast<Uint8>(255 * alpha));
        }
    }
    return Texture2D::createWithSurface(engine::toNative(surface));
}

} // namespace

bool EngineTestScene::init() {
    if (!Scene::init()) {
        return false;
    }
    const Size win = Director::getInstance()->getWinSize();
    addChild(LayerColor::create(Color4B(24, 30, 60, 255)));
    addChild(LayerColor::create(Color4B(90, 60, 20, 255), win.width, win.height / 4));

    Label* title = Label::createWithSystemFont("Ravelstone engine test", "", 48);
    title->setTextColor(Color4B(255, 220, 90, 255));
    title->enableOutline(Color4B(90, 40, 10, 255), 3);
    title->setPosition(win.width / 2, win.height * 0.85f);
    addChild(title);

    // The Escape key arrives below as KEY_BACK; F11 is handled by the desktop window, not by this
    // scene.
    Label* hint =
        Label::createWithSystemFont("Touch anywhere for stars.\nF11: full screen, Escape: quit.",
                                    "", 24, Size(600, 0), TextHAlignment::CENTER);
    hint->setPosition(win.width / 2, win.height * 0.12f);
    addChild(hint);

    Texture2D* disc = makeDisc();
    // Only half of the disc is shown, because a whole one would look the same at every angle and
    // hide the spinning.
    Sprite* spinner = Sprite::createWithTexture(disc, Rect(0, 0, DISC_SIZE, DISC_SIZE / 2));
    spinner->setColor(Color3B(120, 200, 255));
    spinner->setPosition(win.width * 0.3f, win.height * 0.5f);
    // Each round is one full turn, so the repeat joins up without a jump, at 90 degrees a second.
    spinner->runAction(RepeatForever::create(RotateBy::create(SPIN_SECONDS, 360)));
    addChild(spinner);

    Sprite* sweepPicture = Sprite::createWithTexture(disc);
    sweepPicture->setColor(Color3B(120, 255, 140));
    ProgressTimer* sweep = ProgressTimer::create(sweepPicture);
    sweep->setPosition(win.width * 0.7f, win.height * 0.5f);
    sweep->runAction(RepeatForever::create(ProgressFromTo::create(SWEEP_SECONDS, 0, 100)));
    addChild(sweep);

    Label* caption = Label::createWithSystemFont("Stars!", "", 36);
    caption->enableOutline(Color4B::BLACK, 2);
    // `win` is captured by value because it is a local of init() and is gone when the button is
    // pressed.
    auto* button = MenuItemLabel::create(
        caption, [this, win](Ref*) { burstAt(Vec2(win.width / 2, win.height * 0.5f)); });
    button->setPosition(win.width / 2, win.height * 0.5f);
    Menu* menu = Menu::create(button, nullptr);
    // With the menu at the origin, the button's position counts from the scene's own corner.
    menu->setPosition(Vec2::ZERO);
    addChild(menu);

    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](Touch* touch, Event*) {
        burstAt(touch->getLocation());
        // Claims the touch. No move or end handler is set, so the burst belongs to the press
        // alone.
        return true;
    };
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [](KeyCode key, Event*) {
        if (key == KeyCode::KEY_BACK) {
            Director::getInstance()->end();
        }
    };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void EngineTestScene::burstAt(const Vec2& point) {
    ParticleSystemQuad* stars = ParticleSystemQuad::createWithTotalParticles(BURST_PARTICLES);
    stars->setTexture(makeDisc());
    stars->setDuration(0.1f);
    // 300 particles in 0.1 s is a rate of 3000 a second, so the whole capacity is spent within the
    // duration set above.
    stars->setEmissionRate(BURST_PARTICLES / 0.1f);
    stars->setLife(0.8f);
    // Lives vary from 0.4 to 1.2 s, so the stars do not all vanish together.
    stars->setLifeVar(0.4f);
    stars->setSpeed(160);
    stars->setSpeedVar(60);
    stars->setAngle(90);
    // A spread this wide covers every direction, whatever the base angle.
    stars->setAngleVar(360);
    stars->setStartSize(24);
    stars->setStartSizeVar(12);
    stars->setEndSize(4);
    stars->setStartColor(Color4F(1.0f, 0.8f, 0.3f, 1.0f));
    stars->setStartColorVar(Color4F(0.0f, 0.2f, 0.2f, 0.0f));
    // The alpha of 0 makes each star fade out rather than disappear at once.
    stars->setEndColor(Color4F(1.0f, 0.3f, 0.1f, 0.0f));
    stars->setBlendAdditive(true);
    // No pointer to the system is kept, so without this finished bursts would pile up in the
    // scene.
    stars->setAutoRemoveOnFinish(true);
    // The same point gives the same seed: (100, 50) starts from 5000 each time.
    stars->setRandomSeed(static_cast<unsigned int>(point.x * point.y));
    stars->setPosition(point);
    addChild(stars, 1);
}
