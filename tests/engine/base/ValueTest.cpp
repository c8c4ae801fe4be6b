// Number conversion and dictionary ordering.
#include "engine/base/Value.h"

#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Checks that a Number answers as int and as double whichever it was made from, with the int
// clamped and the double kept as given, and that a Dictionary lists its keys by first insertion. A
// null value still makes a key, and removing a key leaves the order of the others alone.
TEST(NumberTest, IntKeepsBothValues) {
    const Number* n = Number::createInt(-42);
    EXPECT_EQ(n->getIntValue(), -42);
    EXPECT_EQ(n->getDoubleValue(), -42.0);
}

TEST(NumberTest, DoubleTruncatesTowardZeroAndClampsToTheIntRange) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct { double value; int expected; } cases[] = {
        {2.9, 2}, {-2.9, -2}, {0.999, 0}, {-0.5, 0},
        {2147483647.0, INT_MAX}, {2147483647.9, INT_MAX}, {-2147483648.0, INT_MIN},
        {3e9, INT_MAX}, {-3e9, INT_MIN}, {1e300, INT_MAX}, {inf, INT_MAX}, {-inf, INT_MIN},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        const Number* n = Number::create(c.value);
        EXPECT_EQ(n->getIntValue(), c.expected) << c.value;
        // NaN never equals itself, so the comparison would fail even if the value came back
        // intact.
        if (!std::isnan(c.value)) {
            EXPECT_EQ(n->getDoubleValue(), c.value);
        }
    }
}

TEST(DictionaryTest, KeepsInsertionOrderAndReplacesInPlace) {
    Dictionary* dict = Dictionary::create();
    dict->setObject(Number::createInt(1), "b");
    dict->setObject(Number::createInt(2), "a");
    dict->setObject(Number::createInt(3), "c");
    // Setting "b" again gives it the value 4 but keeps it first, not behind "c".
    dict->setObject(Number::createInt(4), "b");
    EXPECT_EQ(dict->allKeys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(static_cast<Number*>(dict->objectForKey("b"))->getIntValue(), 4);
    EXPECT_EQ(dict->objectForKey("missing"), nullptr);

    dict->setObject(nullptr, "n");
    EXPECT_TRUE(dict->hasKey("n"));   // a JSON null is still a key
    dict->removeObjectForKey("a");
    EXPECT_EQ(dict->allKeys(), (std::vector<std::string>{"b", "c", "n"}));
}

} // namespace
