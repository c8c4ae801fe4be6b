// The cloud text: its exact shape, a copy that comes back whole, and copies that must change
// nothing because they do not hold the eight records.
#include "RecordTestSupport.h"
#include "StoreFixture.h"

#include "data/CloudText.h"

namespace {

// a stored text without what every save renews: the record's time and the timers' time stamp
std::string WithoutSaveStamps(const std::string& json) {
    // Parsing, removing the stamps and printing again makes two texts comparable that were saved
    // at different times. A text that does not parse comes back with a prefix, so a failed
    // comparison shows what was stored.
    engine::Dictionary* dic = engine::Json::parseObject(json);
    if (!dic) return "not an object: " + json;
    dic->removeObjectForKey("TIME_FLAG");
    // Records without a timer list give null here and skip the loop. The loop takes a key out of
    // each timer and leaves the array itself alone, so iterating stays valid.
    if (auto* timers = dynamic_cast<engine::Array*>(dic->objectForKey("arCoolTimeList")))
        for (engine::Ref* timer : *timers)
            static_cast<engine::Dictionary*>(timer)->removeObjectForKey("nLastPrevCoolTime");
    return engine::Json::print(dic);
}

} // namespace

class CloudTextTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Each record is loaded as soon as it is made. On an empty store that also writes its
        // defaults, so every slot exists before a test begins.
        for (const std::string& key : kCloudOrder) {
            owned.push_back(MakeRecord(key));
            owned.back()->LoadData();
        }
        // The array handed to CloudText borrows its pointers from owned and follows kCloudOrder,
        // so position i in both means the same record.
        for (std::size_t i = 0; i < owned.size(); ++i) records[i] = owned[i].get();
    }
    // Finds a record by its key and casts it without a check, so the caller must name the class
    // that belongs to that key. An unknown key gives null, and the tests use the result without
    // testing for it.
    template <class Record>
    Record* Get(const std::string& key) {
        for (auto& record : owned)
            if (record->GetKey() == key) return static_cast<Record*>(record.get());
        return nullptr;
    }
    void SaveAll() {
        for (auto& record : owned) record->SaveData();
    }
    // a progressed game, saved
    void PlayABit() {
        // The amount is above 2147483647, so a round trip through a signed 32-bit integer would
        // show up in the comparison.
        Get<MoneyData>("M_D")->nCoin = 3000000000.0;
        Get<MoneyData>("M_D")->nCash = 17;
        Get<GameHelperData>("H_D")->nGameCount = 9;
        Get<GameHelperData>("H_D")->strUserId = "g-123";
        ItemsOf<HeroItem>(Get<GameHeroData>("HERO_D")->arHeroList)[2]->bIsOpen = true;
        ItemsOf<ScoreItem>(Get<ScoreData>("S_D")->arScoreList)[1]->Best_Score = 77;
        // The timer is left running, 20 seconds into its cool time, so that the copy holds a state
        // other than the default.
        CoolTimeItem* timer = ItemsOf<CoolTimeItem>(Get<CoolTimeData>("C_D")->arCoolTimeList)[0];
        timer->bEnableCoolTime = true;
        timer->bCoolTimeDone = false;
        timer->nNowCoolTimeSec = 20;
        Get<GameStageData>("STAGE_D")->nS2 = 3;
        Get<GameBallData>("BALL_D")->bBallShield = true;
        Get<AdData>("A_D")->nDailyVideoCnt = 4;
        // The tests compare the store as well as the objects. This save also writes out the lists,
        // which a fresh load stores empty, so texts made from the slots have list entries to work
        // on.
        SaveAll();
    }

    std::vector<std::unique_ptr<DataRecord>> owned;
    CloudText::Records records{};
};

// The expected text is put together by hand from the raw slots, so the upload must carry each
// stored text unchanged and in order.
TEST_F(CloudTextTest, TheTextJoinsTheStoredRecordsInTheFixedOrderWithACommaAndASpace) {
    PlayABit();
    std::string expected = "{";
    for (const std::string& key : kCloudOrder) {
        // The size is 1 while the text holds just the opening brace, so the first member gets no
        // separator.
        if (expected.size() > 1) expected += ", ";
        expected += "\"" + key + "\":" + Stored(key);
    }
    expected += "}";

    const auto text = CloudText::Make(records);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, expected);
    // A reverse search limited to position 0 finds a match just at the very start, which makes
    // this a test for the prefix.
    EXPECT_EQ(text->rfind("{\"A_D\":{", 0), 0u);
    EXPECT_NE(text->find("}, \"H_D\":{"), std::string::npos);
    EXPECT_NE(text->find("\"TIME_FLAG\":1700000000"), std::string::npos);   // the save before the upload
}

