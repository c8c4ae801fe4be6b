// Rounding a float halves away from zero gives what std::lround gives, at the halves, just beside
// them, across the range a colour channel uses and beyond it.
#include "engine/base/Round.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace {

using engine::roundHalfAway;

TEST(Round, AgreesWithLroundAtAndBesideEveryHalf) {
    for (int whole = -1000; whole <= 1000; ++whole) {
        const float half = static_cast<float>(whole) + 0.5f;
        for (const float v : {half, std::nextafter(half, -INFINITY), std::nextafter(half, INFINITY),
                              static_cast<float>(whole), std::nextafter(static_cast<float>(whole), INFINITY)})
            ASSERT_EQ(roundHalfAway(v), std::lround(v)) << v;
    }
    // the largest float below a half, which rounds up if the half is added in float
    EXPECT_EQ(roundHalfAway(0.49999997f), 0);
    EXPECT_EQ(roundHalfAway(-0.49999997f), 0);
    EXPECT_EQ(roundHalfAway(-0.0f), 0);
    EXPECT_EQ(roundHalfAway(std::numeric_limits<float>::denorm_min()), 0);
}

TEST(Round, AgreesWithLroundOnAnyFloatOfUsableSize) {
    std::mt19937 chance(11);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 200000; ++i) {
        const float v = std::bit_cast<float>(bits(chance));
        if (!std::isfinite(v) || std::fabs(v) >= 1e18f) continue;   // beyond what a long holds
        ASSERT_EQ(roundHalfAway(v), std::lround(v)) << v;
    }
    for (const float v : {1e9f, -1e9f, 3.5e9f, 123456789.5f, 16777217.0f})
        EXPECT_EQ(roundHalfAway(v), std::lround(v)) << v;
}

} // namespace
