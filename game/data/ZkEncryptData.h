// ZkEncryptData: a guarded unsigned 32-bit number for the values that matter to the player's
// progress (gold, counts, indices, records). The plain value never sits in memory: the one
// stored word is the value scrambled with a fixed mask, and every operation unscrambles it,
// works on the plain value and scrambles the result back. Arithmetic wraps modulo 2^32.
// Copied by value; owns nothing.
#pragma once

#include <concepts>
#include <cstdint>

uint32_t encryptData(uint32_t plain);
uint32_t decryptData(uint32_t stored);

class ZkEncryptData {
public:
    ZkEncryptData() : ZkEncryptData(0u) {}
    ZkEncryptData(uint32_t value) : stored(encryptData(value)) {}

    uint32_t getValue() const { return decryptData(stored); }
    operator uint32_t() const { return getValue(); }

    ZkEncryptData& operator+=(const ZkEncryptData& other);
    ZkEncryptData& operator+=(uint32_t amount);
    ZkEncryptData& operator-=(const ZkEncryptData& other);
    ZkEncryptData& operator-=(uint32_t amount);

private:
    uint32_t stored;
};

// The number side of the mixed operators takes any integer type and is compared or combined
// as unsigned, so that `money > 0` or `money - price` with an int needs no cast and never
// falls back to the built-in operators through the conversion.
ZkEncryptData operator+(const ZkEncryptData& a, const ZkEncryptData& b);
ZkEncryptData operator-(const ZkEncryptData& a, const ZkEncryptData& b);
bool operator>(const ZkEncryptData& a, const ZkEncryptData& b);
bool operator<(const ZkEncryptData& a, const ZkEncryptData& b);
bool operator==(const ZkEncryptData& a, const ZkEncryptData& b);

template <std::integral T> ZkEncryptData operator+(const ZkEncryptData& a, T b) {
    return ZkEncryptData(a.getValue() + static_cast<uint32_t>(b));
}
template <std::integral T> ZkEncryptData operator-(const ZkEncryptData& a, T b) {
    return ZkEncryptData(a.getValue() - static_cast<uint32_t>(b));
}
template <std::integral T> bool operator>(const ZkEncryptData& a, T b) {
    return a.getValue() > static_cast<uint32_t>(b);
}
template <std::integral T> bool operator<(const ZkEncryptData& a, T b) {
    return a.getValue() < static_cast<uint32_t>(b);
}
template <std::integral T> bool operator==(const ZkEncryptData& a, T b) {
    return a.getValue() == static_cast<uint32_t>(b);
}
template <std::integral T> bool operator>(T a, const ZkEncryptData& b) {
    return static_cast<uint32_t>(a) > b.getValue();
}
template <std::integral T> bool operator<(T a, const ZkEncryptData& b) {
    return static_cast<uint32_t>(a) < b.getValue();
}
template <std::integral T> bool operator==(T a, const ZkEncryptData& b) {
    return static_cast<uint32_t>(a) == b.getValue();
}
