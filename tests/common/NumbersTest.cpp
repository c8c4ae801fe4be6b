/*
 * Pins down how OrvikCommon turns numbers into text and text into numbers: the shortened form with
 * a postfix, and the plain conversions. The expected texts are exact, so a change in rounding or
 * in the postfix table shows up here.
 */
#include "common/OrvikCommon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
OrvikCommon& Common() { return *OrvikCommon::getInstance(); }
}

TEST(TransNumberPostfix, AllDigitsBelowABillionThenTwoDecimalsAndAPostfix) {
    // From a billion on, the value is divided by the largest fitting power of 1000: 123456789012 /
    // 1e9 = 123.456..., shown as "123.46B". Double letters run from aa at 1e15 to zz at 1e90, then
    // triple letters from aaa at 1e93 to zzz at 1e168, with wwww as the exception.
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},
        {1234.6, "1235"},
        {999999999, "999999999"},
        {1000000000, "1.00B"},
        {123456789012.0, "123.46B"},
        {999999999999.0, "1000.00B"},   // the two-decimal rounding, not a "T"
        {1e12, "1.00T"},
        {2.5e12, "2.50T"},
        {1e15, "1.00aa"},
        {4.2e17, "420.00aa"},
        {1e18, "1.00bb"},
        {1e90, "1.00zz"},
        {1e93, "1.00aaa"},
        {2.5e159, "2.50wwww"},          // the four-letter entry at 1000^53
        {1e162, "1.00xxx"},
        {5e170, "500.00zzz"},
        {-5, "-5"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Common().TransNumberPostfix(value), text) << value;
}

TEST(TransNumberPostfix, PastTheTablesEndStaysAtItsTop) {
    // 1e171 is exactly 1000 times the last entry, 1e168. Larger values and infinity are held to
    // that same text.
    for (const double value : {1e171, 3e200, std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::infinity()})
        EXPECT_EQ(Common().TransNumberPostfix(value), "1000.00zzz") << value;
    EXPECT_EQ(Common().TransNumberPostfix(std::nan("")), "0");
}

TEST(NumberText, ConversionsFollowPrintfAndTheCLibrary) {
    EXPECT_EQ(Common().IntToString(-42), "-42");
    EXPECT_EQ(Common().IntToString(2147483647), "2147483647");
    // Parsing stops at the first character that does not fit, and text with no leading number
    // gives 0.
    EXPECT_EQ(Common().StringToInt("12abc"), 12);
    EXPECT_EQ(Common().StringToInt("abc"), 0);
    EXPECT_DOUBLE_EQ(Common().StringToDouble("2.5e3x"), 2500);
    // Rounds to a whole number rather than cutting off, and never switches to an exponent, as the
    // 1e15 case shows.
    EXPECT_EQ(Common().DoubleToString(2.6), "3");
    EXPECT_EQ(Common().DoubleToString(-1.4), "-1");
    EXPECT_EQ(Common().DoubleToString(1e15), "1000000000000000");
}
