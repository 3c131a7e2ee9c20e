/*
 * Reads and writes settings through the UserDefault singleton and turns text into a code over
 * ALPHABET and back. A number is stored as the code of its decimal digits: storeNumber goes
 * through encode, while text and number come back through decode. storeText puts its string in as
 * given, so it must already be encoded if text or number is to read it, and flags use no code at
 * all. fileEntries goes past the store and parses a file, so it shows what has reached the disk.
 */
#include "SavedState.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/platform/UserDefault.h"

namespace testsupport::saved {

namespace {

constexpr int GROUP_BYTES = 3;
constexpr int GROUP_CHARACTERS = 4;
constexpr int BITS = 6;
constexpr unsigned SIX_BITS = 0x3F;
constexpr char FILL = '=';

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

} // namespace

// Three bytes make a 24-bit group that is cut into four 6-bit positions; bytes missing at the end
// count as zero. A group of n bytes gives n + 1 characters and is filled up to four. "7" is 0x37,
// so the group is 0x370000, which gives positions 13 and 48 and then two fills.
std::string encode(const std::string& text) {
    std::string code;
    for (std::size_t at = 0; at < text.size(); at += GROUP_BYTES) {
        const std::size_t bytes = std::min<std::size_t>(GROUP_BYTES, text.size() - at);
        unsigned group = 0;
        for (int i = 0; i < GROUP_BYTES; ++i) {
            const std::size_t index = at + static_cast<std::size_t>(i);
            group =
                (group << 8) | (index < text.size() ? static_cast<unsigned char>(text[index]) : 0u);
        }
        for (std::size_t i = 0; i <= bytes; ++i) {
            code += ALPHABET[(group >> (BITS * (GROUP_CHARACTERS - 1 - static_cast<int>(i)))) &
                             SIX_BITS];
        }
        code.append(GROUP_BYTES - bytes, FILL);
    }
    return code;
}

std::string decode(const std::string& code) {
    std::string text;
    unsigned group = 0;
    int held = 0;
    for (const char c : code) {
        // strchr also finds the terminating zero, so a zero byte in the code would pass as
        // position 64 if it were not turned away first.
        const char* found = c != '\0' ? std::strchr(ALPHABET, c) : nullptr;
        if (found == nullptr) {
            break;
        }
        group = (group << BITS) | static_cast<unsigned>(found - ALPHABET);
        if (++held == GROUP_CHARACTERS) {
            text += static_cast<char>((group >> 16) & 0xFF);
            text += static_cast<char>((group >> 8) & 0xFF);
            text += static_cast<char>(group & 0xFF);
            group = 0;
            held = 0;
        }
    }
    // Two leftover characters give one byte, three give two.
    if (held >= 2) {
        // Moves the held bits to the top of the 24, where the shifts of a full group apply.
        // Positions 13 and 48 make 0x370, shifted by 12 to 0x370000, whose top byte is "7". A
        // single leftover character holds six bits, too few for a byte, and is dropped.
        group <<= BITS * (GROUP_CHARACTERS - held);
        text += static_cast<char>((group >> 16) & 0xFF);
        if (held == 3) {
            text += static_cast<char>((group >> 8) & 0xFF);
        }
    }
    return text;
}

std::optional<std::string> stored(const std::string& key) {
    if (!store()->hasKey(key)) {
        return std::nullopt;
    }
    return store()->getStringForKey(key);
}

std::string text(const std::string& key) {
    const std::optional<std::string> code = stored(key);
    return code ? decode(*code) : "";
}

int32_t number(const std::string& key) {
    // A missing key gives 0 just as a stored 0 does; stored tells the two apart.
    return static_cast<int32_t>(std::atoi(text(key).c_str()));
}

std::optional<bool> flag(const std::string& key) {
    if (!store()->hasKey(key)) {
        return std::nullopt;
    }
    return store()->getBoolForKey(key);
}

void storeNumber(const std::string& key, int32_t value) {
    store()->setStringForKey(key, encode(std::to_string(value)));
}

void storeText(const std::string& key, const std::string& storedText) {
    store()->setStringForKey(key, storedText);
}

void storeFlag(const std::string& key, bool value) {
    store()->setBoolForKey(key, value);
}

void flush() {
    store()->flush();
}

std::map<std::string, std::string> fileEntries(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    std::map<std::string, std::string> entries;
    std::string problem;
    if (!engine::UserDefault::parseText(text, entries, problem)) {
        // Drops whatever a failed parse had already put in, so a broken file does not pass for a
        // short one.
        entries.clear();
    }
    return entries;
}

} // namespace testsupport::saved
