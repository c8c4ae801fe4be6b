// Numbers from outside brought into range: no wrap, no undefined cast, the nearest end instead.
#include "engine/base/Saturate.h"
#include "engine/base/Value.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Feeds saturate and the saturating operations values inside, at and just past the ends of the
// target type, and expects the end itself when the true result does not fit. Fractions drop toward
// zero and NaN becomes 0. The last test follows the same rule through Number, which is given a
// double and asked for an int.
TEST(Saturate, FloatingValuesBecomeTheNearestWholeNumberInRange) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int asInt;
        int64_t asWhole;
    } cases[] = {
        {std::nan(""), 0, 0},
        {inf, INT_MAX, INT64_MAX},
        {-inf, INT_MIN, INT64_MIN},
        {1e300, INT_MAX, INT64_MAX},
        {-1e300, INT_MIN, INT64_MIN},
        {2147483647.9, INT_MAX, 2147483647},
        {2147483648.0, INT_MAX, 2147483648},
        {-2147483648.9, INT_MIN, -2147483648},
        {-2147483649.0, INT_MIN, -2147483649},
        {9223372036854775808.0, INT_MAX, INT64_MAX},      // 2^63: one past the largest
        {-9223372036854775808.0, INT_MIN, INT64_MIN},
        {12.9, 12, 12},
        {-12.9, -12, -12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(saturate<int>(c.value), c.asInt) << c.value;
        EXPECT_EQ(saturate<int64_t>(c.value), c.asWhole) << c.value;
        // 2147483647.9 turns into 2147483648 when narrowed to float, so the expected value is
        // worked out from the float and not taken from the table.
        EXPECT_EQ(saturate<int>(static_cast<float>(c.value)), saturate<int>(static_cast<double>(static_cast<float>(c.value))));
    }
    EXPECT_EQ(saturate<uint32_t>(-1.0), 0u);
    EXPECT_EQ(saturate<uint32_t>(5e9), UINT32_MAX);
}

TEST(Saturate, WholeNumbersNarrowToTheNearestEnd) {
    EXPECT_EQ(saturate<int>(int64_t{1} << 40), INT_MAX);
    EXPECT_EQ(saturate<int>(-(int64_t{1} << 40)), INT_MIN);
    // Read as signed, UINT64_MAX would be -1 and seem to fit.
    EXPECT_EQ(saturate<int>(uint64_t{UINT64_MAX}), INT_MAX);
    // Turned unsigned before the comparison, -5 would be 4294967291 and pass as in range.
    EXPECT_EQ(saturate<uint32_t>(-5), 0u);
    EXPECT_EQ(saturate<int>(int64_t{-7}), -7);
}

TEST(Saturate, SumsDifferencesAndProductsStopAtTheEnds) {
    EXPECT_EQ(saturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(saturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(saturatingAdd(40, 2), 42);
    // The true result is 150 + 2147483648. INT_MIN has no positive counterpart in int, so adding
    // the negated operand would already overflow.
    EXPECT_EQ(saturatingSub(150, INT_MIN), INT_MAX);
    EXPECT_EQ(saturatingSub(INT_MIN, 1), INT_MIN);
    EXPECT_EQ(saturatingSub(10, 3), 7);
    EXPECT_EQ(saturatingMul(INT_MAX / 2, 25), INT_MAX);
    EXPECT_EQ(saturatingMul(INT_MIN / 2, 25), INT_MIN);
    EXPECT_EQ(saturatingMul(-3, 25), -75);
    EXPECT_EQ(saturatingAdd<int64_t>(INT64_MAX, 5), INT64_MAX);
}

TEST(Saturate, ABoxedNumberOfAnySizeKeepsAnIntInRange) {
    AutoreleasePool::shared().drain();
    EXPECT_EQ(Number::create(1e300)->getIntValue(), INT_MAX);
    EXPECT_EQ(Number::create(-1e300)->getIntValue(), INT_MIN);
    EXPECT_EQ(Number::create(std::nan(""))->getIntValue(), 0);
    EXPECT_EQ(Number::create(-3.99)->getIntValue(), -3);
    AutoreleasePool::shared().drain();
}

} // namespace
