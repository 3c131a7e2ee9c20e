/*
 * Tests the functions that the Java side calls to report on ads. A call puts a task in the main
 * thread's queue, and the next frame runs it and changes AdData or the player's gold. The tests
 * therefore look at the state around a stepped frame.
 */
#include "game/platform/PlatformCallbacks.h"

#include "PlatformTestFixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using platformtest::PlatformTestFixture;

class PlatformCallbacksTest : public PlatformTestFixture {};

TEST_F(PlatformCallbacksTest, ReadinessReportsArriveThroughTheMainThreadQueue) {
    using Callback = void (*)(JNIEnv*, jclass, jboolean);
    using Getter = bool (AdData::*)() const;
    const struct {
        const char* name;
        Callback callback;
        Getter ready;
    } callbacks[] = {
        {"rewardAdReady", Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdReady,
         &AdData::getIsRewardAdReady},
        {"interstitialAdReady", Java_com_kwpt_mvlibs_MvPlatformHandler_interstitialAdReady,
         &AdData::getIsInterstitialAdReady},
    };
    // Any non-zero Java boolean is true.
    const struct {
        jboolean flag;
        // The order true, false, true makes the flag change from one report to the next, so a
        // dropped report would show. The value 2 would fail if the code compared with JNI_TRUE,
        // which is 1.
        bool ready;
    } flags[] = {{JNI_TRUE, true}, {JNI_FALSE, false}, {2, true}};
    for (const auto& c : callbacks) {
        for (const auto& f : flags) {
            c.callback(nullptr, nullptr, f.flag);
            // One entry means that the call has queued its work and that the frame before has
            // emptied the queue.
            EXPECT_EQ(engine::MainThreadQueue::getInstance()->size(), 1u) << c.name;
            engine.stepFrames(1);
            EXPECT_EQ((AdData::getInstance()->*c.ready)(), f.ready)
                << c.name << " flag " << int(f.flag);
        }
    }
}

// The Java side calls from its own thread; the state changes only on the main thread's frame.
TEST_F(PlatformCallbacksTest, AReportFromTheJavaThreadWaitsForTheMainThreadsFrame) {
    std::thread javaThread([] {
        Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdReady(nullptr, nullptr, JNI_TRUE);
        Java_com_kwpt_mvlibs_MvPlatformHandler_interstitialAdReady(nullptr, nullptr, JNI_TRUE);
    });
    // Joined before the checks, so both reports are known to be queued by then.
    javaThread.join();
    EXPECT_FALSE(AdData::getInstance()->getIsRewardAdReady());
    EXPECT_FALSE(AdData::getInstance()->getIsInterstitialAdReady());
    engine.stepFrames(1);
    EXPECT_TRUE(AdData::getInstance()->getIsRewardAdReady());
    EXPECT_TRUE(AdData::getInstance()->getIsInterstitialAdReady());
}

TEST_F(PlatformCallbacksTest, TheRewardOutcomeIsPaidOnTheNextFrame) {
    java.recordToasts();
    const uint32_t goldBefore = GameData::getInstance()->money.getValue();
    Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdHandle(nullptr, nullptr, JNI_TRUE);
    EXPECT_EQ(GameData::getInstance()->money.getValue(), goldBefore);
    EXPECT_TRUE(java.toasts().empty());
    engine.stepFrames(1);
    // A successful report pays 100 gold and shows a toast.
    EXPECT_EQ(GameData::getInstance()->money.getValue(), goldBefore + 100u);
    EXPECT_EQ(java.toasts().size(), 1u);

    Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdHandle(nullptr, nullptr, JNI_FALSE);
    engine.stepFrames(1);
    // A failed report pays nothing but still shows a toast; the count of 2 includes the first one.
    EXPECT_EQ(GameData::getInstance()->money.getValue(), goldBefore + 100u);
    EXPECT_EQ(java.toasts().size(), 2u);
}

} // namespace
