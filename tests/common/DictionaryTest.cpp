/*
 * Checks the typed getters and setters that OrvikCommon offers over an engine::Dictionary: what
 * they give for missing or mismatched values, what they read back, and which of them write to the
 * log. The fixture hands every test a new dictionary and collects log lines through the engine's
 * shared sink. Several tests compare the collected lines exactly, so an added or dropped debug
 * line in an accessor fails them even when its values are right.
 */
#include "common/OrvikCommon.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"

#include <gtest/gtest.h>

namespace {

OrvikCommon& Common() { return *OrvikCommon::getInstance(); }

class DictionaryAccessors : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed. Otherwise a later log call would write into a dead vector.
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
        engine::setLogVerbose(true);   // the accessors' debug lines are what some of these look at
    }
    void TearDown() override {
        engine::setLogSink({});
        engine::setLogVerbose(false);
    }

    engine::RefPtr<engine::Dictionary> dict{engine::Dictionary::create()};
    std::vector<std::string> log;
};

} // namespace

TEST_F(DictionaryAccessors, MissingKeysGiveTheirValues) {
    EXPECT_EQ(Common().GetIntFromDictionary("nCoin", dict.get()), -1);
    EXPECT_EQ(Common().GetDoubleFromDictionary("nCoin", dict.get()), 0);
    EXPECT_EQ(Common().GetStringFromDictionary("strUserId", dict.get()), "");
    EXPECT_FALSE(Common().GetBoolFromDictionary("bSound", dict.get()));
    EXPECT_EQ(Common().GetDicFromDictionary("inner", dict.get()), nullptr);
    // Checked before the array getter runs, because a missing array is the one case here that
    // logs. The getters above must stay silent.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Common().GetArrayFromDictionary("arHero", dict.get()), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"return 0"});
}

TEST_F(DictionaryAccessors, ValuesReadBackWithTheTypeTheyWereWrittenWith) {
    Common().SetIntForDictionary("nCash", 30, dict.get());
    Common().SetDoubleForDictionary("nCoin", 1234.9, dict.get());
    Common().SetStringForDictionary("strUserId", "g1", dict.get());
    Common().SetBoolForDictionary("bSound", true, dict.get());
    engine::Array* heroes = engine::Array::create();
    Common().SetArrayForDictionary("arHero", heroes, dict.get());
    engine::Dictionary* inner = engine::Dictionary::create();
    Common().SetDicForDictionary("inner", inner, dict.get());

    EXPECT_EQ(Common().GetIntFromDictionary("nCash", dict.get()), 30);
    // A number written as int can also be read as double, and the other way round below.
    EXPECT_EQ(Common().GetDoubleFromDictionary("nCash", dict.get()), 30);
    EXPECT_EQ(Common().GetDoubleFromDictionary("nCoin", dict.get()), 1234.9);
    EXPECT_EQ(Common().GetIntFromDictionary("nCoin", dict.get()), 1234);   // truncated
    EXPECT_EQ(Common().GetStringFromDictionary("strUserId", dict.get()), "g1");
    EXPECT_TRUE(Common().GetBoolFromDictionary("bSound", dict.get()));
    // This compares pointers: the getter must return the very array that was stored, not an equal
    // copy.
    EXPECT_EQ(Common().GetArrayFromDictionary("arHero", dict.get()), heroes);
    EXPECT_EQ(Common().GetDicFromDictionary("inner", dict.get()), inner);
    // Exactly one line comes out of all the calls above, so a debug line added to any other
    // accessor breaks this.
    EXPECT_EQ(log, std::vector<std::string>{"Data nCash 30"});
}

TEST_F(DictionaryAccessors, SettingAKeyAgainReplacesItsValue) {
    Common().SetIntForDictionary("nCash", 30, dict.get());
    Common().SetIntForDictionary("nCash", -4, dict.get());
    EXPECT_EQ(Common().GetIntFromDictionary("nCash", dict.get()), -4);
    // A count of one shows that the second write took over the key and did not add an entry.
    EXPECT_EQ(dict->count(), 1u);
}

TEST_F(DictionaryAccessors, AValueOfAnotherKindOrNoDictionaryReadsAsMissing) {
    Common().SetStringForDictionary("nCash", "30", dict.get());
    // Text is not parsed into a number: "30" gives the same -1 as a missing key.
    EXPECT_EQ(Common().GetIntFromDictionary("nCash", dict.get()), -1);
    EXPECT_FALSE(Common().GetBoolFromDictionary("nCash", dict.get()));
    EXPECT_EQ(Common().GetIntFromDictionary("nCash", nullptr), -1);
    Common().SetBoolForDictionary("bSound", true, nullptr);   // nothing to write into: logged, no crash
    // The count covers the whole test, so the failed reads before the last call must not log.
    EXPECT_EQ(log.size(), 1u);
}
