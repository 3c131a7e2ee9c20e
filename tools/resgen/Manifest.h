#pragma once
// The committed list of every picture in the pack: one line per sprite frame or standalone
// image, with its size in points and the sheet it belongs to. The generator draws exactly
// what the manifest lists; tests read the same file.
//
// Format (resources/manifest.tsv): blank lines and lines starting with '#' are ignored; other
// lines hold four whitespace-separated fields
//     name  width  height  sheet
// where sheet is the sheet's property list ("res/comm.plist") or "-" for a standalone image,
// whose name is then its path in the pack ("imgs/menu_bg.png").
#include <filesystem>
#include <string>
#include <vector>

namespace resgen {

struct ManifestEntry {
    std::string name;
    int width = 0;
    int height = 0;
    std::string sheet; // empty for a standalone image
    bool standalone() const { return sheet.empty(); }
};

struct Manifest {
    std::vector<ManifestEntry> entries;
    // Sheets in order of first appearance.
    std::vector<std::string> sheets() const;
};

// Parses the manifest. On a malformed line, a duplicate name or a bad size, returns false and
// describes every problem in errors (one per line, with the line number).
bool parseManifest(const std::string& text, Manifest& out, std::string& errors);
bool loadManifest(const std::filesystem::path& path, Manifest& out, std::string& errors);

} // namespace resgen
