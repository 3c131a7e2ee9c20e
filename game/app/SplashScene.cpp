#include "game/app/SplashScene.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "game/app/MenuScene.h"

SceneResources::List SplashScene::resourceList() {
    using Resource = SceneResources::Resource;
    return {{}, {{Resource::IMAGE, "res/game_age.png"}}};
}

SplashScene::SplashScene() : resources(resourceList()) {}

bool SplashScene::init() {
    return Scene::init();
}

void SplashScene::onEnter() {
    Scene::onEnter();
    runAction(engine::Sequence::create(engine::DelayTime::create(SHOW_SECONDS),
                                       engine::CallFunc::create([this] { showEndCallback(); }),
                                       nullptr));
}

void SplashScene::showEndCallback() {
    if (MenuScene* menu = MenuScene::create()) {
        engine::Director::getInstance()->replaceScene(menu);
    }
}
