// Value objects to JSON text and back: the stored-number format, round trips, bad input.
#include "engine/base/Json.h"

#include <cjson/cJSON.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace engine;

class JsonTest : public ::testing::Test {
protected:
    // Objects made by create and parse belong to the pool, so draining only here keeps the raw
    // pointers valid through a test body and lets none carry over into the next test.
    void TearDown() override { AutoreleasePool::shared().drain(); }
};

struct Other : Ref {};   // not a value object

TEST_F(JsonTest, NumbersFollowTheStoredNumberFormat) {
    const double inf = std::numeric_limits<double>::infinity();
    // Whole numbers print without an exponent even past the int range, up to 1e20 here, while 1e60
    // takes one. Negative zero loses its sign, and infinities and NaN become null because JSON has
    // no form for them. 9007199254740993 is 2^53 + 1, which a double cannot hold: the literal is
    // already 9007199254740992 before it is formatted.
    const struct { double value; const char* text; } cases[] = {
        {12, "12"}, {-7, "-7"}, {0, "0"}, {-0.0, "0"},
        {2147483647, "2147483647"}, {-2147483648.0, "-2147483648"},
        {2147483648.0, "2147483648"}, {3000000000.0, "3000000000"}, {-3000000000.0, "-3000000000"},
        {1e20, "100000000000000000000"}, {9007199254740993.0, "9007199254740992"},
        {1e60, "1e+60"}, {1e300, "1e+300"},
        {0.1, "0.1"}, {-0.5, "-0.5"}, {1e-7, "1e-07"}, {2.5e9 + 0.5, "2500000000.5"},
        {inf, "null"}, {-inf, "null"}, {std::nan(""), "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(Json::formatNumber(c.value), c.text) << c.value;
}

TEST_F(JsonTest, PrintedNumbersReadBackAsTheSameDouble) {
    // The list takes in the smallest denormal and the largest finite double, and the comparisons
    // are exact, so dropping a needed digit at either end of the range would fail.
    for (const double value : {0.1, 1.0 / 3, -0.5, 1e-7, 2.0 / 3 * 1e10, 123.456, 5e-324, 1.7976931348623157e308,
                               -9.999999999999999e59, 3e9}) {
        const std::string text = Json::formatNumber(value);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
        EXPECT_EQ(text.find(' '), std::string::npos);
        // The text goes through the engine's own parser as well as strtod, as an array element, so
        // a number that ends at a bracket rather than at the end of the text is read too.
        Array* wrapped = static_cast<Array*>(Json::parse("[" + text + "]"));
        ASSERT_NE(wrapped, nullptr) << text;
        EXPECT_EQ(static_cast<Number*>(wrapped->getObjectAtIndex(0))->getDoubleValue(), value) << text;
    }
}

TEST_F(JsonTest, NestedObjectsAndArraysPrintInOrderAndRoundTrip) {
    Dictionary* inner = Dictionary::create();
    // Key z goes in before a, so the expected text tells insertion order from sorted order.
    inner->setObject(Number::createInt(3), "z");
    inner->setObject(Boolean::create(false), "a");
    Array* list = Array::create();
    list->addObject(Number::create(0.25));
    // A null entry takes up a slot: it prints as null and reads back as a null pointer at index 1,
    // which leaves the inner dictionary at index 2.
    list->addObject(nullptr);
    list->addObject(inner);
    list->addObject(Array::create());
    Dictionary* root = Dictionary::create();
    root->setObject(String::create("say \"hi\"\n\xC3\xA9"), "text");
    root->setObject(list, "arList");
    root->setObject(Number::create(3e9), "nBig");
    root->setObject(Boolean::create(true), "bOn");
    root->setObject(nullptr, "gone");
    root->setObject(Dictionary::create(), "empty");

    const std::string text = Json::print(root);
    EXPECT_EQ(text, "{\"text\":\"say \\\"hi\\\"\\n\xC3\xA9\",\"arList\":[0.25,null,{\"z\":3,\"a\":false},[]],"
                    "\"nBig\":3000000000,\"bOn\":true,\"gone\":null,\"empty\":{}}");

    Dictionary* back = Json::parseObject(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Json::print(back), text);
    EXPECT_EQ(static_cast<String*>(back->objectForKey("text"))->getString(), "say \"hi\"\n\xC3\xA9");
    const auto* big = static_cast<Number*>(back->objectForKey("nBig"));
    EXPECT_EQ(big->getDoubleValue(), 3e9);
    // 3e9 is above INT_MAX (2147483647), so the int view is held at that limit while the double
    // keeps the full value.
    EXPECT_EQ(big->getIntValue(), INT_MAX);
    const auto* backList = dynamic_cast<Array*>(back->objectForKey("arList"));
    ASSERT_NE(backList, nullptr);
    ASSERT_EQ(backList->count(), 4u);
    EXPECT_EQ(backList->getObjectAtIndex(1), nullptr);
    const auto* backInner = dynamic_cast<Dictionary*>(backList->getObjectAtIndex(2));
    ASSERT_NE(backInner, nullptr);
    EXPECT_FALSE(static_cast<Boolean*>(backInner->objectForKey("a"))->getValue());
}

TEST_F(JsonTest, ParsedNumbersTruncateTheirIntTowardZero) {
    auto* list = dynamic_cast<Array*>(Json::parse(" [-2.7, 2.7, 1e400, -1E2] "));
    ASSERT_NE(list, nullptr);
    // Flooring would turn -2.7 into -3, so -2 shows truncation. 1e400 is too large for a double,
    // yet it is still accepted as a number and its int stops at INT_MAX.
    const int expected[] = {-2, 2, INT_MAX, -100};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<Number*>(list->getObjectAtIndex(i))->getIntValue(), expected[i]) << i;
}

TEST_F(JsonTest, ParseReadsAnyValueAndResultsAreAutoreleased) {
    // The pool's size is taken before the first parse, so any growth comes from the value that
    // parse returned.
    const std::size_t before = AutoreleasePool::shared().size();
    auto* s = dynamic_cast<String*>(Json::parse("\"\\u00e9x\""));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getString(), "\xC3\xA9x");
    EXPECT_GT(AutoreleasePool::shared().size(), before);
    auto* b = dynamic_cast<Boolean*>(Json::parse("true"));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->getValue());
    EXPECT_NE(dynamic_cast<Number*>(Json::parse("12")), nullptr);
}

