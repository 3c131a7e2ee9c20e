// DesktopCompanion: the desktop's stand-in for the phone's Java class
// "com/kwpt/mvlibs/MvPlatformHandler". It registers that class's static methods in the
// engine's in-process Java bridge and answers them as a desktop should: the splash unless
// told otherwise, fixed age and registration texts, every optional menu button shown, toasts
// kept as notices (and logged), the exit view ending the program, links logged. Rewarded and
// interstitial advertisements are simulated on the host's clock: readiness is reported at
// start, and a shown advertisement reports its outcome and then its reload through the same
// exported callbacks the phone uses. It owns the notices and the pending simulated events.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace desktop {

class DesktopCompanion {
public:
    static constexpr const char* JAVA_CLASS = "com/kwpt/mvlibs/MvPlatformHandler";
    static constexpr const char* AGE_TEXT = "8+";
    static constexpr const char* REGISTRATION_TEXT = "Desktop edition - no registration number";
    // How long a simulated advertisement plays, and how long the next one takes to load.
    static constexpr double AD_WATCH_SECONDS = 2.0;
    static constexpr double AD_RELOAD_SECONDS = 3.0;
    static constexpr double NOTICE_SECONDS = 2.5;

    struct Notice {
        std::string text;
        double until = 0.0;
    };

    explicit DesktopCompanion(bool showSplash);
    ~DesktopCompanion();
    DesktopCompanion(const DesktopCompanion&) = delete;
    DesktopCompanion& operator=(const DesktopCompanion&) = delete;

    // Registers the methods and reports both advertisements ready.
    void start();
    // The host's clock, in seconds since start; runs the simulated events now due.
    void update(double now);

    // The toasts still to be shown at the last update.
    const std::vector<Notice>& getNotices() const { return notices; }
    // Every toast so far, in order.
    const std::vector<std::string>& getToastLog() const { return toastLog; }
    bool isRewardAdReady() const { return rewardReady; }
    bool isInterstitialAdReady() const { return interstitialReady; }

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
    double now = 0.0;
    bool rewardReady = false;
    bool interstitialReady = false;
    std::vector<Pending> pending;
    std::vector<Notice> notices;
    std::vector<std::string> toastLog;
};

} // namespace desktop
