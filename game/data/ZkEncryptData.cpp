/*
 * Implements the scrambling and the arithmetic and comparisons built on it, each going through
 * getValue() so that scrambled words are never combined directly.
 */
#include "game/data/ZkEncryptData.h"

namespace {

// Any fixed word will do; it never reaches the saved state, which stores plain values.
constexpr uint32_t SCRAMBLE_MASK = 0x5A3C96E1u;

} // namespace

// XOR with the same mask undoes itself, so decryptData() uses the same operation; 0 is stored as
// the mask itself.
uint32_t encryptData(uint32_t plain) {
    return plain ^ SCRAMBLE_MASK;
}

uint32_t decryptData(uint32_t stored) {
    return stored ^ SCRAMBLE_MASK;
}

ZkEncryptData& ZkEncryptData::operator+=(const ZkEncryptData& other) {
    return *this += other.getValue();
}

ZkEncryptData& ZkEncryptData::operator+=(uint32_t amount) {
    stored = encryptData(getValue() + amount);
    return *this;
}

ZkEncryptData& ZkEncryptData::operator-=(const ZkEncryptData& other) {
    return *this -= other.getValue();
}

// Going below zero wraps: 3 - 5 leaves 4294967294, so compare before subtracting.
ZkEncryptData& ZkEncryptData::operator-=(uint32_t amount) {
    stored = encryptData(getValue() - amount);
    return *this;
}

ZkEncryptData operator+(const ZkEncryptData& a, const ZkEncryptData& b) {
    return ZkEncryptData(a.getValue() + b.getValue());
}

ZkEncryptData operator-(const ZkEncryptData& a, const ZkEncryptData& b) {
    return ZkEncryptData(a.getValue() - b.getValue());
}

// Compares as unsigned, so a value built from -1 ranks above any smaller unsigned number.
bool operator>(const ZkEncryptData& a, const ZkEncryptData& b) {
    return a.getValue() > b.getValue();
}

bool operator<(const ZkEncryptData& a, const ZkEncryptData& b) {
    return a.getValue() < b.getValue();
}

bool operator==(const ZkEncryptData& a, const ZkEncryptData& b) {
    return a.getValue() == b.getValue();
}
