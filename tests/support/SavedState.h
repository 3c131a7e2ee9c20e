// SavedState: the saved game as it lies in the settings store, read and written under the
// key names the game is known to use, with the number encoding done here on the test's side
// (its own alphabet and bit layout), so a test sees what another build would read back.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace testsupport::saved {

// Booleans.
inline constexpr const char* FIRST_RUN = "isHaveSaveFileXml";
inline constexpr const char* MUSIC = "datdakldsoundkdhk";
inline constexpr const char* RESERVED = "dalkjfklatta";
inline constexpr const char* TUTORIAL = "dadfjaklfantltgame";
// Numbers.
inline constexpr const char* GOLD = "ntbjditn01";
inline constexpr const char* EQUIPPED = "dadjwoeowoeicd";
inline constexpr const char* LEVEL = "dadafdfdtaatvel";
inline constexpr const char* MAP = "dacjkldjklmap";
inline constexpr const char* MODE = "dadjkhkjsddel";
// Arrays, one key per element: the base key and the element's index.
inline constexpr const char* PROGRESS = "luvedkve";         // 4 maps
inline constexpr const char* GEMS = "biduhbthnjou";         // 8 gems of the current map
inline constexpr const char* OWNED = "ewfkewfdewklshr";     // 6 machines
inline constexpr const char* PROPS = "daokmnbygnop";        // 5 prop kinds
inline constexpr const char* RECORDS = "dadfkdfladjeihdar"; // 110 level slots

// The 64 characters of the saved-number code, position 0 first.
inline constexpr const char* ALPHABET =
    "pmcCDfv5rdI6jNnEWXAz4RJY9OslQx2o3gu1/VK8iZBthPb0LS7eMywqakTG+HFU";

inline std::string key(const std::string& base, int index) {
    return base + std::to_string(index);
}

// The code of a text, and the text a code gives (decoding stops at "=" or a foreign
// character).
std::string encode(const std::string& text);
std::string decode(const std::string& code);

// The stored string under `key`, or nullopt when the key is missing.
std::optional<std::string> stored(const std::string& key);
// The decoded text of a number key ("" when missing) and its value as atoi reads it.
std::string text(const std::string& key);
int32_t number(const std::string& key);
std::optional<bool> flag(const std::string& key);

void storeNumber(const std::string& key, int32_t value);
void storeText(const std::string& key, const std::string& storedText);
void storeFlag(const std::string& key, bool value);
// Writes the store's file now.
void flush();

// Every key and value of a settings file as it lies on disk (empty when it does not parse).
std::map<std::string, std::string> fileEntries(const std::string& path);

} // namespace testsupport::saved
