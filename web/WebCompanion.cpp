#include "WebCompanion.h"

#include "WebPage.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "game/platform/PlatformCallbacks.h"

namespace web {

namespace {

constexpr const char* SIGNATURE_VOID = "()V";

engine::Value nothing(const engine::ValueVector&) {
    return {};
}

} // namespace

WebCompanion::WebCompanion(bool showSplash, bool simulated)
    : desktop(showSplash), simulatedAds(simulated) {}

void WebCompanion::start() {
    desktop.start();
    registerPageMethods();
}

void WebCompanion::registerPageMethods() {
    using engine::JavaBridge;
    const char* javaClass = desktop::DesktopCompanion::JAVA_CLASS;
    JavaBridge::registerStaticMethod(javaClass, "showExitView", SIGNATURE_VOID,
                                     [](const engine::ValueVector&) {
                                         WebPage::showExitDialog();
                                         return engine::Value();
                                     });
    if (simulatedAds) {
        return;
    }
    JavaBridge::registerStaticMethod(
        javaClass, "showRewardAd", SIGNATURE_VOID, [](const engine::ValueVector&) {
            engine::log("page: no rewarded advertisement is ready");
            Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdHandle(nullptr, nullptr, JNI_FALSE);
            return engine::Value();
        });
    JavaBridge::registerStaticMethod(javaClass, "showInterstitialAd", SIGNATURE_VOID, nothing);
    Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdReady(nullptr, nullptr, JNI_FALSE);
    Java_com_kwpt_mvlibs_MvPlatformHandler_interstitialAdReady(nullptr, nullptr, JNI_FALSE);
}

void WebCompanion::update(double now) {
    desktop.update(now);
    std::vector<std::string> texts;
    for (const desktop::DesktopCompanion::Notice& notice : desktop.getNotices()) {
        texts.push_back(notice.text);
    }
    if (texts != shown) {
        shown = texts;
        WebPage::showNotices(texts);
    }
}

} // namespace web
