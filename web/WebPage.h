// WebPage: the game's side of the page around it (page/shell.js). The page holds the address's
// parameters, draws notices and the exit dialog over the canvas, keeps the settings folder in
// the browser's IndexedDB, and, when a test drives it, collects screenshots and the run's
// figures. Every function here is one call into the page's script.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace web {

class WebPage {
public:
    // Where the page mounts the IndexedDB-backed settings folder before the game starts.
    static constexpr const char* SAVE_DIR = "/save";
    // Where screenshots are written before the page takes them.
    static constexpr const char* SHOT_DIR = "/shots";

    static std::map<std::string, std::string> parameters();
    static void showNotices(const std::vector<std::string>& texts);
    static void showExitDialog();
    static void showError(const std::string& text);
    // Copies the settings folder into IndexedDB; a request made while one runs is run after it.
    static void persistSaves();
    // The game could not write its settings file: the page shows the failed-save notice.
    static void showSaveFailed(const std::string& problem);
    // Hands the picture file to the page under its name.
    static void takeShot(const std::string& name, const std::string& path);
    // After every frame, with the number drawn so far.
    static void frameDrawn(int frames);
    struct RunReport {
        int missingResources = 0;
        std::vector<std::string> missingNames;
        double averageFrameMs = 0.0;
        int frames = 0;
        std::string scene; // the class of the scene the run ended on
        bool soundOpen = false;
    };
    // The scripted run is over: what it reports, once the saves are persisted.
    static void runFinished(const RunReport& report);
};

} // namespace web
