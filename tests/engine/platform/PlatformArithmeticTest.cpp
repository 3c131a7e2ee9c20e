// The game's numbers depend on the C library and the compiler settings: rand() must span 31 bits,
// and single-precision products must be rounded to float, not kept in a wider register.
#include <cfloat>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(PlatformArithmeticTest, RandSpansThirtyOneBits) {
    EXPECT_EQ(RAND_MAX, 2147483647);
    std::srand(1);
    int largest = 0;
    for (int i = 0; i < 1000; ++i) {
        largest = std::max(largest, std::rand());
    }
    EXPECT_GT(largest, 1 << 30) << "fractions rand() / 2^31 must not all be near 0";
}

TEST(PlatformArithmeticTest, FloatProductsAreRoundedToSinglePrecision) {
    EXPECT_EQ(FLT_EVAL_METHOD, 0);
    const struct {
        float base;
        float factor;
        int truncated;
    } cases[] = {
        {1140.0f, 0.65f, 741},
        {12697.0f, 0.7f, 8887},
        {15200.0f, 0.9f, 13680},
    };
    for (const auto& c : cases) {
        // volatile keeps the product from being folded at compile time.
        volatile float base = c.base;
        volatile float factor = c.factor;
        const float product = base * factor;
        EXPECT_EQ(static_cast<int>(product), c.truncated) << c.base << " x " << c.factor;
    }
    volatile float weight = 60.0f;
    const float speedFactor = 300.0f / (weight + 200.0f) - 0.5f;
    EXPECT_EQ(static_cast<double>(speedFactor), static_cast<double>(0.653846145f));
}

} // namespace
