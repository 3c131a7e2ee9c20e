// PlatformTestFixture: the UI test fixture with an empty Java bridge table and a fresh game
// state and advertisement state around each test, and the Java side's stand-in.
#pragma once

#include "UiTestFixture.h"

#include "engine/platform/JavaBridge.h"
#include "engine/platform/MainThreadQueue.h"
#include "game/data/GameData.h"
#include "game/platform/AdData.h"
#include "game/platform/PlatformHandler.h"
#include "support/JavaSide.h"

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

    static void resetPlatform() {
        engine::JavaBridge::unregisterAllStaticMethods();
        engine::MainThreadQueue::getInstance()->clear();
        AdData::releaseInstance();
        GameData::releaseInstance();
    }

    testsupport::JavaSide java;
};

} // namespace platformtest
