/*
 * Loads one table of texts for the device language and answers lookups from it. Creating the
 * instance loads the table at once, so a caller gets it ready to read; loadZkStringData() also
 * settles the font flag that label making reads. Lookups can change the table, since a missing or
 * refused text is stored as empty. Picture names are derived from the device language alone,
 * without the table.
 */
#include "game/ui/ZkTextManager.h"

#include <array>
#include <new>

#include "engine/base/Log.h"
#include "engine/cache/MissingResources.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr const char* TABLE_FILE = "zkgameinfo.plist";
// Index of the dot in TABLE_FILE: "zkgameinfo" fills 0 to 9. It has to change together with that
// name.
constexpr size_t TABLE_FILE_DOT = 10;
constexpr const char* ENGLISH_TABLE_FILE = "zkgameinfo_en.plist";
constexpr const char* ENGLISH_SUFFIX = "_en.";

// A suffix ends in a dot because it takes the place of the file name's single dot.
struct LanguageSuffix {
    engine::LanguageType language;
    const char* suffix;
};

// Languages with a table of their own; every other language reads the English one.
constexpr std::array<LanguageSuffix, 5> LANGUAGE_SUFFIXES = {{
    {engine::LanguageType::CHINESE, "_zh."},
    {engine::LanguageType::FRENCH, "_fr."},
    {engine::LanguageType::RUSSIAN, "_ru."},
    {engine::LanguageType::KOREAN, "_ko."},
    {engine::LanguageType::JAPANESE, "_ja."},
}};

// The dot before a three-letter extension, counted from the end of a picture name.
constexpr size_t EXTENSION_DOT_FROM_END = 4;

constexpr char LINE_BREAK_MARK = '\\';
constexpr char LINE_FEED = '\n';
// Longer texts cost gigabytes to lay out; no text of the game comes near this.
constexpr size_t MAX_TEXT_BYTES = 4096;

const char* suffixFor(engine::LanguageType language) {
    for (const LanguageSuffix& entry : LANGUAGE_SUFFIXES) {
        if (entry.language == language) {
            return entry.suffix;
        }
    }
    return ENGLISH_SUFFIX;
}

ZkTextManager* instance = nullptr;

} // namespace

ZkTextManager* ZkTextManager::getInstance() {
    if (!instance) {
        instance = new (std::nothrow) ZkTextManager();
        if (instance) {
            instance->loadZkStringData();
        }
    }
    return instance;
}

void ZkTextManager::releaseInstance() {
    if (instance) {
        instance->release();
        instance = nullptr;
    }
}

void ZkTextManager::loadZkStringData() {
    std::string fileName = TABLE_FILE;
    // On a French device the dot gives way to "_fr.", making "zkgameinfo_fr.plist".
    fileName.replace(TABLE_FILE_DOT, 1, suffixFor(engine::DeviceLanguage::getCurrentLanguage()));

    engine::FileUtils* files = engine::FileUtils::getInstance();
    useFontFile = false;
    std::string path = files->fullPathForFilename(fileName);
    // A language outside the list already asked for the English file, so finding it leaves the
    // flag false. The flag turns true when this first lookup fails.
    if (path.empty()) {
        fileName = ENGLISH_TABLE_FILE;
        path = files->fullPathForFilename(fileName);
        useFontFile = true;
    }
    // With no file at all the reader logs the English name and gives an empty table.
    strings = files->getValueMapFromFile(path.empty() ? fileName : path);
}

std::string ZkTextManager::getStringByName(const std::string& name) {
    auto found = strings.find(name);
    if (found == strings.end()) {
        engine::MissingResources::report(engine::ResourceKind::TEXT, name);
        strings.emplace(name, engine::Value(std::string()));
        return std::string();
    }
    std::string text = found->second.asString();
    if (text.size() > MAX_TEXT_BYTES) {
        engine::log("text \"%s\" refused: %zu bytes, more than %zu", name.c_str(), text.size(),
                    MAX_TEXT_BYTES);
        engine::MissingResources::report(engine::ResourceKind::TEXT, name);
        // The emptied entry keeps later lookups from logging and reporting the same text again.
        found->second = engine::Value(std::string());
        return std::string();
    }
    for (char& c : text) {
        // The backslash alone is the mark: one\two becomes two lines, while one\ntwo would keep
        // the n at the start of the second. The change is made on a copy, so the table keeps its
        // marks.
        if (c == LINE_BREAK_MARK) {
            c = LINE_FEED;
        }
    }
    return text;
}

std::string& ZkTextManager::replaceAll(std::string& text, const std::string& from,
                                       const std::string& to) {
    // An empty string is found at every position, so the loop below would never end.
    if (from.empty()) {
        return text;
    }
    size_t position = text.find(from);
    while (position != std::string::npos) {
        text.replace(position, from.size(), to);
        // Replacing "a" by "ab" in "aa" gives "aba", resumes at 2, gives "abab", resumes at 4 and
        // stops.
        position = text.find(from, position + to.size());
    }
    return text;
}

std::string ZkTextManager::getLocalImg(const std::string& name) const {
    // The length check also keeps the unsigned subtraction below from wrapping on names shorter
    // than four characters.
    if (engine::DeviceLanguage::getCurrentLanguage() == engine::LanguageType::CHINESE ||
        name.size() < EXTENSION_DOT_FROM_END) {
        return name;
    }
    std::string local = name;
    local.replace(local.size() - EXTENSION_DOT_FROM_END, 1, ENGLISH_SUFFIX);
    return local;
}
