/*
 * Locates the text tables in the source tree, reads them and converts their values for checking. A
 * language code leads through fileName and sourcePath to a path for load, whose strings can then
 * go to shown or decodeUtf8. Bad input is reported as data, in the table's problems or through ok,
 * and whatever was read before the trouble is still returned, so callers must look at those
 * results first.
 */
#include "resources/TextTables.h"

#include "resources/PackFiles.h"

#include <pugixml.hpp>

#include <algorithm>

namespace texttables {

const std::vector<std::string>& languages() {
    static const std::vector<std::string> all{"en", "zh", "fr", "ru", "ko", "ja"};
    return all;
}

std::string fileName(const std::string& language) {
    return "zkgameinfo_" + language + ".plist";
}

std::filesystem::path sourcePath(const std::string& language) {
    return packfiles::sourceDir() / "resources" / "text" / fileName(language);
}

std::vector<std::string> textNames() {
    return packfiles::readLines(packfiles::sourceDir() / "tests" / "resources" / "data" /
                                "TextNames.txt");
}

Table load(const std::filesystem::path& plist) {
    Table table;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(plist.c_str());
    if (!parsed) {
        table.problems.push_back(plist.string() + ": " + parsed.description());
        return table;
    }
    // In pugixml a missing child is a null node that can itself be asked for children, so one test
    // covers both levels.
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        table.problems.push_back(plist.string() + ": the root is not a dictionary");
        return table;
    }
    // Doubles as the parser's state: empty means a key is expected next, otherwise its value is.
    // An empty key element therefore leaves the state unchanged, and the value after it is
    // reported as misplaced.
    std::string key;
    for (pugi::xml_node node : dict.children()) {
        const std::string tag = node.name();
        if (key.empty()) {
            if (tag != "key") {
                table.problems.push_back("<" + tag + "> where a key belongs");
                continue;
            }
            key = node.text().get();
            continue;
        }
        if (tag != "string") {
            table.problems.push_back(key + " holds a <" + tag + ">, not a string");
        } else if (!table.strings.emplace(key, node.text().get()).second) {
            table.problems.push_back(key + " appears twice");
        }
        // Cleared after a bad value too, so one mistake does not shift all later pairs.
        key.clear();
    }
    if (!key.empty()) {
        table.problems.push_back(key + " has no value");
    }
    return table;
}

std::string shown(const std::string& value) {
    std::string text = value;
    // Replacing single bytes is sound in UTF-8, where a backslash byte never occurs inside a
    // longer character.
    std::replace(text.begin(), text.end(), '\\', '\n');
    return text;
}

std::u32string decodeUtf8(const std::string& text, bool& ok) {
    ok = true;
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = -1; // continuation bytes after the lead byte
        if (lead < 0x80) {
            extra = 0;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
        }
        // Refuses a byte that cannot start a character, and a character cut off by the end of the
        // text.
        if (extra < 0 || text.size() - i <= static_cast<size_t>(extra)) {
            ok = false;
            return out;
        }
        // Keeps the lead byte's payload bits. For E9 87 91, extra is 2 and the mask 0x0F: 9, then
        // 0x247, then 0x91D1.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                return out;
            }
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

} // namespace texttables
