// SavedValues reads the saved state's numbers and flags back from the settings store and
// refuses what the game can never have written: a number outside its range, or a flag that is
// neither true nor false. Such a value is taken from the intact generation the store keeps
// beside its file when that one holds a sound value, else it is the caller's default; each
// replacement is logged once and counted, so the caller knows the file was not sound.
// Numbers are the encoded text of their signed decimal form (see ZkTools).
#pragma once

#include <cstdint>
#include <string>

class SavedValues {
public:
    struct Range {
        int32_t low;
        int32_t high;
    };

    // The number as stored: a missing or damaged key reads as 0, or as the number its
    // undamaged start spells.
    static int32_t readNumber(const std::string& key);
    static void writeNumber(const std::string& key, int32_t value);

    // The number when it lies within `range`; otherwise the intact generation's, or
    // `fallback`. A missing key gives `fallback` unlogged.
    int32_t readNumberIn(const std::string& key, Range range, int32_t fallback);
    // The flag when it is stored as true or false; a missing key gives `fallback` unlogged.
    bool readFlag(const std::string& key, bool fallback);

    // How many values were replaced.
    int getReplacedCount() const { return replaced; }

private:
    int replaced = 0;
};
