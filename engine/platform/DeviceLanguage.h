// DeviceLanguage answers which language the user reads, from the POSIX locale variables in
// their order of precedence (LC_ALL, then LC_MESSAGES, then LANG; the first one set wins), unless
// an override is set (the --lang flag, tests). Locale names look like "zh_CN.UTF-8", "fr_FR@euro"
// or "C"; only the language part counts, and "C" and "POSIX" mean English.
#pragma once

#include "engine/platform/LanguageType.h"

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

class DeviceLanguage {
public:
    static LanguageType getCurrentLanguage();

    // Accepts a language code ("fr") or a locale name ("fr_FR.UTF-8"). Returns false, and keeps
    // the previous override, when the name is not a language tag; a language without texts
    // of its own (OTHERS, shown in English) is logged.
    static bool setOverride(const std::string& localeName);
    // At most MAX_TAG_LENGTH letters, digits and "_-.@", starting with one to eight letters:
    // a language code or locale name, never a path.
    static bool isLanguageTag(const std::string& name);
    static constexpr std::size_t MAX_TAG_LENGTH = 35;
    static void clearOverride();

    // The language of a locale name; nullopt when the name is empty or has no language part.
    static std::optional<LanguageType> fromLocaleName(const std::string& localeName);
    // The language from the given variable values (empty = unset), for tests.
    static LanguageType fromEnvironment(const std::string& lcAll, const std::string& lcMessages,
                                        const std::string& lang);
    // The two-letter code: "en", "zh", "fr", "ru", "ko", "ja"; "" for OTHERS.
    static std::string codeOf(LanguageType language);
};

} // namespace engine
