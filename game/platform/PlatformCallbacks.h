// The native functions the Java class "com/kwpt/mvlibs/MvPlatformHandler" calls back with
// advertisement results. They have C linkage and JNI names so that a JVM binds them; the
// desktop companion calls them directly. Each one only queues its work for the engine's main
// thread (run at the start of the next frame), so it is safe whatever thread the Java side
// uses; the JNI environment and class are not used and may be null.
#pragma once

#include "engine/platform/JniTypes.h"

extern "C" {

// flag != 0: the rewarded advertisement was watched to the end (ZkGameUtils::rewardHandler).
JNIEXPORT void JNICALL Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdHandle(JNIEnv* env,
                                                                             jclass javaClass,
                                                                             jboolean flag);
// flag != 0: an interstitial advertisement can be shown (AdData::setInterstitialAdReady).
JNIEXPORT void JNICALL Java_com_kwpt_mvlibs_MvPlatformHandler_interstitialAdReady(JNIEnv* env,
                                                                                  jclass javaClass,
                                                                                  jboolean flag);
// flag != 0: a rewarded advertisement can be shown (AdData::setRewardAdReady).
JNIEXPORT void JNICALL Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdReady(JNIEnv* env,
                                                                            jclass javaClass,
                                                                            jboolean flag);
}
