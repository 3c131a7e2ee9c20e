// Companion: the stand-in of both programs (desktop and browser) for the phone's Java class
// "com/kwpt/mvlibs/MvPlatformHandler". It registers that class's static methods in the
// engine's in-process Java bridge and answers them as a desktop should: the splash only where
// its notice applies (the device language is Chinese) and unless told otherwise, fixed age and
// registration texts, toasts kept as notices (and logged), the
// exit view as a confirm box and the about page as an about box (both over the running
// scene), and no rate or more-games buttons (a desktop has no store page to send a player
// to). Advertisements play as a full-window overlay (AdvertOverlay) whose outcome goes back
// through the same exported callbacks the phone uses; an interstitial one opens once the
// results panel that asks for it has slid into place. Each kind is reported ready
// AD_LOAD_SECONDS after start and again that long after each one has been shown; with ads off
// neither is ever ready. Time is the host's clock given to update(). An advertisement's
// countdown holds while the program is in the background; the loading and the toasts go on, since
// loading one plays nothing and pays nothing, and one that became ready while away is ready on
// coming back, as a phone's advertisement network keeps loading for an app in the background.
#pragma once

#include "host/AdvertOverlay.h"

#include <functional>
#include <string>
#include <vector>

namespace host {

class Companion {
public:
    static constexpr const char* JAVA_CLASS = "com/kwpt/mvlibs/MvPlatformHandler";
    static constexpr const char* AGE_TEXT = "8+";
    static constexpr const char* REGISTRATION_TEXT = "Desktop edition - no registration number";
    static constexpr const char* WEB_REGISTRATION_TEXT = "Web edition - no registration number";
    // Which program answers: the splash's registration text and the about box name it.
    enum class Edition { DESKTOP, WEB };
    // How long an advertisement takes to load, at start and after each one shown.
    static constexpr double AD_LOAD_SECONDS = 3.0;
    static constexpr double NOTICE_SECONDS = 2.5;
    // The results panel asks for an interstitial as it starts its 0.5 s slide in; the
    // advertisement waits until the panel has arrived.
    static constexpr double INTERSTITIAL_DELAY_SECONDS = 0.6;

    // The splash screen carries a health notice that only Chinese players are shown.
    static bool splashNoticeApplies();

    struct Notice {
        std::string text;
        double until = 0.0;
    };

    explicit Companion(bool showSplash, bool adsOn = true, Edition edition = Edition::DESKTOP);
    ~Companion();
    Companion(const Companion&) = delete;
    Companion& operator=(const Companion&) = delete;

    // Registers the methods and starts loading the advertisements.
    void start();
    // The host's clock, in seconds since start: runs what is now due and moves the
    // advertisement on (not while the program is in the background). Call once a frame, before
    // the engine's frame.
    void update(double now, bool inBackground = false);

    // The toasts still to be shown at the last update.
    const std::vector<Notice>& getNotices() const { return notices; }
    // Every toast so far, in order.
    const std::vector<std::string>& getToastLog() const { return toastLog; }
    bool isRewardAdReady() const { return rewardReady; }
    bool isInterstitialAdReady() const { return interstitialReady; }
    AdvertOverlay& getAdvert() { return advert; }

private:
    struct Pending {
        double due;
        std::function<void()> action;
    };

    void registerMethods();
    void after(double seconds, std::function<void()> action);
    void showToast(const std::string& text);
    void showRewardAd();
    void showInterstitialAd();
    void reportRewardReady(bool ready);
    void reportInterstitialReady(bool ready);

    bool showSplash;
    bool adsOn;
    Edition edition;
    double now = 0.0;
    bool rewardReady = false;
    bool interstitialReady = false;
    std::vector<Pending> pending;
    std::vector<Notice> notices;
    std::vector<std::string> toastLog;
    AdvertOverlay advert;
};

} // namespace host
