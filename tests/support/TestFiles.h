// TestFiles: a temporary directory for the files a test writes (pictures, sprite sheets, text),
// put in front of the resource search paths while it lives and removed with its contents
// afterwards, so tests make their own tiny resources instead of relying on a pack.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "support/TempDirectory.h"

namespace testsupport {

class TestFiles {
public:
    // One frame of a sheet: where it sits in the sheet image (pixels, y downwards), its trim
    // offset and untrimmed size, and the colour it is filled with.
    struct SheetFrame {
        std::string name;
        engine::Rect rect;
        engine::Color4B color;
        engine::Vec2 offset = {};
        engine::Size originalSize = {}; // zero: the rectangle's size
    };

    using PixelFunction = std::function<engine::Color4B(int x, int y)>;

    TestFiles();
    ~TestFiles();
    TestFiles(const TestFiles&) = delete;
    TestFiles& operator=(const TestFiles&) = delete;

    const std::string& directory() const { return _directory.path(); }
    std::string path(const std::string& name) const { return _directory.file(name); }

    // Subdirectories of the name are created as needed.
    bool writeText(const std::string& name, const std::string& text) const;
    bool writeImage(const std::string& name, int width, int height,
                    const PixelFunction& pixel) const;
    bool writeSolidImage(const std::string& name, int width, int height,
                         const engine::Color4B& color) const;
    // A sheet description "<base>.plist" and its image "<base>.png", transparent where no frame
    // lies.
    bool writeSheet(const std::string& base, int width, int height,
                    const std::vector<SheetFrame>& frames) const;

private:
    TempDirectory _directory;
    std::vector<std::string> _previousSearchPaths;
};

} // namespace testsupport
