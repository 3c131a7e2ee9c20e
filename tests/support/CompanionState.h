// What a companion test leaves behind: the Java side's method table, the callbacks queued for
// the main thread, the game's and the advertisements' state, the texts and the language.
// Tests of the companion clear it before and after each case.
#pragma once

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/MainThreadQueue.h"
#include "game/data/GameData.h"
#include "game/platform/AdData.h"
#include "game/ui/ZkTextManager.h"

namespace testsupport {

inline void resetCompanionState() {
    engine::JavaBridge::unregisterAllStaticMethods();
    engine::MainThreadQueue::getInstance()->clear();
    AdData::releaseInstance();
    GameData::releaseInstance();
    ZkTextManager::releaseInstance();
    engine::DeviceLanguage::clearOverride();
}

} // namespace testsupport
