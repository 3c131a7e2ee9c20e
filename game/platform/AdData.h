// AdData: the advertisement readiness the Java side reports (a rewarded and an interstitial
// advertisement can be shown), and the listeners told when it changes. One instance for the
// process, created on first use; it holds a counted reference to each registered listener.
#pragma once

#include "engine/base/Ref.h"
#include "game/data/RetainedListeners.h"
#include "game/platform/MvDataChangeListener.h"

class AdData : public engine::Ref {
public:
    static constexpr int AD_DATA_CHANGED = 3;

    static AdData* getInstance();
    static void releaseInstance();

    // Tells every listener, in registration order.
    virtual void dataChanged();
    virtual bool getIsInterstitialAdReady() const { return interstitialAdReady; }
    virtual bool getIsRewardAdReady() const { return rewardAdReady; }

    // Shows the current state to the listener at once, then registers it.
    void addAListener(MvDataChangeListener* listener);
    // Unregisters the first entry that is this object; unknown or null listeners are ignored.
    void removeAListener(MvDataChangeListener* listener);
    bool isRegistered(MvDataChangeListener* listener) const;

    // Each notifies the listeners only when the value changes.
    void setInterstitialAdReady(bool ready);
    void setRewardAdReady(bool ready);

private:
    AdData() = default;

    bool interstitialAdReady = false;
    bool rewardAdReady = false;
    RetainedListeners<MvDataChangeListener> adListeners{"AdData"};

    static AdData* instance;
};
