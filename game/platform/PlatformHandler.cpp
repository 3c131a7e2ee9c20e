/*
 * Wraps the static methods of one Java class as plain C++ functions. Three small helpers pair a
 * method name with a JNI signature and supply the fallback for a call that gave no value;
 * showToast goes to the bridge directly because it passes an argument.
 */
#include "game/platform/PlatformHandler.h"

#include "engine/platform/JavaBridge.h"

namespace {

// JNI signatures list the arguments in brackets, then the result: Z is boolean and V is void. They
// must match the Java declarations exactly or the lookup fails.
constexpr const char* SIGNATURE_BOOL = "()Z";
constexpr const char* SIGNATURE_STRING = "()Ljava/lang/String;";
constexpr const char* SIGNATURE_VOID = "()V";
constexpr const char* SIGNATURE_TAKES_STRING = "(Ljava/lang/String;)V";

// An empty result counts as false, so a feature that Java does not confirm stays off.
bool callBool(const char* method) {
    return engine::JavaBridge::callStaticBoolMethod(PlatformHandler::JAVA_CLASS, method,
                                                    SIGNATURE_BOOL)
        .value_or(false);
}

std::string callString(const char* method) {
    return engine::JavaBridge::callStaticStringMethod(PlatformHandler::JAVA_CLASS, method,
                                                      SIGNATURE_STRING)
        .value_or(std::string());
}

void callVoid(const char* method) {
    engine::JavaBridge::callStaticVoidMethod(PlatformHandler::JAVA_CLASS, method, SIGNATURE_VOID);
}

} // namespace

bool PlatformHandler::isShowSplashScene() {
    return callBool("isShowSplashScene");
}

std::string PlatformHandler::getGameAgeStr() {
    return callString("getGameAgeStr");
}

std::string PlatformHandler::getCopyrightStr() {
    // The Java name differs from the C++ one; renaming either side must leave this string equal to
    // the Java method's name.
    return callString("getRegistrationNum");
}

void PlatformHandler::showToast(const std::string& text) {
    engine::JavaBridge::callStaticVoidMethod(JAVA_CLASS, "showToast", SIGNATURE_TAKES_STRING, text);
}

void PlatformHandler::showExitView() {
    callVoid("showExitView");
}

void PlatformHandler::rateApp() {
    callVoid("rateGame");
}

bool PlatformHandler::isShowCommentBtn() {
    return callBool("isShowRateGameBtn");
}

bool PlatformHandler::isShowMoreGameBtn() {
    return callBool("isShowMoreGameBtn");
}

void PlatformHandler::showMoreGames() {
    callVoid("showMoreGame");
}

bool PlatformHandler::isShowAboutBtn() {
    return callBool("isShowAboutBtn");
}

void PlatformHandler::showAbout() {
    callVoid("showAbout");
}

void PlatformHandler::showRewardAd() {
    callVoid("showRewardAd");
}

void PlatformHandler::showInterstitialAd() {
    callVoid("showInterstitialAd");
}
