// The change listeners of the two states the screens watch, the game state and the
// advertisement state, checked by one set of cases: a new listener is shown the state once
// and held by a reference while registered, listeners are told in registration order, strays
// and null are ignored, a listener that is not reference counted is refused, releasing the
// state drops its references, and a handler may change the list while it is being walked.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/UserDefault.h"
#include "game/data/GameData.h"
#include "game/platform/AdData.h"
#include "support/TempDirectory.h"

namespace {

// Records every call in a shared log, and runs `onChange` after it.
template <class Interface> class Recorder : public engine::Ref, public Interface {
public:
    explicit Recorder(std::vector<const void*>* log) : _log(log) {}
    std::function<void()> onChange;

protected:
    void record() {
        _log->push_back(this);
        if (onChange) {
            onChange();
        }
    }

private:
    std::vector<const void*>* _log;
};

class GameListener : public Recorder<ZkDataChangeListener> {
public:
    using Recorder::Recorder;
    void datachangeHandler() override { record(); }
};

class AdListener : public Recorder<MvDataChangeListener> {
public:
    using Recorder::Recorder;
    void dataChangedHandle(int) override { record(); }
};

class UncountedGameListener : public ZkDataChangeListener {
public:
    void datachangeHandler() override { ++calls; }
    int calls = 0;
};

class UncountedAdListener : public MvDataChangeListener {
public:
    void dataChangedHandle(int) override { ++calls; }
    int calls = 0;
};

struct GameState {
    using Listener = GameListener;
    using Uncounted = UncountedGameListener;
    static GameData* get() { return GameData::getInstance(); }
    static void release() { GameData::releaseInstance(); }
};

struct AdState {
    using Listener = AdListener;
    using Uncounted = UncountedAdListener;
    static AdData* get() { return AdData::getInstance(); }
    static void release() { AdData::releaseInstance(); }
};

template <class State> class StateListenersTest : public testing::Test {
protected:
    using Listener = typename State::Listener;

    void SetUp() override {
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setFilePath(directory.file("settings.xml"));
        State::release();
    }

    void TearDown() override {
        State::release();
        for (Listener* listener : owned) {
            listener->release();
        }
        engine::UserDefault::destroyInstance();
    }

    Listener* make() {
        owned.push_back(new Listener(&log));
        return owned.back();
    }

    static auto* state() { return State::get(); }

    testsupport::TempDirectory directory;
    std::vector<const void*> log;
    std::vector<Listener*> owned;
};

using States = testing::Types<GameState, AdState>;
TYPED_TEST_SUITE(StateListenersTest, States);

TYPED_TEST(StateListenersTest, ANewListenerIsShownTheStateOnceAndHeldWhileRegistered) {
    auto* listener = this->make();
    this->state()->addAListener(listener);
    EXPECT_EQ(this->log.size(), 1u) << "shown the state at once";
    EXPECT_TRUE(this->state()->isRegistered(listener));
    EXPECT_EQ(listener->getReferenceCount(), 2u);
    this->state()->dataChanged();
    this->state()->dataChanged();
    EXPECT_EQ(this->log.size(), 3u);
    this->state()->removeAListener(listener);
    EXPECT_FALSE(this->state()->isRegistered(listener));
    EXPECT_EQ(listener->getReferenceCount(), 1u);
    this->state()->dataChanged();
    EXPECT_EQ(this->log.size(), 3u) << "not told once removed";
}

TYPED_TEST(StateListenersTest, ListenersAreToldInRegistrationOrder) {
    auto* first = this->make();
    auto* second = this->make();
    auto* third = this->make();
    for (auto* listener : {first, second, third}) {
        this->state()->addAListener(listener);
    }
    this->state()->removeAListener(second);
    this->state()->addAListener(second);
    this->log.clear();
    this->state()->dataChanged();
    EXPECT_EQ(this->log, (std::vector<const void*>{first, third, second}));
}

TYPED_TEST(StateListenersTest, StrangersAndNullAreIgnored) {
    auto* registered = this->make();
    auto* stranger = this->make();
    this->state()->addAListener(registered);
    this->state()->removeAListener(stranger);
    this->state()->removeAListener(nullptr);
    this->state()->addAListener(nullptr);
    EXPECT_EQ(stranger->getReferenceCount(), 1u);
    EXPECT_EQ(registered->getReferenceCount(), 2u);
    this->log.clear();
    this->state()->dataChanged();
    EXPECT_EQ(this->log, std::vector<const void*>{registered});
}

TYPED_TEST(StateListenersTest, AListenerThatIsNotReferenceCountedIsRefused) {
    typename TypeParam::Uncounted listener;
    this->state()->addAListener(&listener);
    this->state()->dataChanged();
    EXPECT_EQ(listener.calls, 0);
    EXPECT_FALSE(this->state()->isRegistered(&listener));
}

TYPED_TEST(StateListenersTest, ReleasingTheStateDropsItsReferences) {
    auto* listener = this->make();
    this->state()->addAListener(listener);
    ASSERT_EQ(listener->getReferenceCount(), 2u);
    TypeParam::release();
    EXPECT_EQ(listener->getReferenceCount(), 1u);
}

TYPED_TEST(StateListenersTest, AHandlerMayChangeTheListWhileItIsWalked) {
    auto* first = this->make();
    auto* second = this->make();
    auto* late = this->make();
    this->state()->addAListener(first);
    this->state()->addAListener(second);
    // The registrations hold the only references; the walk keeps both alive.
    this->owned.clear();
    first->release();
    second->release();
    first->onChange = [this, first, second, late] {
        this->state()->removeAListener(first);
        this->state()->removeAListener(second);
        this->state()->addAListener(late);
    };
    this->log.clear();
    this->state()->dataChanged();
    // The one removed during the walk is not told; the one added waits for the next change
    // (its registration showed it the state once).
    EXPECT_EQ(this->log, (std::vector<const void*>{first, late}));
    EXPECT_FALSE(this->state()->isRegistered(first));
    EXPECT_FALSE(this->state()->isRegistered(second));
    this->log.clear();
    this->state()->dataChanged();
    EXPECT_EQ(this->log, std::vector<const void*>{late});
    this->state()->removeAListener(late);
    late->release();
}

} // namespace
