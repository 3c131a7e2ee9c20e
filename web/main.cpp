// The page's program: reads the page's settings and its input script, points the settings store
// at the IndexedDB folder the page has mounted and the resources at the downloaded pack, then
// hands over to the browser's frame loop with the game's application object and the page's
// companion of the Java side.
#include "PageSettings.h"
#include "WebCompanion.h"
#include "WebPage.h"
#include "WebRunLoop.h"
#include "host/InputScript.h"
#include "host/LevelStartApp.h"

#include "engine/base/Quoted.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/app/GameApplication.h"

#include <emscripten.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

constexpr const char* PACK_DIR = "/pack";
constexpr const char* SETTINGS_FILE = "/settings.xml";
// Scripted runs are reproducible unless a seed is given, as headless desktop runs are.
constexpr unsigned SCRIPTED_SEED = 1;

// The page's whole life: nothing here is ever torn down.
struct Program {
    std::unique_ptr<GameApplication> application;
    std::unique_ptr<web::WebCompanion> companion;
    std::unique_ptr<web::WebRunLoop> loop;
};

Program program;

void runFrame() {
    program.loop->frame();
}

int fail(const std::string& text) {
    web::WebPage::showError(text);
    return EXIT_FAILURE;
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void ravelstone_back_key() {
    if (program.loop) {
        program.loop->pressBack();
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE void ravelstone_page_hidden(int hidden) {
    if (program.loop) {
        program.loop->setPageHidden(hidden != 0);
    }
}

int main() {
    const web::PageSettings::Result read = web::PageSettings::read(web::WebPage::parameters());
    if (!read.error.empty()) {
        return fail("The page's address is not understood: " + read.error);
    }
    const web::PageSettings& settings = read.settings;
    const bool scripted = !settings.script.empty();
    host::InputScript::Result script = host::InputScript::parse(settings.script);
    if (!script.error.empty()) {
        return fail("The script is not understood: " + script.error);
    }
    if (!settings.language.empty() &&
        !engine::Application::setLanguageOverride(settings.language)) {
        return fail("Unknown language code " + engine::Quoted::of(settings.language));
    }
    engine::UserDefault::setFilePath(std::string(web::WebPage::SAVE_DIR) + SETTINGS_FILE);
    engine::FileUtils::getInstance()->addSearchPath(PACK_DIR);
    std::srand(settings.seed.value_or(scripted ? SCRIPTED_SEED
                                               : static_cast<unsigned>(std::time(nullptr))));

    program.application =
        settings.level ? std::make_unique<host::LevelStartApp>(*settings.level, settings.levelPlay)
                       : std::make_unique<GameApplication>();
    program.companion = std::make_unique<web::WebCompanion>(settings.splash, settings.simulatedAds);
    program.loop =
        std::make_unique<web::WebRunLoop>(std::move(script.events), scripted, *program.companion);
    if (!program.loop->start(*program.application)) {
        return fail("The game cannot start: this browser gives it no WebGL canvas to draw on.");
    }
    emscripten_set_main_loop(runFrame, 0, false);
    return EXIT_SUCCESS;
}
