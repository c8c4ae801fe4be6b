// The JNI bridge over a real JVM, against the fixture host classes: texts cross whole both ways,
// a Java exception is survived, and whatever is missing leaves the caller's default.
#include "JavaTest.h"

#include "common/OrvikCommon.h"
#include "platform/HostCalls.h"
#include "platform/HostMethods.h"
#include "platform/JniHostBridge.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace M = HostMethods;

class JniBridge : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(TestJavaVm(), nullptr); }
    // An installed bridge outlives the test body, so it is removed here; otherwise the next test
    // would start with this one's host.
    void TearDown() override { HostBridge::Install(nullptr); }

    // Goes to echo directly, not through the installed bridge, and takes the static or the
    // instance path from the table entry. nullopt means that no answer came, which is distinct
    // from any string.
    std::optional<std::string> Call(const HostMethod& method, const std::vector<HostArg>& args) {
        return method.isStatic ? echo.CallStatic(method.name, method.signature, args)
                               : echo.CallInstance(method.name, method.signature, args);
    }

    JniHostBridge echo{TestJavaVm(), kEchoClass};
};

TEST_F(JniBridge, TextsCrossToJavaAndBackWhole) {
    // JNI's modified UTF-8 writes a NUL as two bytes and a character beyond the basic plane as two
    // three-byte halves, so those cases fail if the bytes are handed over unconverted. Broken
    // input comes back as U+FFFD (EF BF BD): the lone half and the overlong pair give one for the
    // whole sequence, the cut-short E2 82 one for each of its two bytes. The NUL texts need the
    // explicit length 3, or the constructor would stop at the NUL.
    const struct {
        const char* what;
        std::string sent;
        std::string back;
    } cases[] = {
        {"plain", "plain text", "plain text"},
        {"empty", "", ""},
        {"Korean", "친구 목록", "친구 목록"},
        {"beyond the basic plane", "goal \xF0\x9F\x8F\x86 \xF0\x9F\x98\x80", "goal \xF0\x9F\x8F\x86 \xF0\x9F\x98\x80"},
        {"a NUL inside", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"broken UTF-8", "bad \xFF end", "bad \xEF\xBF\xBD end"},
        {"a lone half of a pair", "\xED\xA0\x80", "\xEF\xBF\xBD"},
        {"overlong", "\xC0\xAF", "\xEF\xBF\xBD"},
        {"cut short", "end \xE2\x82", "end \xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(Call(M::Encode_data, {c.sent}), c.back) << c.what;

    // Java counts UTF-16 units: a character beyond the basic plane is two, a Korean syllable one
    EXPECT_EQ(Call(M::getStringFromKey, {std::string("\xF0\x9F\x98\x80"), std::string("한")}),
              "2:\xF0\x9F\x98\x80|1:한");
}

TEST_F(JniBridge, AnExceptionIsClearedAndLoggedAndTheNextCallWorks) {
    const LogLines log;
    EXPECT_EQ(Call(M::Encode_data, {std::string("throw")}), std::nullopt);
    // Most JNI calls are not allowed while an exception is pending, so a leftover one would spoil
    // the next call.
    EXPECT_FALSE(TestJavaEnv()->ExceptionCheck());
    EXPECT_TRUE(log.Has("Encode_data")) << "the log does not name the call";
    EXPECT_TRUE(log.Has("java.lang.IllegalStateException: asked to throw"));
    EXPECT_EQ(Call(M::Encode_data, {std::string("after")}), "after");

    // a static method alike; its int argument arrives as given
    EXPECT_EQ(Call(M::cancelLocalNotification, {-3}), std::nullopt);
    EXPECT_TRUE(log.Has("java.lang.IllegalArgumentException: no notification -3"));
    EXPECT_FALSE(TestJavaEnv()->ExceptionCheck());
    // A void method that returns normally still gives a value, unlike the nullopt after the throw.
    // getTimeHHMM then reads the id back, which shows that 12345 reached Java unchanged.
    EXPECT_EQ(Call(M::cancelLocalNotification, {12345}), "");
    EXPECT_EQ(Call(M::getTimeHHMM, {}), "12345");
}

TEST_F(JniBridge, WhatIsMissingAnswersNothingWithoutALine) {
    const LogLines log;
    // JNI looks up static and instance methods separately, each by name and signature together, so
    // a known name alone is not enough. It does not check argument types, so the int 7 for a
    // String has to be turned away before the call.
    const struct {
        const char* what;
        std::string_view name, signature;
        bool isStatic;
        std::vector<HostArg> args;
    } cases[] = {
        {"a method the class lacks", "showLoading", M::kSigVoid, false, {}},
        {"a known name under another signature", "Encode_data", M::kSigString, false, {}},
        {"a static method called on the activity", "cancelLocalNotification", M::kSigIdVoid, false, {1}},
        {"an instance method called on the class", "Encode_data", M::kSigStringString, true, {std::string("x")}},
        {"arguments that do not fit", "Encode_data", M::kSigStringString, false, {7}},
        {"a return type the table never uses", "getTimeHHMM", "()I", false, {}},
    };
    for (const auto& c : cases) {
        const auto answer = c.isStatic ? echo.CallStatic(c.name, c.signature, c.args)
                                       : echo.CallInstance(c.name, c.signature, c.args);
        EXPECT_EQ(answer, std::nullopt) << c.what;
        // A failed JNI lookup leaves NoSuchMethodError pending, so nullopt alone would not show
        // that it was cleared.
        EXPECT_FALSE(TestJavaEnv()->ExceptionCheck()) << c.what;
    }
    EXPECT_FALSE(log.Has("threw")) << "a missing method is silent";
    // the class is still in use after them
    EXPECT_EQ(Call(M::Encode_data, {std::string("still here")}), "still here");
}

TEST_F(JniBridge, ANullAnswerOrAStrangeActivityLeavesTheDefault) {
    // OrvikCommon reaches Java through the installed bridge, not through echo, hence the Install.
    HostBridge::Install(std::make_unique<JniHostBridge>(TestJavaVm(), kEchoClass));
    EXPECT_EQ(OrvikCommon::getInstance()->GetISOCountry(), "US") << "Java answered null";

    // an accessor that hands out an object of another class: nothing is called on it
    HostBridge::Install(std::make_unique<JniHostBridge>(TestJavaVm(), kStrangerClass));
    EXPECT_EQ(OrvikCommon::getInstance()->GetISOCountry(), "US");
    EXPECT_FALSE(TestJavaEnv()->ExceptionCheck());
}

TEST_F(JniBridge, WithoutTheHostClassEveryCallerKeepsItsDefault) {
    auto missing = std::make_unique<JniHostBridge>(TestJavaVm(), "com/orvikstudio/quorvel/NoSuchActivity");
    // Asked before the move, which leaves missing empty.
    EXPECT_FALSE(missing->HasHostClass());
    HostBridge::Install(std::move(missing));
    const LogLines log;
    for (const HostMethod& method : M::kAll) {
        // The arguments fit each signature, so a nullopt cannot be put down to a misfit.
        EXPECT_EQ(HostCall(method, ArgsFor(method.signature)), std::nullopt) << method.name;
        EXPECT_FALSE(TestJavaEnv()->ExceptionCheck()) << method.name;
    }
    EXPECT_FALSE(log.Has("threw"));

    // the game's own wrappers
    OrvikCommon* const common = OrvikCommon::getInstance();
    EXPECT_EQ(common->GetLanguage(), "en");
    EXPECT_EQ(common->GetLanguageDetail(), "en");
    EXPECT_EQ(common->GetISOCountry(), "US");
    EXPECT_EQ(common->getDayMMdd(), 0);
    EXPECT_EQ(common->getTimeHHMM(), 0);
    EXPECT_EQ(common->isAppExisted("com.example.app"), 0);
    EXPECT_EQ(common->Encode_data("text"), "");
    EXPECT_EQ(common->Decode_data("dGV4dA=="), "");
    // The fallback passed in must itself come back; HostCallFlag is given none and answers false.
    EXPECT_EQ(HostCallString(M::LoadDataSuccess, {}, std::string(M::kNothingData)), M::kNothingData);
    EXPECT_FALSE(HostCallFlag(M::HasVideoAd));
    EXPECT_FALSE(HostCallFlag(M::isSignInGooglePlus));
}

} // namespace
