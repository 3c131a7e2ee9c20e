/*
 * Turns files on disk into plain values for the tests: the manifest into entries, a sheet's plist
 * into rectangles, a PNG header into a size. The source and pack directories are fixed at build
 * time by macros. An unreadable file gives an empty optional from some readers but just an empty
 * list from readLines and readManifest, so callers of those check the count themselves.
 */
#include "resources/PackFiles.h"

#include <array>
#include <fstream>
#include <regex>
#include <sstream>

namespace packfiles {

std::filesystem::path sourceDir() {
    return RAVELSTONE_SOURCE_DIR;
}
std::filesystem::path packDir() {
    return RAVELSTONE_PACK_DIR;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    return lines;
}

std::vector<Entry> readManifest() {
    std::vector<Entry> entries;
    for (const std::string& line : readLines(sourceDir() / "resources" / "manifest.tsv")) {
        std::istringstream fields(line);
        Entry entry;
        // Fields are split at whitespace, so a name cannot contain a space. A line that lacks a
        // field or has a non-numeric size is left out.
        if (fields >> entry.name >> entry.width >> entry.height >> entry.sheet)
            entries.push_back(entry);
    }
    return entries;
}

std::optional<FrameList> readFrameList(const std::filesystem::path& plist) {
    std::optional<std::string> text = readFile(plist);
    if (!text)
        return std::nullopt;
    FrameList list;
    // The frame key must come first in its dict and the numbers must be unsigned and without
    // spaces: "{{10,20},{30,40}}" gives x 10, y 20, width 30, height 40.
    static const std::regex frame(
        R"(<key>([^<]+)</key>\s*<dict>\s*<key>frame</key>\s*<string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>)");
    for (auto it = std::sregex_iterator(text->begin(), text->end(), frame);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        list.frames[m[1]] = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
    }
    static const std::regex size(R"(<key>size</key>\s*<string>\{(\d+),(\d+)\}</string>)");
    static const std::regex texture(R"(<key>textureFileName</key>\s*<string>([^<]+)</string>)");
    std::smatch m;
    // Without a match the size stays 0 x 0, and the list is still returned.
    if (std::regex_search(*text, m, size)) {
        list.textureWidth = std::stoi(m[1]);
        list.textureHeight = std::stoi(m[2]);
    }
    if (std::regex_search(*text, m, texture))
        list.textureFileName = m[1];
    return list;
}

std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& path) {
    constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                         '\r', '\n', 0x1a, '\n'};
    constexpr size_t kHeaderBytes = 24; // signature, IHDR length and type, width, height
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, kHeaderBytes> bytes{};
    if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size()))
        return std::nullopt;
    if (!std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        return std::nullopt;
    // PNG stores its numbers with the highest byte first: 00 00 04 70 is 4 * 256 + 112 = 1136.
    auto be32 = [&bytes](size_t at) {
        return static_cast<int>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
                                bytes[at + 3]);
    };
    return std::make_pair(be32(16), be32(20));
}

} // namespace packfiles
