// The desktop program: reads the flags and the input script, prepares the settings store,
// the language, the resource pack and the random seed, then hands over to the host loop with
// the game's application object and the desktop companion of the Java side.
#include "CommandLine.h"
#include "EngineTestApp.h"
#include "PackLocation.h"
#include "RunLoop.h"
#include "host/Companion.h"
#include "host/ControllerBindings.h"
#include "host/HookKeys.h"
#include "host/InputScript.h"
#include "host/LevelStartApp.h"
#include "host/PauseKey.h"
#include "host/SaveFolder.h"

#include "engine/backend/FontLocator.h"
#include "engine/base/Quoted.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/app/GameApplication.h"
#include "game/app/MenuScene.h"
#include "game/gameplay/GameSceneResources.h"
#include "game/navigation/SceneResources.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

namespace {

constexpr int EXIT_USAGE = 2;
constexpr int EXIT_FOLDER_IN_USE = 1;
// Headless runs are reproducible unless a seed is given.
constexpr unsigned HEADLESS_SEED = 1;
constexpr const char* SETTINGS_FILE = "settings.xml";

// Claims the save folder (--save-dir, or the user's data folder) for this process; returns 0
// or the exit status to stop with.
int claimSaveFolder(const std::string& program, const std::string& saveDir,
                    host::SaveFolder& lock) {
    const std::string dir = saveDir.empty()
                                ? std::filesystem::path(engine::UserDefault::getDefaultFilePath())
                                      .parent_path()
                                      .string()
                                : saveDir;
    std::string problem;
    switch (lock.claim(dir, problem)) {
    case host::SaveFolder::Outcome::CLAIMED:
        break;
    case host::SaveFolder::Outcome::NOT_WRITABLE:
        std::fprintf(stderr, "%s: cannot save the game in %s: %s\n", program.c_str(), dir.c_str(),
                     problem.c_str());
        return EXIT_USAGE;
    case host::SaveFolder::Outcome::IN_USE:
        std::fprintf(stderr, "%s: the save folder %s is in use: %s\n", program.c_str(), dir.c_str(),
                     problem.c_str());
        return EXIT_FOLDER_IN_USE;
    }
    if (!saveDir.empty()) {
        engine::UserDefault::setFilePath((std::filesystem::path(dir) / SETTINGS_FILE).string());
    }
    return 0;
}

// The pictures of the first screen are decoded from the first moment, while the window, the
// sound and the game's data start: the level's for --level, the menu's when no splash comes
// first.
void startLoadingFirstScreen(const desktop::Options& options) {
    if (options.level) {
        constexpr unsigned NO_MACHINE = ~0u;
        SceneResources::startLoading(GameSceneResources::listFor(
            options.level->map, options.levelPlay.machine.value_or(NO_MACHINE)));
    } else if (options.noSplash && !options.engineTestScene) {
        SceneResources::startLoading(MenuScene::resourceList());
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "ravelstone";
    const desktop::CommandLine::Result parsed =
        desktop::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\nRun %s --help for the flags.\n", program.c_str(),
                     parsed.error.c_str(), program.c_str());
        return EXIT_USAGE;
    }
    const desktop::Options& options = parsed.options;
    if (options.help) {
        std::printf("%s", desktop::CommandLine::usage(program).c_str());
        return EXIT_SUCCESS;
    }
    if (options.version) {
        std::printf("%s\n", desktop::CommandLine::versionText().c_str());
        return EXIT_SUCCESS;
    }

    std::vector<host::ScriptEvent> script;
    if (!options.scriptPath.empty()) {
        host::InputScript::Result read = host::InputScript::load(options.scriptPath);
        if (!read.error.empty()) {
            std::fprintf(stderr, "%s: %s %s\n", program.c_str(),
                         engine::Quoted::of(options.scriptPath).c_str(), read.error.c_str());
            return EXIT_USAGE;
        }
        script = std::move(read.events);
    }

    // Held until the program ends.
    host::SaveFolder saveFolder;
    if (!options.engineTestScene) {
        if (const int status = claimSaveFolder(program, options.saveDir, saveFolder)) {
            return status;
        }
    }
    if (!options.language.empty() && !engine::Application::setLanguageOverride(options.language)) {
        std::fprintf(stderr, "%s: unknown language code %s\n", program.c_str(),
                     engine::Quoted::of(options.language).c_str());
        return EXIT_USAGE;
    }
    // The fonts' configuration is read while the rest starts.
    engine::FontLocator::startEarly();
    engine::FileUtils::getInstance()->addSearchPath(
        desktop::PackLocation::find(desktop::PackLocation::runningProgram(),
                                    RAVELSTONE_INSTALLED_PACK_DIR, RAVELSTONE_DEFAULT_PACK_DIR));
    if (options.seed) {
        std::srand(*options.seed);
    } else {
        std::srand(options.headless ? HEADLESS_SEED : static_cast<unsigned>(std::time(nullptr)));
    }
    startLoadingFirstScreen(options);

    if (options.engineTestScene) {
        EngineTestApp application;
        desktop::RunLoop loop(options, std::move(script), nullptr);
        return loop.run(application, GameApplication::VIEW_NAME);
    }
    // The application outlives the loop, which tears the scenes down.
    const std::unique_ptr<GameApplication> application =
        options.level ? std::make_unique<host::LevelStartApp>(*options.level, options.levelPlay)
                      : std::make_unique<GameApplication>();
    host::Companion companion(!options.noSplash, options.simulatedAds);
    desktop::RunLoop loop(options, std::move(script), &companion);
    loop.setKeyBinding([](engine::KeyCode key, engine::InputInjector& input) {
        host::HookKeys::fire(key, input);
        if (key == host::PauseKey::KEY) {
            host::PauseKey::press(input);
        }
    });
    loop.setControllerBinding(host::ControllerBindings::apply);
    return loop.run(*application, GameApplication::VIEW_NAME);
}