TEST_F(JsonTest, ParseObjectRejectsTextThatIsNotOneObject) {
    // Five thousand open brackets, used alone and as a member's value: the parser has to come back
    // with null instead of running out of stack on the nesting.
    const std::string deep(5000, '[');
    // Valid JSON that is not an object is refused just like broken text. The two strings with a
    // NUL inside are built with their length of 11, since a plain literal would be cut at the NUL;
    // the first would then shrink to a valid object and the case would test nothing.
    const std::string cases[] = {
        "", "   ", "garbage", "NODATA", "[1,2]", "12", "\"text\"", "null", "true",
        "{", "}", "{\"a\":}", "{\"a\" 1}", "{a:1}", "{'a':1}", "{\"a\":NaN}", "{\"a\":1,}",
        "{\"a\":1} trailing", "{\"a\":1}{}", std::string("{\"a\":\"b\"}\0x", 11), std::string("{\"a\":\"b\0c\"}", 11),
        "{\"a\":\"unterminated}", deep, "{\"a\":" + deep,
    };
    for (const std::string& text : cases) EXPECT_EQ(Json::parseObject(text), nullptr) << text.substr(0, 40);
}

TEST_F(JsonTest, ParseObjectAcceptsSurroundingWhitespace) {
    Dictionary* dict = Json::parseObject("\n {\"a\" : \"1\"}\t\r\n");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(static_cast<String*>(dict->objectForKey("a"))->getString(), "1");
}

