#pragma once
// Test helpers that read the resource pack's own files: the committed manifest, a sheet's
// frame list (frame rectangles by name, texture size) and a PNG's size from its header.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace packfiles {

struct Entry {
    std::string name;
    int width = 0;
    int height = 0;
    std::string sheet; // "-" for a standalone image
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct FrameList {
    std::map<std::string, Rect> frames;
    std::string textureFileName;
    int textureWidth = 0, textureHeight = 0;
};

std::filesystem::path sourceDir();
std::filesystem::path packDir();
std::vector<Entry> readManifest();
std::vector<std::string> readLines(const std::filesystem::path& path);
std::optional<std::string> readFile(const std::filesystem::path& path);
std::optional<FrameList> readFrameList(const std::filesystem::path& plist);
// Width and height from the IHDR chunk, or nothing when the file is not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& path);

} // namespace packfiles
