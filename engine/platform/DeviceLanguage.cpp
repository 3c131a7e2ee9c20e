/*
 * Works out the device language from a forced override or, failing that, from the locale variables
 * of the environment. Locale names are reduced to their lowercase language part and looked up in
 * one table, which codeOf reads in the other direction. The override is the only state;
 * setOverride stores it after checking the name, and getCurrentLanguage consults it before the
 * environment on every call.
 */
#include "engine/platform/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Quoted.h"

namespace engine {

namespace {

struct LanguageCode {
    const char* code;
    LanguageType language;
};

// Codes are compared with lowercased text, so they must be written in lowercase. A language left
// out of this table is reported as OTHERS and has no code.
const std::array<LanguageCode, 6> LANGUAGE_CODES = {{
    {"en", LanguageType::ENGLISH},
    {"zh", LanguageType::CHINESE},
    {"fr", LanguageType::FRENCH},
    {"ru", LanguageType::RUSSIAN},
    {"ko", LanguageType::KOREAN},
    {"ja", LanguageType::JAPANESE},
}};

// The locales that are English by definition rather than by a language code.
const std::array<const char*, 2> PORTABLE_LOCALES = {"c", "posix"};

// Characters that end the language part of a locale name: territory, codeset, modifier.
const char* const LANGUAGE_TERMINATORS = "_-.@";

std::optional<LanguageType>& languageOverride() {
    static std::optional<LanguageType> language;
    return language;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string lowercase(std::string text) {
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// "zh_CN.UTF-8" is cut at the underscore to "zh" and gives CHINESE, "C.UTF-8" becomes "c" and
// gives ENGLISH, and "pt_BR" gives OTHERS. A name with nothing before the first terminator, such
// as "_US", gives no value, which callers must tell apart from OTHERS.
std::optional<LanguageType> DeviceLanguage::fromLocaleName(const std::string& localeName) {
    const std::string language =
        lowercase(localeName.substr(0, localeName.find_first_of(LANGUAGE_TERMINATORS)));
    if (language.empty()) {
        return std::nullopt;
    }
    if (std::find(PORTABLE_LOCALES.begin(), PORTABLE_LOCALES.end(), language) !=
        PORTABLE_LOCALES.end()) {
        return LanguageType::ENGLISH;
    }
    for (const LanguageCode& entry : LANGUAGE_CODES) {
        if (language == entry.code) {
            return entry.language;
        }
    }
    return LanguageType::OTHERS;
}

LanguageType DeviceLanguage::fromEnvironment(const std::string& lcAll,
                                             const std::string& lcMessages,
                                             const std::string& lang) {
    // The first non-empty variable decides, even when it names no language: an lcAll of "_US"
    // gives ENGLISH without lang being looked at.
    for (const std::string* value : {&lcAll, &lcMessages, &lang}) {
        if (!value->empty()) {
            return fromLocaleName(*value).value_or(LanguageType::ENGLISH);
        }
    }
    return LanguageType::ENGLISH;
}

LanguageType DeviceLanguage::getCurrentLanguage() {
    if (languageOverride()) {
        return *languageOverride();
    }
    return fromEnvironment(environment("LC_ALL"), environment("LC_MESSAGES"), environment("LANG"));
}

// Stricter than fromLocaleName: the name must be of limited length, use only letters, digits and
// terminators, and start with one to eight letters. "zh_CN" passes, while "e1_US" fails on the
// digit in its language part.
bool DeviceLanguage::isLanguageTag(const std::string& name) {
    constexpr std::size_t MAX_LANGUAGE_LETTERS = 8;
    if (name.empty() || name.size() > MAX_TAG_LENGTH) {
        return false;
    }
    const auto allowed = [](unsigned char c) {
        return std::isalnum(c) != 0 || std::strchr(LANGUAGE_TERMINATORS, c) != nullptr;
    };
    if (!std::all_of(name.begin(), name.end(), allowed)) {
        return false;
    }
    // Without a terminator this is npos, and substr then takes the whole name.
    const std::size_t letters = name.find_first_of(LANGUAGE_TERMINATORS);
    const std::string language = name.substr(0, letters);
    return !language.empty() && language.size() <= MAX_LANGUAGE_LETTERS &&
           std::all_of(language.begin(), language.end(),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool DeviceLanguage::setOverride(const std::string& localeName) {
    const std::optional<LanguageType> language = fromLocaleName(localeName);
    // A refused name returns before anything is stored, so an earlier override stays in force.
    if (!language || !isLanguageTag(localeName)) {
        return false;
    }
    // The text tables of other languages fall back to English.
    if (*language == LanguageType::OTHERS) {
        log("no texts in the language %s; showing English", Quoted::of(localeName).c_str());
    }
    languageOverride() = language;
    return true;
}

void DeviceLanguage::clearOverride() {
    languageOverride().reset();
}

// OTHERS is not in the table, so it ends in the empty string.
std::string DeviceLanguage::codeOf(LanguageType language) {
    for (const LanguageCode& entry : LANGUAGE_CODES) {
        if (entry.language == language) {
            return entry.code;
        }
    }
    return "";
}

} // namespace engine
