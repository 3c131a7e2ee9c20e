/*
 * Answers the calls the game makes through the Java bridge and plays the part of an advertisement
 * network with a small queue of timed actions. start() registers the handlers; after that a call
 * from the game returns a value, opens a dialog or changes the state held here, and update() runs
 * the queued actions whose time has come. Outcomes return to the game through the exported Java_
 * callbacks, called directly with null pointers for their first two arguments. Handlers and queued
 * actions hold a pointer to this object, so it must stay alive while they can run.
 */
#include "host/Companion.h"

#include "host/AboutBox.h"
#include "host/ExitDialog.h"

#include "engine/base/Log.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/JavaBridge.h"
#include "game/platform/PlatformCallbacks.h"

#include <algorithm>

namespace host {

namespace {

using engine::Value;
using engine::ValueVector;

constexpr const char* SIGNATURE_BOOL = "()Z";
constexpr const char* SIGNATURE_STRING = "()Ljava/lang/String;";
constexpr const char* SIGNATURE_VOID = "()V";
constexpr const char* SIGNATURE_TAKES_STRING = "(Ljava/lang/String;)V";

// The host's clock moves in frame intervals; this slack lets a time that is a whole number
// of frames land on its frame despite rounding.
constexpr double TIME_SLACK = 1e-9;

jboolean javaBoolean(bool value) {
    return value ? JNI_TRUE : JNI_FALSE;
}

} // namespace

bool Companion::splashNoticeApplies() {
    return engine::DeviceLanguage::getCurrentLanguage() == engine::LanguageType::CHINESE;
}

Companion::Companion(bool showSplashScene, bool advertsOn, Edition programEdition)
    : showSplash(showSplashScene), adsOn(advertsOn), edition(programEdition) {}

// Several registered handlers capture this, so a bridge call arriving after destruction would use
// a dead object if they stayed registered.
Companion::~Companion() {
    engine::JavaBridge::unregisterAllStaticMethods();
}

void Companion::start() {
    registerMethods();
    // The clock is still 0 before the first update, so both kinds become ready at the update that
    // reaches 3.0. With ads off nothing is queued, both flags stay false and a request to show one
    // takes the not-ready path.
    if (adsOn) {
        after(AD_LOAD_SECONDS, [this] { reportRewardReady(true); });
        after(AD_LOAD_SECONDS, [this] { reportInterstitialReady(true); });
    }
}

void Companion::registerMethods() {
    // The value is captured once, at registration, whereas the splash handler below asks for the
    // language on each call.
    const auto answer = [](Value value) { return [value](const ValueVector&) { return value; }; };
    const auto act = [](std::function<void()> action) {
        return [action](const ValueVector&) {
            action();
            return Value();
        };
    };
    const auto logged = [act](const char* what) {
        return act([what] { engine::log("desktop companion: %s", what); });
    };
    const auto dialog = [act](std::function<ZkExitableLayer*()> create) {
        return act([create] { ZkExitableLayer::openOnRunningScene(create()); });
    };
    const bool web = edition == Edition::WEB;
    const struct {
        const char* name;
        const char* signature;
        engine::JavaBridge::StaticMethod method;
    } methods[] = {
        {"isShowSplashScene", SIGNATURE_BOOL,
         [this](const ValueVector&) { return Value(showSplash && splashNoticeApplies()); }},
        {"getGameAgeStr", SIGNATURE_STRING, answer(Value(AGE_TEXT))},
        {"getRegistrationNum", SIGNATURE_STRING,
         answer(Value(web ? WEB_REGISTRATION_TEXT : REGISTRATION_TEXT))},
        {"showToast", SIGNATURE_TAKES_STRING,
         [this](const ValueVector& args) {
             showToast(args.empty() ? std::string() : args[0].asString());
             return Value();
         }},
        {"showExitView", SIGNATURE_VOID, dialog([] { return ExitDialog::create(); })},
        {"rateGame", SIGNATURE_VOID, logged("no store page to rate the game on")},
        {"isShowRateGameBtn", SIGNATURE_BOOL, answer(Value(false))},
        {"isShowMoreGameBtn", SIGNATURE_BOOL, answer(Value(false))},
        {"showMoreGame", SIGNATURE_VOID, logged("no store page of more games")},
        {"isShowAboutBtn", SIGNATURE_BOOL, answer(Value(true))},
        {"showAbout", SIGNATURE_VOID, dialog([web] {
             return AboutBox::create(web ? AboutBox::TEXT_ABOUT_WEB : AboutBox::TEXT_ABOUT);
         })},
        {"showRewardAd", SIGNATURE_VOID, act([this] { showRewardAd(); })},
        {"showInterstitialAd", SIGNATURE_VOID, act([this] { showInterstitialAd(); })},
    };
    for (const auto& m : methods) {
        engine::JavaBridge::registerStaticMethod(JAVA_CLASS, m.name, m.signature, m.method);
    }
}

void Companion::update(double time, bool inBackground) {
    // Set before the actions run, because after() and advert.open() below count from it.
    now = time;
    // Actions may schedule more; those wait for a later update.
    std::vector<Pending> due;
    // The partition is stable, so due actions run in the order they were queued, not by due time:
    // one due at 3.0 queued before one due at 2.0 runs first if a slow frame makes both due
    // together.
    const auto notDue =
        std::stable_partition(pending.begin(), pending.end(),
                              [time](const Pending& p) { return p.due <= time + TIME_SLACK; });
    // The due actions leave the queue before any of them runs, since an action that calls after()
    // grows pending and would invalidate an iteration over it.
    due.assign(std::make_move_iterator(pending.begin()), std::make_move_iterator(notDue));
    pending.erase(pending.begin(), notDue);
    for (Pending& p : due) {
        p.action();
    }
    // Comes after the actions, so an advertisement opened by one of them gets its first update in
    // the same frame.
    advert.update(time, inBackground);
    std::erase_if(notices, [time](const Notice& n) { return n.until <= time; });
}

// The delay counts from the last update's time, not from the moment of the call: with now at 10.0,
// a delay of 3.0 is due at 13.0. Even a delay of 0 waits for the next update.
void Companion::after(double seconds, std::function<void()> action) {
    pending.push_back({now + seconds, std::move(action)});
}

void Companion::showToast(const std::string& text) {
    engine::log("toast: %s", text.c_str());
    toastLog.push_back(text);
    notices.push_back({text, now + NOTICE_SECONDS});
}

void Companion::showRewardAd() {
    // A refused request still reports false, so the game hears an outcome; a refused interstitial
    // reports nothing.
    if (!rewardReady || advert.isOpen()) {
        engine::log("desktop companion: no rewarded advertisement is ready");
        Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdHandle(nullptr, nullptr, JNI_FALSE);
        return;
    }
    reportRewardReady(false);
    advert.open(AdvertOverlay::Kind::REWARDED, now, [this](bool watchedToEnd) {
        // The reload is timed from this callback, not from the opening, so an outcome at 20.0
        // makes the next one ready at 23.0.
        Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdHandle(nullptr, nullptr,
                                                              javaBoolean(watchedToEnd));
        after(AD_LOAD_SECONDS, [this] { reportRewardReady(true); });
    });
}

void Companion::showInterstitialAd() {
    if (!interstitialReady || advert.isOpen()) {
        engine::log("desktop companion: no interstitial advertisement is ready");
        return;
    }
    // Readiness drops at the request, not at the opening, so a repeated request during the 0.6 s
    // wait is refused.
    reportInterstitialReady(false);
    after(INTERSTITIAL_DELAY_SECONDS, [this] {
        const auto reload = [this] {
            after(AD_LOAD_SECONDS, [this] { reportInterstitialReady(true); });
        };
        // A rewarded advertisement may have opened during the wait. This one is then skipped, but
        // the reload must still be queued or the interstitial kind would never become ready again.
        if (advert.isOpen()) {
            reload();
            return;
        }
        advert.open(AdvertOverlay::Kind::INTERSTITIAL, now, [reload](bool) { reload(); });
    });
}

void Companion::reportRewardReady(bool ready) {
    rewardReady = ready;
    Java_com_kwpt_mvlibs_MvPlatformHandler_rewardAdReady(nullptr, nullptr, javaBoolean(ready));
}

void Companion::reportInterstitialReady(bool ready) {
    interstitialReady = ready;
    Java_com_kwpt_mvlibs_MvPlatformHandler_interstitialAdReady(nullptr, nullptr,
                                                               javaBoolean(ready));
}

} // namespace host
