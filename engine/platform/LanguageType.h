// LanguageType is the device language as the game distinguishes it: the languages it ships
// texts for, English, and everything else.
#pragma once

namespace engine {

enum class LanguageType {
    ENGLISH,
    CHINESE,
    FRENCH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    OTHERS,
};

} // namespace engine
