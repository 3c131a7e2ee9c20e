#pragma once
// Test helpers for the six text tables: reading one (an XML property list whose root is a
// dictionary of strings), the committed list of text names, the languages and file names,
// the text as the game shows it (backslash as line break) and UTF-8 decoding.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace texttables {

struct Table {
    std::map<std::string, std::string> strings;
    // Anything that makes the file not a plain dictionary of strings, one message each.
    std::vector<std::string> problems;
};

// "en", "zh", "fr", "ru", "ko", "ja".
const std::vector<std::string>& languages();
// "zkgameinfo_" + language + ".plist".
std::string fileName(const std::string& language);
std::filesystem::path sourcePath(const std::string& language);
std::vector<std::string> textNames();

Table load(const std::filesystem::path& plist);
// The value with every backslash turned into a line feed.
std::string shown(const std::string& value);
// The code points of text; ok is cleared when text is not valid UTF-8.
std::u32string decodeUtf8(const std::string& text, bool& ok);

} // namespace texttables
