/*
 * Sets up the engine's process-wide singletons for one resource pack and clears them again on
 * destruction. The constructor returns at its first failure with a text in _error, so a caller
 * checks ready() before stepping frames. Because the singletons are shared by the whole process,
 * two hosts alive at once would disturb each other.
 */
#include "tools/levelcheck/HeadlessHost.h"

#include <filesystem>
#include <stdlib.h>

#include "engine/cache/MissingResources.h"
#include "engine/cache/PictureCaches.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/data/GameData.h"

namespace {

constexpr const char* kSettingsFileName = "settings.xml";
// A file every pack has: the common sheet of the level run.
constexpr const char* kPackProbe = "res/comm_goods.plist";
// The sheet every screen shares, loaded by the menu before any level is played.
constexpr const char* kCommonSheet = "res/comm.plist";

} // namespace

HeadlessHost::HeadlessHost(const std::string& packDirectory) {
    std::string pattern = std::filesystem::temp_directory_path() / "ravelstone-levelcheck-XXXXXX";
    // mkdtemp writes the real name over the XXXXXX in place. _tempDirectory is set only after it
    // succeeds, so after a failure the destructor has no directory to remove.
    if (::mkdtemp(pattern.data()) == nullptr) {
        _error = "cannot create a temporary directory for the settings store";
        return;
    }
    _tempDirectory = pattern;
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setFilePath(_tempDirectory + "/" + kSettingsFileName);
    engine::FileUtils::getInstance()->setSearchPaths({packDirectory});
    if (!engine::FileUtils::getInstance()->isFileExist(kPackProbe)) {
        _error = "no resource pack in " + packDirectory;
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::View* view = engine::View::create();
    view->setDesignResolutionSize(engine::View::DEFAULT_DESIGN_SIZE.width,
                                  engine::View::DEFAULT_DESIGN_SIZE.height,
                                  engine::ResolutionPolicy::EXACT_FIT);
    director->setView(view);
    // Both counts are cleared before the common sheet is loaded, so anything missing from that
    // load is counted.
    engine::MissingResources::reset();
    engine::Audio::getInstance()->resetMissingSounds();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kCommonSheet);
}

HeadlessHost::~HeadlessHost() {
    // Input is cancelled first, while the director still has its scene.
    _input.cancelAll();
    engine::Director::getInstance()->reset();
    GameData::releaseInstance();
    engine::destroyPictureCaches();
    engine::Audio::getInstance()->stopAllEffects();
    engine::Audio::getInstance()->stopBackgroundMusic(true);
    engine::UserDefault::destroyInstance();
    if (!_tempDirectory.empty()) {
        // With an error code, a failed removal is reported there instead of being thrown out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_tempDirectory, ignored);
    }
}

void HeadlessHost::stepFrame() {
    engine::Director::getInstance()->mainLoop(FRAME_SECONDS);
}

int HeadlessHost::missingResourceCount() const {
    return engine::MissingResources::count() +
           static_cast<int>(engine::Audio::getInstance()->getMissingSoundCount());
}
