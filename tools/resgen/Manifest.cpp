/*
 * Reads the list of pictures to generate, one per line as name, width, height and sheet, with "-"
 * for a picture that belongs to no sheet. loadManifest reads the whole file and hands its text to
 * parseManifest, which checks each line and gathers all problems into one message instead of
 * stopping at the first. Manifest::sheets later derives the sheet list from the entries.
 */
#include "tools/resgen/Manifest.h"

#include <fstream>
#include <set>
#include <sstream>

namespace resgen {
namespace {

constexpr int kMaxPictureSide = 4096;
constexpr const char* kStandaloneMark = "-";

// The strict comparison demands at least one character between prefix and suffix, so "res/.plist"
// is refused.
bool validSheetName(const std::string& sheet) {
    const std::string prefix = "res/", suffix = ".plist";
    return sheet.size() > prefix.size() + suffix.size() && sheet.starts_with(prefix) &&
           sheet.ends_with(suffix);
}

// Names become paths in the pack: refuse anything that could leave it.
bool safeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos)
        return false;
    std::istringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..")
            return false;
    return name.ends_with(".png");
}

} // namespace

// Sheets come in order of first appearance; the set only filters out repeats.
std::vector<std::string> Manifest::sheets() const {
    std::vector<std::string> result;
    std::set<std::string> seen;
    for (const ManifestEntry& entry : entries)
        if (!entry.standalone() && seen.insert(entry.sheet).second)
            result.push_back(entry.sheet);
    return result;
}

// Entries are appended to out without clearing it, and lines with a bad size, name or sheet are
// still added, so out should be used only when the result is true.
bool parseManifest(const std::string& text, Manifest& out, std::string& errors) {
    std::istringstream lines(text);
    std::string line;
    std::set<std::string> names;
    int lineNumber = 0;
    std::ostringstream problems;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the numbers in messages match the file.
        ++lineNumber;
        std::istringstream fields(line);
        ManifestEntry entry;
        std::string sheet, extra;
        if (!(fields >> entry.name) || entry.name.front() == '#')
            continue;
        if (!(fields >> entry.width >> entry.height >> sheet) || (fields >> extra)) {
            problems << "line " << lineNumber << ": expected name, width, height, sheet\n";
            continue;
        }
        if (entry.width <= 0 || entry.height <= 0 || entry.width > kMaxPictureSide ||
            entry.height > kMaxPictureSide)
            problems << "line " << lineNumber << ": bad size for " << entry.name << "\n";
        if (!safeName(entry.name))
            problems << "line " << lineNumber << ": bad picture name " << entry.name << "\n";
        if (sheet != kStandaloneMark) {
            // Cutting the 6 characters of ".plist" turns "res/ui.plist" into "res/ui.png", which
            // lets safeName check the sheet's path as well. validSheetName must come first, as it
            // guarantees the name is long enough to cut.
            if (!validSheetName(sheet) || !safeName(sheet.substr(0, sheet.size() - 6) + ".png"))
                problems << "line " << lineNumber << ": bad sheet name " << sheet << "\n";
            entry.sheet = sheet;
        }
        if (!names.insert(entry.name).second)
            problems << "line " << lineNumber << ": " << entry.name << " listed twice\n";
        // The move empties entry, so it has to follow the checks that still read the name.
        out.entries.push_back(std::move(entry));
    }
    errors = problems.str();
    return errors.empty();
}

bool loadManifest(const std::filesystem::path& path, Manifest& out, std::string& errors) {
    std::ifstream in(path);
    if (!in) {
        errors = "cannot read " + path.string() + "\n";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseManifest(text.str(), out, errors);
}

} // namespace resgen