TEST_F(CloudTextTest, NoTextIsMadeWhileARecordIsNotInTheStore) {
    // The record object stays in the array and is still valid. With its slot cleared there is no
    // stored text to join, so no copy is made, rather than one with seven members.
    Get<MoneyData>("M_D")->ClearData();
    EXPECT_FALSE(CloudText::Make(records).has_value());
}

TEST_F(CloudTextTest, UploadThenRestoreGivesBackEveryStoredValueExceptTheSaveStamps) {
    PlayABit();
    // The optional is read without a check, which relies on PlayABit having saved every slot.
    const std::string copy = *CloudText::Make(records);
    std::map<std::string, std::string> expected;
    // The expected texts are taken now, before the later saves below overwrite the slots.
    for (const std::string& key : kCloudOrder) expected[key] = WithoutSaveStamps(Stored(key));

    // the device moves on and saves later than the copy: the older copy still wins
    engine::Clock::shared().advance(500);
    Get<MoneyData>("M_D")->nCoin = 1;
    Get<GameHelperData>("H_D")->nGameCount = 100;
    ItemsOf<HeroItem>(Get<GameHeroData>("HERO_D")->arHeroList)[2]->bIsOpen = false;
    SaveAll();
    engine::Clock::shared().advance(500);

    ASSERT_TRUE(CloudText::Restore(copy, records));
    for (const std::string& key : kCloudOrder) {
        SCOPED_TRACE(key);
        EXPECT_EQ(WithoutSaveStamps(Stored(key)), expected[key]);
        // The restore writes each record with its own time, 500 + 500 seconds after the start.
        // Neither the copy's stamp, kNow, nor that of the later save, kNow + 500, stays in the
        // slot.
        EXPECT_EQ(NumberAt(StoredObject(key), "TIME_FLAG"), kNow + 1000);
    }
    // The loaded objects must change along with the store, or the next ordinary save would write
    // the old values back.
    EXPECT_EQ(Get<MoneyData>("M_D")->nCoin, 3000000000.0);
    EXPECT_EQ(Get<GameHelperData>("H_D")->nGameCount, 9);
}

TEST_F(CloudTextTest, ACopyThatDoesNotHoldTheEightRecordsLeavesEverySlotAsItWas) {
    PlayABit();
    const std::string good = *CloudText::Make(records);
    // Cuts one member out of the good copy. It works for a member that has another one behind it;
    // for the last one the search for the separator fails, so the case without the profile is
    // built by hand below.
    auto without = [&](const std::string& key) {
        // the member and the ", " that joins it
        const std::size_t start = good.find("\"" + key + "\":");
        // Inside a record the printed JSON has no space after a comma, so the first comma, space
        // and quote after the start belong to the join between two members.
        const std::size_t end = good.find(", \"", start);
        return good.substr(0, start) + good.substr(end + 2);
    };
    // Swaps the value of one member for any text, valid or not. Like the helper above, it needs a
    // following member to find the end.
    auto replaced = [&](const std::string& key, const std::string& value) {
        // The 3 stands for the two quotes and the colon around the key: for M_D the value starts 6
        // characters after the match.
        const std::size_t start = good.find("\"" + key + "\":") + key.size() + 3;
        // Adding 1 steps over the closing brace, so the old value goes as a whole and the rest
        // begins with the separator.
        const std::size_t end = good.find("}, \"", start) + 1;
        return good.substr(0, start) + value + good.substr(end);
    };
    // The cases go from texts that are no object at all, through missing members and members of
    // the wrong type, to records whose inner values have the wrong type.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not JSON", "cloud copy"},
        {"an array", "[" + good + "]"},
        {"null", "null"},
        {"an empty object", "{}"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"without the profile, the last member", good.substr(0, good.rfind(", \"H_D\"")) + "}"},
        {"without the wallet", without("M_D")},
        {"a number for the wallet", replaced("M_D", "5")},
        {"an array for the scores", replaced("S_D", "[1,2]")},
        {"a string for the heroes", replaced("HERO_D", "\"x\"")},
        {"null for the timers", replaced("C_D", "null")},
        {"an empty wallet", replaced("M_D", "{}")},
        {"a wallet whose gems are not a number", replaced("M_D", "{\"nCash\":true,\"TIME_FLAG\":1}")},
        {"a ball list that is not an array", replaced("BALL_D", "{\"arBallList\":{},\"TIME_FLAG\":1}")},
        {"a pair that is not an object", replaced("HERO_D", "{\"arHeroList\":[1],\"TIME_FLAG\":1}")},
    };
    const auto before = AllSlots(kCloudOrder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every save stamps the current time, so moving the clock makes even a save of unchanged
        // values visible in the comparison of the slots.
        engine::Clock::shared().advance(10);
        EXPECT_FALSE(CloudText::Restore(c.text, records));
        EXPECT_EQ(AllSlots(kCloudOrder), before);
        EXPECT_EQ(Get<MoneyData>("M_D")->nCash, 17);
    }
    EXPECT_TRUE(CloudText::Restore(good, records));    // the cases differ from a good copy only in the fault
}

