/*
 * Checks a 32-bit unsigned wrapper whose word in memory differs from the number it stands for.
 * Values go in through the constructor and come back through getValue() or a cast. Arithmetic and
 * comparison are judged by the plain value, and the raw word is looked at in one test alone. The
 * arithmetic cases come from one shared table, so the operators and their compound forms must
 * agree on the same results.
 */
#include "game/data/ZkEncryptData.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr uint32_t MAX_WORD = 0xFFFFFFFFu;

struct ArithmeticCase {
    uint32_t left;
    uint32_t right;
    uint32_t sum;
    // left minus right modulo 2^32: 5 - 7 gives 4294967294.
    uint32_t difference;
};

const ArithmeticCase ARITHMETIC_CASES[] = {
    {0u, 0u, 0u, 0u},
    {200u, 55u, 255u, 145u},
    {5u, 7u, 12u, 4294967294u},
    {MAX_WORD, 1u, 0u, MAX_WORD - 1u},
    {0x80000000u, 0x80000000u, 0u, 0u},
};

TEST(ZkEncryptData, ConstructionReadsBackThePlainValue) {
    EXPECT_EQ(ZkEncryptData().getValue(), 0u);
    for (const uint32_t value : {0u, 1u, 200u, 0x80000000u, MAX_WORD}) {
        const ZkEncryptData guarded(value);
        EXPECT_EQ(guarded.getValue(), value);
        EXPECT_EQ(static_cast<uint32_t>(guarded), value);
    }
}

TEST(ZkEncryptData, MemoryNeverHoldsThePlainValue) {
    for (const uint32_t value : {0u, 200u, 4294967294u}) {
        const ZkEncryptData guarded(value);
        uint32_t word = 0;
        // Equal size means the copy below takes in the whole object, so there is no room for a
        // plain copy beside the stored word.
        static_assert(sizeof(guarded) == sizeof(word));
        std::memcpy(&word, &guarded, sizeof(word));
        EXPECT_NE(word, value);
        EXPECT_EQ(decryptData(word), value);
        EXPECT_EQ(encryptData(value), word);
    }
}

TEST(ZkEncryptData, ArithmeticWrapsModulo2To32) {
    for (const ArithmeticCase& c : ARITHMETIC_CASES) {
        SCOPED_TRACE(testing::Message() << c.left << " and " << c.right);
        const ZkEncryptData left(c.left);
        const ZkEncryptData right(c.right);
        EXPECT_EQ((left + right).getValue(), c.sum);
        EXPECT_EQ((left - right).getValue(), c.difference);
        EXPECT_EQ((left + c.right).getValue(), c.sum);
        EXPECT_EQ((left - c.right).getValue(), c.difference);

        ZkEncryptData accumulated(c.left);
        accumulated += right;
        EXPECT_EQ(accumulated.getValue(), c.sum);
        accumulated -= right;
        // Subtracting must undo the addition even after a wrap: 4294967295 + 1 gives 0, and 0 - 1
        // gives 4294967295 again.
        EXPECT_EQ(accumulated.getValue(), c.left);
        accumulated += c.right;
        EXPECT_EQ(accumulated.getValue(), c.sum);
        accumulated -= c.right;
        EXPECT_EQ(accumulated.getValue(), c.left);
    }
}

TEST(ZkEncryptData, SignedReadingOfAWrappedDifference) {
    ZkEncryptData value(5u);
    value -= 7u;
    // 5 - 7 leaves 4294967294, whose bits read as a signed number are -2.
    EXPECT_EQ(static_cast<int32_t>(value.getValue()), -2);
}

TEST(ZkEncryptData, ComparisonsUseUnsignedPlainValues) {
    const ZkEncryptData two(2u);
    const ZkEncryptData three(3u);
    const ZkEncryptData top(0x80000000u);
    EXPECT_TRUE(three == 3u);
    EXPECT_TRUE(3u == three);
    EXPECT_TRUE(three == 3);
    EXPECT_FALSE(two == three);
    EXPECT_TRUE(two < three);
    EXPECT_FALSE(three < two);
    EXPECT_TRUE(three > two);
    EXPECT_TRUE(three > 2u);
    EXPECT_TRUE(2u < three);
    EXPECT_TRUE(4u > three);
    EXPECT_TRUE(three < 4u);
    EXPECT_FALSE(three > 3u);
    // Unsigned: the top bit makes a value large, never negative.
    EXPECT_TRUE(top > three);
    EXPECT_TRUE(top > 0);
    EXPECT_TRUE(three != two);
}

} // namespace
