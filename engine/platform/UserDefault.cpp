#include "engine/platform/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/UserDataDirectory.h"

#include <charconv>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

namespace engine {

namespace {

const char* const SETTINGS_FILE_NAME = "settings.xml";
const char* const ROOT_ELEMENT = "settings";
const char* const ENTRY_ELEMENT = "entry";
const char* const KEY_ATTRIBUTE = "key";
const char* const VALUE_ATTRIBUTE = "value";
const char* const TRUE_TEXT = "true";
const char* const FALSE_TEXT = "false";

std::unique_ptr<UserDefault>& instance() {
    static std::unique_ptr<UserDefault> store;
    return store;
}

std::string& filePath() {
    static std::string path;
    return path;
}

// Values are written as attributes: unlike element text, attributes keep whitespace-only
// values, and the writer escapes line breaks and control characters so they read back as given.
std::string serialize(const std::map<std::string, std::string>& values) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(ROOT_ELEMENT);
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child(ENTRY_ELEMENT);
        entry.append_attribute(KEY_ATTRIBUTE).set_value(key.c_str());
        entry.append_attribute(VALUE_ATTRIBUTE).set_value(value.c_str());
    }
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool parse(const std::string& path, std::map<std::string, std::string>& values,
           std::string& problem) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(path.c_str());
    if (!result) {
        problem = result.description();
        return false;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string(root.name()) != ROOT_ELEMENT) {
        problem = "the root element is not <settings>";
        return false;
    }
    for (const pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element) {
            continue;
        }
        const pugi::xml_attribute key = entry.attribute(KEY_ATTRIBUTE);
        const pugi::xml_attribute value = entry.attribute(VALUE_ATTRIBUTE);
        if (std::string(entry.name()) != ENTRY_ELEMENT || !key || !value) {
            problem = "an element is not <entry key=... value=...>";
            return false;
        }
        values[key.value()] = value.value();
    }
    return true;
}

bool fileExists(const std::string& path) {
    return std::ifstream(path).good();
}

bool hasNulByte(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

} // namespace

UserDefault::UserDefault() {
    load();
}

UserDefault* UserDefault::getInstance() {
    if (!instance()) {
        instance().reset(new UserDefault());
    }
    return instance().get();
}

void UserDefault::destroyInstance() {
    instance().reset();
}

void UserDefault::setFilePath(const std::string& path) {
    filePath() = path;
    if (instance()) {
        instance()->load();
    }
}

std::string UserDefault::getFilePath() {
    return filePath().empty() ? getDefaultFilePath() : filePath();
}

std::string UserDefault::getDefaultFilePath() {
    return UserDataDirectory::get() + SETTINGS_FILE_NAME;
}

void UserDefault::load() {
    values_.clear();
    fileOutOfDate_ = false;
    const std::string path = getFilePath();
    if (!fileExists(path)) {
        log("settings file %s not found; starting with defaults", path.c_str());
        fileOutOfDate_ = true;
        return;
    }
    std::string problem;
    if (!parse(path, values_, problem)) {
        log("settings file %s is damaged (%s); starting with defaults", path.c_str(),
            problem.c_str());
        values_.clear();
        fileOutOfDate_ = true;
    }
}

void UserDefault::set(const std::string& key, std::string value) {
    if (hasNulByte(key) || hasNulByte(value)) {
        log("settings key \"%s\" not stored: keys and values cannot hold NUL bytes", key.c_str());
        return;
    }
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) {
        return;
    }
    values_[key] = std::move(value);
    fileOutOfDate_ = true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    if (found->second == TRUE_TEXT) {
        return true;
    }
    if (found->second == FALSE_TEXT) {
        return false;
    }
    return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value ? TRUE_TEXT : FALSE_TEXT);
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    const std::string& text = found->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return defaultValue;
    }
    return value;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, std::to_string(value));
}

std::string UserDefault::getStringForKey(const std::string& key,
                                         const std::string& defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

bool UserDefault::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void UserDefault::deleteValueForKey(const std::string& key) {
    if (values_.erase(key) != 0) {
        fileOutOfDate_ = true;
    }
}

bool UserDefault::flush() {
    if (!fileOutOfDate_) {
        return true;
    }
    if (!AtomicFile::write(getFilePath(), serialize(values_))) {
        return false;
    }
    fileOutOfDate_ = false;
    return true;
}

} // namespace engine
