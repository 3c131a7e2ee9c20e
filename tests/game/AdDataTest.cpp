/*
 * Checks how the shared ad state keeps two readiness flags and tells its listeners about changes.
 * The fixture discards the singleton before and after each test, and its listeners record each
 * call both in their own list and in a log shared by the fixture, which shows the order across
 * listeners. Reference counts are checked throughout: a listener starts with one reference held by
 * the fixture, and registration adds a second. Registration itself also triggers a call, so tests
 * that look at later calls clear the log first.
 */
#include "game/platform/AdData.h"

#include "engine/base/Ref.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

class AdListener : public engine::Ref, public MvDataChangeListener {
public:
    explicit AdListener(std::vector<const AdListener*>* log) : log(log) {}
    void dataChangedHandle(int eventCode) override {
        codes.push_back(eventCode);
        log->push_back(this);
        // Runs after the call is recorded, so a callback that unregisters its listener still
        // leaves its entry in the log.
        if (onChange) {
            onChange();
        }
    }
    std::vector<int> codes;
    std::function<void()> onChange;

private:
    std::vector<const AdListener*>* log;
};

class AdDataTest : public testing::Test {
protected:
    void SetUp() override { AdData::releaseInstance(); }
    void TearDown() override {
        // The state gives up its references first, so the release below drops the last one and
        // frees each listener.
        AdData::releaseInstance();
        for (AdListener* listener : owned) {
            listener->release();
        }
    }
    AdListener* makeListener() {
        owned.push_back(new AdListener(&log));
        return owned.back();
    }

    // Fetches the instance on each call, so a test may release the state halfway and carry on with
    // the new one.
    AdData* ads() { return AdData::getInstance(); }

    std::vector<const AdListener*> log;
    std::vector<AdListener*> owned;
};

TEST_F(AdDataTest, StartsWithNothingReady) {
    EXPECT_FALSE(ads()->getIsRewardAdReady());
    EXPECT_FALSE(ads()->getIsInterstitialAdReady());
}

TEST_F(AdDataTest, AddingAListenerShowsItTheStateAtOnceAndHoldsAReference) {
    AdListener* listener = makeListener();
    ads()->addAListener(listener);
    EXPECT_EQ(listener->codes, std::vector<int>{AdData::AD_DATA_CHANGED});
    EXPECT_EQ(listener->getReferenceCount(), 2u);
    ads()->removeAListener(listener);
    EXPECT_EQ(listener->getReferenceCount(), 1u);
    EXPECT_FALSE(ads()->isRegistered(listener));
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
    const struct {
        bool value;
        // A running total that includes the call made on registration: setting false at first
        // leaves it at 1, true raises it to 2, true again changes nothing, and false raises it to
        // 3.
        size_t notificationsAfter;
    } steps[] = {{false, 1}, {true, 2}, {true, 2}, {false, 3}, {false, 3}};
    for (const auto& flag : flags) {
        // Each flag starts from a fresh state, so the totals of the first do not carry over into
        // the second.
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

TEST_F(AdDataTest, ListenersAreToldInRegistrationOrder) {
    AdListener* first = makeListener();
    AdListener* second = makeListener();
    ads()->addAListener(first);
    ads()->addAListener(second);
    log.clear();
    ads()->dataChanged();
    EXPECT_EQ(log, (std::vector<const AdListener*>{first, second}));
}

TEST_F(AdDataTest, UnknownAndNullListenersAreIgnoredOnRemoval) {
    AdListener* registered = makeListener();
    AdListener* stranger = makeListener();
    ads()->addAListener(registered);
    ads()->removeAListener(stranger);
    ads()->removeAListener(nullptr);
    // Adding null must be harmless too: the notification below would otherwise have to reach it.
    ads()->addAListener(nullptr);
    log.clear();
    ads()->setRewardAdReady(true);
    EXPECT_EQ(log, std::vector<const AdListener*>{registered});
}

TEST_F(AdDataTest, AListenerMayUnregisterItselfOrAnotherWhileBeingTold) {
    AdListener* first = makeListener();
    AdListener* second = makeListener();
    ads()->addAListener(first);
    ads()->addAListener(second);
    // The first listener removes both while the notification is under way. The second is then not
    // told at all, although it was registered when the notification began, and both counts fall
    // back to the fixture's single reference.
    first->onChange = [this, first, second] {
        ads()->removeAListener(first);
        ads()->removeAListener(second);
    };
    log.clear();
    ads()->setRewardAdReady(true);
    EXPECT_EQ(log, std::vector<const AdListener*>{first});
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 1u);
}

TEST_F(AdDataTest, ReleasingTheStateDropsItsListenerReferences) {
    AdListener* listener = makeListener();
    ads()->addAListener(listener);
    AdData::releaseInstance();
    EXPECT_EQ(listener->getReferenceCount(), 1u);
    // The flag is read from a newly made instance, which starts with nothing ready.
    EXPECT_FALSE(AdData::getInstance()->getIsRewardAdReady());
}

} // namespace
