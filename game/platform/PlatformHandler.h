// PlatformHandler: the game's calls into the application's Java class
// "com/kwpt/mvlibs/MvPlatformHandler" (splash texts, toasts, the exit dialog, rating, more
// games, about, advertisements). Each function calls one static Java method by name and JNI
// signature through the engine's JavaBridge. When the method cannot be found (no Java side,
// an older Java class) queries answer false or "" and actions do nothing. Holds no state.
#pragma once

#include <string>

class PlatformHandler {
public:
    static constexpr const char* JAVA_CLASS = "com/kwpt/mvlibs/MvPlatformHandler";

    static bool isShowSplashScene();
    static std::string getGameAgeStr();
    // The software registration notice.
    static std::string getCopyrightStr();
    static void showToast(const std::string& text);
    static void showExitView();
    static void rateApp();
    static bool isShowCommentBtn();
    static bool isShowMoreGameBtn();
    static void showMoreGames();
    static bool isShowAboutBtn();
    static void showAbout();
    // The outcome arrives later through the rewardAdHandle callback.
    static void showRewardAd();
    static void showInterstitialAd();
};
