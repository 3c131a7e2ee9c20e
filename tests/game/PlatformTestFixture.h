// PlatformTestFixture: the UI test fixture with an empty Java bridge table and a fresh game
// state and advertisement state around each test. recordToasts() stands in for the Java
// side's toast method and keeps every text it is given.
#pragma once

#include <string>
#include <vector>

#include "UiTestFixture.h"

#include "engine/platform/JavaBridge.h"
#include "engine/platform/MainThreadQueue.h"
#include "game/data/GameData.h"
#include "game/platform/AdData.h"
#include "game/platform/PlatformHandler.h"

namespace platformtest {

class PlatformTestFixture : public uitest::UiTestFixture {
protected:
    void SetUp() override {
        resetPlatform();
        UiTestFixture::SetUp();
    }

    void TearDown() override {
        resetPlatform();
        UiTestFixture::TearDown();
    }

    void recordToasts() {
        engine::JavaBridge::registerStaticMethod(PlatformHandler::JAVA_CLASS, "showToast",
                                                 "(Ljava/lang/String;)V",
                                                 [this](const engine::ValueVector& args) {
                                                     toasts.push_back(args.at(0).asString());
                                                     return engine::Value();
                                                 });
    }

    static void resetPlatform() {
        engine::JavaBridge::unregisterAllStaticMethods();
        engine::MainThreadQueue::getInstance()->clear();
        AdData::releaseInstance();
        GameData::releaseInstance();
    }

    std::vector<std::string> toasts;
};

} // namespace platformtest
