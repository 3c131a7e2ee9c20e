/*
 * Checks how the shared advertisement state reports its two ready flags to listeners. A listener
 * records the codes it is sent, and the tests compare that record with the calls they made on the
 * state. The state is a singleton, so the fixture drops it before and after each test to keep
 * flags and listeners from leaking into the next one.
 */
#include "game/platform/AdData.h"

#include "engine/base/Ref.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class AdListener : public engine::Ref, public MvDataChangeListener {
public:
    void dataChangedHandle(int eventCode) override { codes.push_back(eventCode); }
    std::vector<int> codes;
};

class AdDataTest : public testing::Test {
protected:
    void SetUp() override { AdData::releaseInstance(); }
    // The state goes first, while the listeners registered with it are still alive; after that the
    // fixture gives up the reference it got from new.
    void TearDown() override {
        AdData::releaseInstance();
        for (AdListener* listener : owned) {
            listener->release();
        }
    }
    AdListener* makeListener() {
        owned.push_back(new AdListener());
        return owned.back();
    }

    AdData* ads() { return AdData::getInstance(); }

    std::vector<AdListener*> owned;
};

TEST_F(AdDataTest, StartsWithNothingReady) {
    EXPECT_FALSE(ads()->getIsRewardAdReady());
    EXPECT_FALSE(ads()->getIsInterstitialAdReady());
}

TEST_F(AdDataTest, EveryShowingAndChangeCarriesCodeThree) {
    AdListener* listener = makeListener();
    ads()->addAListener(listener);
    ads()->setRewardAdReady(true);
    ads()->setInterstitialAdReady(true);
    ads()->dataChanged();
    // Two sources besides the flags add to the four codes: registering sends one at once, and
    // dataChanged() sends one although no flag changed.
    EXPECT_EQ(listener->codes, (std::vector<int>{3, 3, 3, 3}));
}

TEST_F(AdDataTest, OnlyAChangeOfEitherFlagNotifies) {
    using Setter = void (AdData::*)(bool);
    using Getter = bool (AdData::*)() const;
    const struct {
        const char* name;
        Setter set;
        Getter get;
    } flags[] = {
        {"reward", &AdData::setRewardAdReady, &AdData::getIsRewardAdReady},
        {"interstitial", &AdData::setInterstitialAdReady, &AdData::getIsInterstitialAdReady}};
    // The count starts at 1 from registering. Setting false on a fresh state changes nothing and
    // leaves it at 1, true raises it to 2, a repeated true keeps 2, and the return to false gives
    // 3.
    const struct {
        bool value;
        size_t notificationsAfter;
    } steps[] = {{false, 1}, {true, 2}, {true, 2}, {false, 3}, {false, 3}};
    for (const auto& flag : flags) {
        // A fresh state per flag keeps the listener of the previous pass out and makes the first
        // step's false a repeat of the starting value.
        AdData::releaseInstance();
        AdListener* listener = makeListener();
        ads()->addAListener(listener);
        for (const auto& step : steps) {
            (ads()->*flag.set)(step.value);
            EXPECT_EQ((ads()->*flag.get)(), step.value) << flag.name;
            EXPECT_EQ(listener->codes.size(), step.notificationsAfter) << flag.name;
        }
    }
}

TEST_F(AdDataTest, AReleasedStateStartsAgainWithNothingReady) {
    ads()->setRewardAdReady(true);
    ads()->setInterstitialAdReady(true);
    AdData::releaseInstance();
    EXPECT_FALSE(ads()->getIsRewardAdReady());
    EXPECT_FALSE(ads()->getIsInterstitialAdReady());
}

} // namespace