TEST_F(JsonTest, PrintsNullForWhatJsonCannotHold) {
    Dictionary* dict = Dictionary::create();
    Other* other = new Other;
    dict->setObject(other, "other");
    // The dictionary retained the object when it was set, so this gives up the reference from new
    // and leaves the dictionary as the only owner.
    other->release();
    dict->setObject(Number::create(std::nan("")), "nan");
    EXPECT_EQ(Json::print(dict), "{\"other\":null,\"nan\":null}");
    EXPECT_EQ(Json::print(nullptr), "null");
}

TEST_F(JsonTest, AContainerHoldingItselfPrintsWithoutEndlessRecursion) {
    Array* loop = Array::create();
    loop->addObject(loop);
    const std::string text = Json::print(loop);
    loop->removeAllObjects();   // break the cycle so the pool can free it
    // The array has to open at least twice, which shows that printing does go into the nested
    // copy, and a null has to appear where it stops going deeper.
    EXPECT_EQ(text.rfind("[[", 0), 0u);
    EXPECT_NE(text.find("null"), std::string::npos);
}

} // namespace

namespace {

// what cJSON prints for the tree it reads from text
std::string CJsonReprint(const std::string& text) {
    // Both results are owned by cJSON and go back through its own functions, the tree by
    // cJSON_Delete and the text by cJSON_free. The text is copied into the returned string before
    // its owner frees it. On failure a phrase that is not JSON comes back, so the caller's
    // comparison fails with a readable message.
    std::unique_ptr<cJSON, void (*)(cJSON*)> tree(cJSON_Parse(text.c_str()), cJSON_Delete);
    if (!tree) return "(not read by cJSON)";
    std::unique_ptr<char, void (*)(void*)> printed(cJSON_PrintUnformatted(tree.get()), cJSON_free);
    return printed ? printed.get() : "(not printed by cJSON)";
}

} // namespace

// Stores written before keep their bytes: strings and keys print as cJSON prints them
TEST_F(JsonTest, StringsAndKeysPrintAsCJsonPrintsThem) {
    std::string everyByte;
    // Counting starts at 1 because a NUL would end the string for cJSON. The bytes from 128 up do
    // not form valid UTF-8 in this order, so they also show that such bytes pass through
    // unchanged.
    for (int c = 1; c < 256; ++c) everyByte += static_cast<char>(c);
    const std::string cases[] = {"", "plain", "\"quoted\" and \\back\\", "tab\tline\nfeed\rform\fback\b",
                                 "\x01\x1f\x7f", "한국어 £ €", everyByte};
    for (const std::string& text : cases) {
        Dictionary* dict = Dictionary::create();
        dict->setObject(String::create(text), "v");
        // The same text serves as a key here and as a value above, so both are checked for the
        // same escaping.
        dict->setObject(String::create("x"), text);
        Array* list = Array::create();
        list->addObject(String::create(text));
        list->addObject(Number::create(42));
        list->addObject(Boolean::create(true));
        list->addObject(Dictionary::create());
        list->addObject(Array::create());
        dict->setObject(list, "list");
        const std::string printed = Json::print(dict);
        // cJSON reads the printed text and writes it again; equal bytes mean it would have chosen
        // the same escapes, spacing and order, also for the numbers, booleans and empty containers
        // in the list.
        EXPECT_EQ(printed, CJsonReprint(printed)) << "for the text of " << text.size() << " bytes";
        Dictionary* back = Json::parseObject(printed);
        ASSERT_NE(back, nullptr) << printed;
        const auto* value = dynamic_cast<const String*>(back->objectForKey("v"));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getString(), text);
    }
    // The length of 8 is given so that the string really holds the NUL and the four letters after
    // it; only the three before it are printed.
    EXPECT_EQ(Json::print(String::create(std::string("cut\0here", 8))), "\"cut\"");   // as cJSON, at the NUL
    EXPECT_EQ(Json::print(String::create("\x01")), "\"\\u0001\"");
}
