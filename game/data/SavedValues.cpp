/*
 * Turns numbers and flags into stored text and back, testing them on the way in. A checked read
 * looks at the key's presence, then the live value, then the intact generation's, and takes the
 * caller's default last. Replacements are counted per object, while the plain number read and
 * write are static and leave that count alone.
 */
#include "game/data/SavedValues.h"

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "game/data/ZkTools.h"

#include <optional>

namespace {

constexpr const char* TRUE_TEXT = "true";
constexpr const char* FALSE_TEXT = "false";

// Damage raises no error here: "12500" with its fifth encoded character damaged decodes to "125"
// and gives 125, which a range check refuses only if it lies outside.
int32_t decodeNumber(const std::string& encoded) {
    return ZkTools::zkStrToInt(ZkTools::zkDecodeData(encoded));
}

bool holds(SavedValues::Range range, int32_t value) {
    return value >= range.low && value <= range.high;
}

// The match is exact, so "True" or "1" gives no flag.
std::optional<bool> flagOf(const std::string& text) {
    if (text == TRUE_TEXT) {
        return true;
    }
    if (text == FALSE_TEXT) {
        return false;
    }
    return std::nullopt;
}

} // namespace

int32_t SavedValues::readNumber(const std::string& key) {
    return decodeNumber(engine::UserDefault::getInstance()->getStringForKey(key, ""));
}

void SavedValues::writeNumber(const std::string& key, int32_t value) {
    const std::string decimal = ZkTools::zkIntToStr(value);
    engine::UserDefault::getInstance()->setStringForKey(
        key, ZkTools::zkEncodeData(reinterpret_cast<const unsigned char*>(decimal.data()),
                                   decimal.size()));
}

int32_t SavedValues::readNumberIn(const std::string& key, Range range, int32_t fallback) {
    // Only a key added after the save was written can be missing here.
    if (!engine::UserDefault::getInstance()->hasKey(key)) {
        // Without this early return a missing key would read as 0 and, in a range starting at 1,
        // count as a replacement.
        return fallback;
    }
    const int32_t value = readNumber(key);
    if (holds(range, value)) {
        return value;
    }
    // Counted before the source is known: with range 0..3, a stored 7 and an intact 2, the result
    // is 2 and the count still rises.
    ++replaced;
    const std::optional<std::string> intact =
        engine::UserDefault::getInstance()->getIntactStringForKey(key);
    if (intact && holds(range, decodeNumber(*intact))) {
        engine::log("saved value %d of \"%s\" is outside %d..%d; taking %d from the intact "
                    "generation",
                    value, key.c_str(), range.low, range.high, decodeNumber(*intact));
        return decodeNumber(*intact);
    }
    engine::log("saved value %d of \"%s\" is outside %d..%d; using the default %d", value,
                key.c_str(), range.low, range.high, fallback);
    return fallback;
}

bool SavedValues::readFlag(const std::string& key, bool fallback) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (!store->hasKey(key)) {
        return fallback;
    }
    const std::string text = store->getStringForKey(key);
    if (const std::optional<bool> flag = flagOf(text)) {
        return *flag;
    }
    ++replaced;
    const std::optional<std::string> intact = store->getIntactStringForKey(key);
    // The presence test comes first because an empty optional must not be dereferenced.
    if (const std::optional<bool> flag = intact ? flagOf(*intact) : std::nullopt) {
        engine::log("saved flag \"%s\" is neither true nor false; taking %s from the intact "
                    "generation",
                    key.c_str(), *flag ? TRUE_TEXT : FALSE_TEXT);
        return *flag;
    }
    engine::log("saved flag \"%s\" is neither true nor false; using the default %s", key.c_str(),
                fallback ? TRUE_TEXT : FALSE_TEXT);
    return fallback;
}
