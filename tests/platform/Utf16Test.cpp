// Texts out of Java: UTF-16 as Java holds it becomes UTF-8, a character beyond the basic plane
// whole and a lone half of a pair as U+FFFD (the way in is tested over a real JVM in tests/jni).
#include "platform/Utf16.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf16, JavaTextsBecomeUtf8) {
    const struct {
        const char* what;
        std::u16string units;
        std::string utf8;
    } cases[] = {
        {"ASCII", u"score 42", "score 42"},
        {"Korean", u"\uCE5C\uAD6C", "친구"},
        {"a pair", u"\xD83D\xDE00!", "\xF0\x9F\x98\x80!"},
        {"a high half at the end", u"ab\xD83D", "ab\xEF\xBF\xBD"},
        {"a low half alone", u"\xDE00z", "\xEF\xBF\xBDz"},
        {"two high halves", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {"NUL", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(c.units), c.utf8) << c.what;
        // what was whole goes back to the same units
        if (c.utf8.find("\xEF\xBF\xBD") == std::string::npos) {
            EXPECT_EQ(Utf8ToUtf16(c.utf8), c.units) << c.what;
        }
    }
}

} // namespace
