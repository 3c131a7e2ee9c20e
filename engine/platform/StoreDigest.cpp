#include "engine/platform/StoreDigest.h"

#include <cstdint>
#include <string_view>

namespace engine {

namespace {

// 64-bit FNV-1a: any one changed byte changes the result, since each step is a bijection.
constexpr uint64_t OFFSET_BASIS = 0xcbf29ce484222325ULL;
constexpr uint64_t PRIME = 0x100000001b3ULL;
constexpr int HEX_DIGITS = 16;
constexpr int BITS_PER_DIGIT = 4;

void mix(uint64_t& hash, std::string_view bytes) {
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= PRIME;
    }
}

// Lengths go in first, so that no entry can borrow bytes from its neighbour.
void mixField(uint64_t& hash, const std::string& field) {
    mix(hash, std::to_string(field.size()));
    mix(hash, ":");
    mix(hash, field);
}

} // namespace

std::string StoreDigest::of(const std::map<std::string, std::string>& values) {
    uint64_t hash = OFFSET_BASIS;
    for (const auto& [key, value] : values) {
        if (key == KEY) {
            continue;
        }
        mixField(hash, key);
        mixField(hash, value);
    }
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text(HEX_DIGITS, '0');
    for (int i = HEX_DIGITS - 1; i >= 0; --i, hash >>= BITS_PER_DIGIT) {
        text[static_cast<std::size_t>(i)] = DIGITS[hash & 0xF];
    }
    return text;
}

} // namespace engine
