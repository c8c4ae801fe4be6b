// What was asked for lately stays; what was asked for once goes after two rounds.
#include "engine/base/RecentCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RecentCacheTest, KeepsTwoRoundsAndWhatIsAskedForAgain) {
    engine::RecentCache<int> cache(2);
    cache.keep("a", 1);
    cache.keep("b", 2);
    cache.keep("c", 3);   // a second round begins: a and b are the older one
    ASSERT_NE(cache.find("a"), nullptr);   // moves up into this round, which is now full
    EXPECT_EQ(*cache.find("a"), 1);
    cache.keep("d", 4);   // a third round: b, never asked for again, goes
    EXPECT_EQ(cache.find("b"), nullptr);
    ASSERT_NE(cache.find("a"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    ASSERT_NE(cache.find("c"), nullptr);
    EXPECT_EQ(*cache.find("c"), 3);
    ASSERT_NE(cache.find("d"), nullptr);
    EXPECT_EQ(*cache.find("d"), 4);
    EXPECT_LE(cache.size(), 4u);
}

TEST(RecentCacheTest, KeepingAgainReplacesAndClearingForgets) {
    engine::RecentCache<std::string> cache(8);
    cache.keep("k", "old");
    cache.keep("k", "new");
    ASSERT_NE(cache.find("k"), nullptr);
    EXPECT_EQ(*cache.find("k"), "new");
    EXPECT_EQ(cache.size(), 1u);
    cache.clear();
    EXPECT_EQ(cache.find("k"), nullptr);
    EXPECT_EQ(cache.size(), 0u);
}

} // namespace
