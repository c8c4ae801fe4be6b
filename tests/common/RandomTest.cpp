/*
 * Checks the range, spread and repeatability of OrvikCommon's GetRandom, which draws from the
 * engine's shared generator. Each test seeds that generator first, so the results are the same on
 * every run and do not depend on the order of the tests.
 */
#include "common/OrvikCommon.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {
OrvikCommon& Common() { return *OrvikCommon::getInstance(); }
}

TEST(GetRandom, ASingleValueRangeAlwaysGivesIt) {
    engine::seedRandom(1);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Common().GetRandom(3, 3), 3);
}

TEST(GetRandom, BothEndsAreReachedAndNothingOutside) {
    engine::seedRandom(2);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Common().GetRandom(0, 1));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    seen.clear();
    for (int i = 0; i < 2000; ++i) seen.insert(Common().GetRandom(-3, 3));
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST(GetRandom, DrawsFallUniformlyIntoBuckets) {
    engine::seedRandom(7);
    constexpr int kDraws = 100000;
    std::vector<int> counts(10);
    // Shifts 10..19 to the indexes 0..9. A draw outside the range makes at() throw instead of
    // writing past the vector.
    for (int i = 0; i < kDraws; ++i) ++counts.at(Common().GetRandom(10, 19) - 10);
    // sd of a bucket is about 95: 5 sd either way
    for (int count : counts) EXPECT_NEAR(count, kDraws / 10, 475);
}

TEST(GetRandom, TheSameSeedGivesTheSameSequence) {
    std::vector<int> first, second;
    engine::seedRandom(42);
    for (int i = 0; i < 50; ++i) first.push_back(Common().GetRandom(0, 999));
    engine::seedRandom(42);
    for (int i = 0; i < 50; ++i) second.push_back(Common().GetRandom(0, 999));
    EXPECT_EQ(first, second);
}

TEST(GetRandom, TheFullIntRangeAddsTheRawDrawToMin) {
    engine::seedRandom(9);
    // A copy of the generator's state: it yields the same raw numbers without advancing the shared
    // one.
    std::mt19937 twin = engine::random();
    for (int i = 0; i < 20; ++i) {
        const uint32_t raw = static_cast<uint32_t>(twin());
        // The full range has 2^32 values, a count that does not fit in 32 bits. Adding in unsigned
        // arithmetic wraps instead of overflowing: raw 0 gives INT_MIN and raw 0xFFFFFFFF gives
        // INT_MAX. The twin stays in step only if each call draws exactly once.
        EXPECT_EQ(Common().GetRandom(INT_MIN, INT_MAX), static_cast<int>(raw + 0x80000000u));
    }
}

TEST(GetRandom, AnEmptyRangeGivesMinWithoutDrawing) {
    engine::seedRandom(5);
    const std::mt19937 before = engine::random();
    EXPECT_EQ(Common().GetRandom(5, 3), 5);
    // Compares the complete generator states, so even a single discarded draw would be noticed.
    EXPECT_TRUE(before == engine::random());
}
