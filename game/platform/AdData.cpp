#include "game/platform/AdData.h"

#include "engine/base/Log.h"

#include <algorithm>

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

AdData::~AdData() {
    for (const ListenerEntry& entry : adListeners) {
        entry.ref->release();
    }
}

void AdData::addAListener(MvDataChangeListener* listener) {
    if (listener == nullptr) {
        return;
    }
    auto* ref = dynamic_cast<engine::Ref*>(listener);
    if (ref == nullptr) {
        engine::log("AdData: a listener that is not reference counted was not registered");
        return;
    }
    listener->dataChangedHandle(AD_DATA_CHANGED);
    ref->retain();
    adListeners.push_back({listener, ref});
}

bool AdData::isRegistered(MvDataChangeListener* listener) const {
    return std::any_of(
        adListeners.begin(), adListeners.end(),
        [listener](const ListenerEntry& entry) { return entry.listener == listener; });
}

void AdData::removeAListener(MvDataChangeListener* listener) {
    const auto found =
        std::find_if(adListeners.begin(), adListeners.end(),
                     [listener](const ListenerEntry& entry) { return entry.listener == listener; });
    if (found == adListeners.end()) {
        return;
    }
    engine::Ref* ref = found->ref;
    adListeners.erase(found);
    ref->release();
}

void AdData::dataChanged() {
    // Walks a retained copy, so a handler may register or unregister listeners (or itself)
    // without invalidating the walk or freeing an object that is still to be called. One
    // unregistered during the walk is not called any more.
    const std::vector<ListenerEntry> snapshot = adListeners;
    for (const ListenerEntry& entry : snapshot) {
        entry.ref->retain();
    }
    for (const ListenerEntry& entry : snapshot) {
        if (isRegistered(entry.listener)) {
            entry.listener->dataChangedHandle(AD_DATA_CHANGED);
        }
    }
    for (const ListenerEntry& entry : snapshot) {
        entry.ref->release();
    }
}

void AdData::setInterstitialAdReady(bool ready) {
    if (interstitialAdReady == ready) {
        return;
    }
    interstitialAdReady = ready;
    dataChanged();
}

void AdData::setRewardAdReady(bool ready) {
    if (rewardAdReady == ready) {
        return;
    }
    rewardAdReady = ready;
    dataChanged();
}
