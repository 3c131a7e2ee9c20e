/*
 * Takes advertisement results from Java and passes them to the game on the main thread. The reward
 * result goes to ZkGameUtils; the readiness flags go to AdData, whose setters tell the listeners.
 */
#include "game/platform/PlatformCallbacks.h"

#include "engine/platform/JavaBridge.h"
#include "game/platform/AdData.h"
#include "game/platform/ZkGameUtils.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdHandle(JNIEnv*, jclass,
                                                                             jboolean flag) {
    // Turned into a plain bool and captured by value, because the queued task runs after this
    // function has returned to Java.
    const bool earned = flag != JNI_FALSE;
    engine::JavaBridge::postToMainThread([earned] { ZkGameUtils::rewardHandler(earned); });
}

JNIEXPORT void JNICALL Java_com_kwpt_mvlibs_MvPlatformHandler_interstitialAdReady(JNIEnv*, jclass,
                                                                                  jboolean flag) {
    const bool ready = flag != JNI_FALSE;
    engine::JavaBridge::postToMainThread(
        [ready] { AdData::getInstance()->setInterstitialAdReady(ready); });
}

JNIEXPORT void JNICALL Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdReady(JNIEnv*, jclass,
                                                                            jboolean flag) {
    const bool ready = flag != JNI_FALSE;
    engine::JavaBridge::postToMainThread(
        [ready] { AdData::getInstance()->setRewardAdReady(ready); });
}
}
