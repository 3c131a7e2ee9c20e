/*
 * Holds two readiness flags and passes changes on to the registered listeners. The event carries
 * only a code, so a listener reads the flag it needs back through the getters.
 */
#include "game/platform/AdData.h"

AdData* AdData::instance = nullptr;

AdData* AdData::getInstance() {
    if (instance == nullptr) {
        instance = new AdData();
    }
    return instance;
}

void AdData::releaseInstance() {
    if (instance != nullptr) {
        instance->release();
        instance = nullptr;
    }
}

void AdData::addAListener(MvDataChangeListener* listener) {
    adListeners.add(listener,
                    [](MvDataChangeListener* added) { added->dataChangedHandle(AD_DATA_CHANGED); });
}

bool AdData::isRegistered(MvDataChangeListener* listener) const {
    return adListeners.contains(listener);
}

void AdData::removeAListener(MvDataChangeListener* listener) {
    adListeners.remove(listener);
}

void AdData::dataChanged() {
    adListeners.notify(
        [](MvDataChangeListener* listener) { listener->dataChangedHandle(AD_DATA_CHANGED); });
}

void AdData::setInterstitialAdReady(bool ready) {
    if (interstitialAdReady == ready) {
        return;
    }
    // Stored before the listeners are told, because they read the value back while handling the
    // event.
    interstitialAdReady = ready;
    dataChanged();
}

void AdData::setRewardAdReady(bool ready) {
    if (rewardAdReady == ready) {
        return;
    }
    // The same order matters here: FreeGoldLayer asks getIsRewardAdReady from inside its handler.
    rewardAdReady = ready;
    dataChanged();
}
