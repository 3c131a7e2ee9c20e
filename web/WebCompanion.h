// WebCompanion: the page's stand-in for the phone's Java class. It answers as the shared
// Companion does (with its about box and simulated advertisements), with three differences a
// page needs: toasts become notices on the page, the exit view shows the page's exit dialog
// and leaves the player on the main menu (a page cannot close its tab), and advertisements
// are never ready unless the page's address turns the simulated ones on. It owns the shared
// companion it builds on.
#pragma once

#include "host/Companion.h"

#include <string>
#include <vector>

namespace web {

class WebCompanion {
public:
    WebCompanion(bool showSplash, bool simulatedAds);

    void start();
    // The page clock in seconds; runs what is due and refreshes the page's notices. An
    // advertisement's countdown holds while the page is hidden.
    void update(double now, bool pageHidden = false);

private:
    void registerPageMethods();

    host::Companion shared;
    std::vector<std::string> shown;
};

} // namespace web