TEST_F(CloudTextTest, ARestoreWithARecordMissingChangesNothing) {
    PlayABit();
    const std::string copy = *CloudText::Make(records);
    // The wallet now differs from the copy, 1 against 17, so a restore that took effect in part
    // would be seen in the live record too.
    Get<MoneyData>("M_D")->nCash = 1;
    SaveAll();
    const auto before = AllSlots(kCloudOrder);
    // The missing record is the last of the eight. A restore that wrote them one after the other
    // would have changed seven slots before it noticed, so the check has to come before the first
    // write.
    records[7] = nullptr;
    EXPECT_FALSE(CloudText::Restore(copy, records));
    EXPECT_EQ(AllSlots(kCloudOrder), before);
    EXPECT_EQ(Get<MoneyData>("M_D")->nCash, 1);
}

TEST_F(CloudTextTest, ACopyHoldingWhatPlayCannotMakeLeavesEverySlotAsItWas) {
    PlayABit();
    const std::string good = *CloudText::Make(records);
    // the good copy with one value of one member (or of its first list entry) replaced by a JSON value
    auto with = [&](const std::string& key, const std::string& list, const std::string& field,
                    const std::string& value) {
        std::string text = "{";
        // The text is rebuilt from the slots, which still hold what the good copy was made from,
        // with the same separators.
        for (const std::string& member : kCloudOrder) {
            engine::Dictionary* dic = engine::Json::parseObject(Stored(member));
            if (member == key) {
                engine::Dictionary* target = dic;
                // The first list entry is changed inside the parsed record, so printing the record
                // afterwards includes the change. The list named must exist and have an entry,
                // because the casts are unchecked.
                if (!list.empty()) target = static_cast<engine::Dictionary*>(
                                       static_cast<engine::Array*>(dic->objectForKey(list))->getObjectAtIndex(0));
                // The parser takes objects, so the value is wrapped in one and lifted out again.
                // That lets a case give a number, a string or another JSON value as plain text.
                target->setObject(engine::Json::parseObject("{\"v\":" + value + "}")->objectForKey("v"), field);
            }
            text += (text.size() > 1 ? ", \"" : "\"") + member + "\":" + engine::Json::print(dic);
        }
        return text + "}";
    };
    // The padding alone is as long as the limit, so a text that holds it is over the limit
    // whatever else is in it.
    const std::string pad(CloudText::kMaxBytes, 'x');
    // These texts have the right members and types, and what is wrong is a size, a range or an id.
    // Some numbers lie just past an edge, such as pair 25 of 24 or 151 seconds of a 150 second
    // cool time. The 68 years are 68 * 365 * 86400 = 2144448000 seconds, which still fits a signed
    // 32-bit integer, so it is the range that must refuse them.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"over 256 KB", with("H_D", "", "strNote", "\"" + pad + "\"")},
        {"a player id of 10 MB", with("H_D", "", "strUserId", "\"" + std::string(10 << 20, 'g') + "\"")},
        {"a player id of 300 letters", with("H_D", "", "strUserId", "\"" + std::string(300, 'g') + "\"")},
        {"coins of 1e308", with("M_D", "", "nCoin", "1e308")},
        {"coins beyond a double", with("M_D", "", "nCoin", "1e999")},
        {"negative gems", with("M_D", "", "nCash", "-5")},
        {"a negative best coin balance", with("M_D", "", "nBestCoin", "-1")},
        {"a negative run count", with("H_D", "", "nGameCount", "-1")},
        {"a day that is no month-day", with("H_D", "", "nDay", "1300")},
        {"a negative save time", with("A_D", "", "TIME_FLAG", "-1")},
        {"selected pair 1e9", with("HERO_D", "", "nSelectHero", "1000000000")},
        {"selected ball -7", with("BALL_D", "", "nSelectBall", "-7")},
        {"selected stage 5", with("STAGE_D", "", "nSelectStage", "5")},
        {"a pot of coins below zero", with("HERO_D", "", "nAutoCoin", "-100")},
        {"a pair of id 25", with("HERO_D", "arHeroList", "nHeroId", "25")},
        {"a ball of id 0", with("BALL_D", "arBallList", "nBallId", "0")},
        {"a stage of id 5", with("STAGE_D", "arStageList", "nStageId", "5")},
        {"a score of a stage the game does not have", with("S_D", "arScoreList", "Score_Id", "\"Stage9_Score\"")},
        {"a negative best score", with("S_D", "arScoreList", "Best_Score", "-3")},
        {"a timer the game does not have", with("C_D", "arCoolTimeList", "CoolTime_id", "\"Bonus\"")},
        {"a cool time of 68 years", with("C_D", "arCoolTimeList", "nCoolTime", "2144448000")},
        {"a cool time of zero", with("C_D", "arCoolTimeList", "nCoolTime", "0")},
        {"more seconds counted than the cool time", with("C_D", "arCoolTimeList", "nNowCoolTimeSec", "151")},
        {"a wait after the clock went back longer than the cool time",
         with("C_D", "arCoolTimeList", "nAdjustDelayCoolTime", "100000")},
    };
    const auto before = AllSlots(kCloudOrder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Clock::shared().advance(10);
        EXPECT_FALSE(CloudText::Restore(c.text, records));
        EXPECT_EQ(AllSlots(kCloudOrder), before);
        EXPECT_EQ(Get<MoneyData>("M_D")->nCash, 17);
    }
    // the cases differ from a good copy only in the fault: copies with fields at the ends of what
    // play makes, and one that a later version's text brings just under the limit, are restored
    const std::string note(CloudText::kMaxBytes - good.size() - 20, 'x');
    // The note fills the text almost to the limit. Of the 20 characters kept free, the comma, the
    // key, the colon and the quotes take 13, which leaves 7. The pair 24 and the 150 seconds are
    // the accepted neighbours of refused cases above.
    const std::string fits[] = {
        with("HERO_D", "", "nSelectHero", "24"),
        with("C_D", "arCoolTimeList", "nNowCoolTimeSec", "150"),
        with("H_D", "", "strNote", "\"" + note + "\""),
        with("M_D", "", "nCash", "0"),
    };
    for (const std::string& text : fits) {
        ASSERT_LE(text.size(), CloudText::kMaxBytes);
        EXPECT_TRUE(CloudText::Restore(text, records));
    }
    // The copies are restored in order, and the last one sets the gems to 0. The earlier ones
    // carry 17, so this also shows that zero is taken as a value and not as a missing one.
    EXPECT_EQ(Get<MoneyData>("M_D")->nCash, 0);
}

TEST_F(CloudTextTest, ACopyWithAPairTwiceLeavesEverySlotAsItWas) {
    PlayABit();
    std::string good = *CloudText::Make(records);
    // This is the pair PlayABit opened: index 2 of the list has id 3.
    const std::string pair = R"({"nHeroId":3,"bIsOpen":true})";
    const std::size_t at = good.find(pair);
    ASSERT_NE(at, std::string::npos);
    // The entry is put in front of itself with a comma, so the text stays valid JSON and the
    // repeated id is its one defect.
    const std::string twice = good.substr(0, at) + pair + "," + good.substr(at);
    const auto before = AllSlots(kCloudOrder);
    EXPECT_FALSE(CloudText::Restore(twice, records));
    EXPECT_EQ(AllSlots(kCloudOrder), before);
}
