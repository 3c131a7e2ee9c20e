// UiTestFixture: the headless engine with the common sheet of the generated pack loaded, a
// temporary directory in front of the search paths for text tables written by the test, and
// the UI singletons and the device language reset around each test.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/cache/SpriteFrameCache.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "game/ui/Hint.h"
#include "game/ui/ZkAnimationManager.h"
#include "game/ui/ZkLabelUtils.h"
#include "game/ui/ZkTextManager.h"
#include "support/EngineTest.h"
#include "support/GameRunTest.h"
#include "support/TestFiles.h"

namespace uitest {

using TextTable = std::map<std::string, std::string>;

// An XML property list holding one dictionary of strings.
inline std::string textTablePlist(const TextTable& texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [name, text] : texts) {
        xml += "  <key>" + name + "</key>\n  <string>" + text + "</string>\n";
    }
    return xml + "</dict>\n</plist>\n";
}

class UiTestFixture : public testsupport::EngineTest {
protected:
    static constexpr const char* ENGLISH_TABLE = "zkgameinfo_en.plist";

    void SetUp() override {
        resetSingletons();
        testsupport::loadCommonSheet();
        scene = engine::Scene::create();
        engine.runScene(scene);
    }

    void TearDown() override {
        resetSingletons();
        EngineTest::TearDown();
    }

    // Writes a text table under `file` (a name such as "zkgameinfo_ko.plist").
    void writeTable(const std::string& file, const TextTable& texts) {
        ASSERT_TRUE(files.writeText(file, textTablePlist(texts)));
    }

    // Leaves only the test's own directory on the search path, so the pack's text tables are
    // out of sight; the game's font file is copied there.
    void hidePackTables() {
        std::filesystem::create_directories(files.path("fonts"));
        std::filesystem::copy_file(std::string(RAVELSTONE_PACK_DIR) + "/" + ZkLabelUtils::FONT_FILE,
                                   files.path(ZkLabelUtils::FONT_FILE));
        engine::FileUtils::getInstance()->setSearchPaths({files.directory()});
    }

    // The device language for the next ZkTextManager, which is built afresh.
    void useLanguage(const std::string& code) {
        ASSERT_TRUE(engine::DeviceLanguage::setOverride(code));
        ZkTextManager::releaseInstance();
    }

    static void resetSingletons() {
        Hint::releaseInstance();
        ZkTextManager::releaseInstance();
        ZkAnimationManager::releaseInstance();
        engine::DeviceLanguage::clearOverride();
    }

    testsupport::TestFiles files;
    engine::Scene* scene = nullptr;
};

} // namespace uitest
