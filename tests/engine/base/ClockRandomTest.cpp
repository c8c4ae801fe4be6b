// The shared clock and the shared random generator.
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(ClockTest, StartsAtTheSystemTime) {
    const double start = static_cast<double>(std::time(nullptr));
    // The clock is shared by the whole process and the tests below leave it moved, so this holds
    // only while nothing has set it yet.
    EXPECT_NEAR(Clock::shared().now(), start, 5.0);
}

TEST(ClockTest, SetAndAdvanceMoveItAndSecondsAreFloored) {
    Clock& clock = Clock::shared();
    clock.set(1000.75);
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(clock.now(), 1001.25);
    EXPECT_EQ(clock.unixSeconds(), 1001);
    // Below zero, flooring and truncation differ: -1.5 floors to -2, where a plain cast to an
    // integer would give -1.
    clock.set(-1.5);
    EXPECT_EQ(clock.unixSeconds(), -2);
}

TEST(ClockTest, LocalTimeFollowsTheClockInTheProcessTimeZone) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // 1970 has 365 days, so the day part ends exactly at new year and tm_yday is 0; 3661.9 is one
    // hour, one minute and 1.9 seconds, floored to 1.
    Clock::shared().set(365.0 * 86400 + 3661.9);   // 1971-01-01 01:01:01.9
    std::tm t = Clock::shared().localTime();
    EXPECT_EQ(t.tm_year, 71);
    EXPECT_EQ(t.tm_yday, 0);
    EXPECT_EQ(t.tm_hour, 1);
    EXPECT_EQ(t.tm_min, 1);
    EXPECT_EQ(t.tm_sec, 1);

    ::setenv("TZ", "JST-9", 1);
    ::tzset();
    // POSIX writes zones with the sign reversed, so JST-9 is nine hours ahead of UTC: the same
    // instant moves from hour 1 to hour 10.
    t = Clock::shared().localTime();
    EXPECT_EQ(t.tm_hour, 10);
}

TEST(ClockTest, RealTimeComesFromTheSystemOrFromTheSourceATestGives) {
    Clock& clock = Clock::shared();
    const double first = clock.realSeconds();
    EXPECT_GE(clock.realSeconds(), first) << "real time never runs backwards";

    double stalled = 500;
    // The source holds a reference to a local variable, so it has to be taken out again before
    // this test returns.
    clock.setRealSource([&] { return stalled; });
    EXPECT_EQ(clock.realSeconds(), 500);
    stalled += 15;
    EXPECT_EQ(clock.realSeconds(), 515);

    clock.setRealSource({});
    EXPECT_GE(clock.realSeconds(), first);
    EXPECT_LT(clock.realSeconds(), first + 60);
}

TEST(RandomTest, UnseededStartsFromAReportedSeedAndSeedingRepeats) {
    // the seed it drew for itself replays its draws
    const uint32_t first = engine::random()();
    // This matches only if the draw above was the generator's first since seeding, as the
    // reference starts at the beginning of the sequence.
    std::mt19937 reference(engine::randomSeed());
    EXPECT_EQ(first, reference());

    seedRandom(7);
    const uint32_t a1 = engine::random()(), a2 = engine::random()();
    seedRandom(7);
    EXPECT_EQ(engine::random()(), a1);
    EXPECT_EQ(engine::random()(), a2);
    EXPECT_EQ(engine::randomSeed(), 7u);
    seedRandom(8);
    EXPECT_NE(engine::random()(), a1);
}

} // namespace
