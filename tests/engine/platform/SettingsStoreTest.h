// A settings store in a fresh temporary folder for each test, with what the store's tests share:
// a new process reading the same file, and the files set aside beside it.
#pragma once

#include "engine/platform/UserDefault.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform_test {

class SettingsStoreTest : public ::testing::Test {
protected:
    explicit SettingsStoreTest(const std::string& relativePath = "settings.xml")
        : settingsPath(dir.file(relativePath)) {}

    void SetUp() override {
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setFilePath(settingsPath);
    }
    void TearDown() override {
        engine::UserDefault::setFlushFailureHandler(nullptr);
        engine::UserDefault::destroyInstance();
    }

    // A new process reading the same file.
    engine::UserDefault* reopen() {
        engine::UserDefault::destroyInstance();
        return engine::UserDefault::getInstance();
    }

    // Everything beside the file whose name starts with "settings.xml.<infix>".
    std::vector<std::string> filesNamed(const std::string& infix) const {
        std::vector<std::string> found;
        const std::string prefix =
            std::filesystem::path(settingsPath).filename().string() + "." + infix;
        for (const auto& entry : std::filesystem::directory_iterator(
                 std::filesystem::path(settingsPath).parent_path())) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0) {
                found.push_back(entry.path().string());
            }
        }
        return found;
    }

    testsupport::TempDirectory dir;
    const std::string settingsPath;
};

} // namespace platform_test
