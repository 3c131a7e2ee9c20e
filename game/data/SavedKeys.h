// SavedKeys: the names the game state is stored under in the settings store. Array fields
// take one key per element: the base name followed by the element's index in decimal.
#pragma once

namespace SavedKeys {

inline constexpr const char* SAVE_FILE_MARKER = "isHaveSaveFileXml";
inline constexpr const char* MUSIC_ON = "datdakldsoundkdhk";
inline constexpr const char* RESERVED_FLAG = "dalkjfklatta";
inline constexpr const char* SHOW_TEACH = "dadfjaklfantltgame";
inline constexpr const char* MONEY = "ntbjditn01";
inline constexpr const char* EQUIPPED_CAR = "dadjwoeowoeicd";
inline constexpr const char* CURRENT_LEVEL = "dadafdfdtaatvel";
inline constexpr const char* CURRENT_MAP = "dacjkldjklmap";
inline constexpr const char* GAME_MODE = "dadjkhkjsddel";
inline constexpr const char* MAP_PROGRESS = "luvedkve";
// The current map's gem row, as stores have always held it.
inline constexpr const char* CURRENT_BIJOUS = "biduhbthnjou";
// Every map's gem row, element map * 8 + kind, so gems found on other maps survive too.
// Added later than the others: older stores lack it.
inline constexpr const char* ALL_BIJOUS = "biduhbthnjouall";
inline constexpr const char* CAR_OWNED = "ewfkewfdewklshr";
inline constexpr const char* PROP_COUNTS = "daokmnbygnop";
inline constexpr const char* LEVEL_RECORDS = "dadfkdfladjeihdar";

} // namespace SavedKeys
