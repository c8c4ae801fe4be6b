// The save store and the common record operations: first use, clearing, replacing by a newer
// text, the number format, and slots that hold something that is no record.
#include "RecordTestSupport.h"
#include "StoreFixture.h"

#include <cmath>

using SaveStoreTest = StoreFixture;

TEST_F(SaveStoreTest, FreshStoreWritesEachRecordsDefaultsOnceWithTimeFlagZero) {
    // No key has data when its turn comes, so LoadData itself has to write the defaults. Their
    // TIME_FLAG of 0 lets a copy with a later stamp replace them.
    for (const std::string& key : kAllKeys) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(GameData::getInstance()->IsInitData(key));
        MakeRecord(key)->LoadData();
        EXPECT_TRUE(GameData::getInstance()->IsInitData(key));
        EXPECT_EQ(Raw(key), TestHostBridge::Encode(Stored(key)));   // the slot holds the host's encoding
        // NumberAt gives NaN for a member that is absent or no number, and NaN equals nothing, so
        // a missing flag fails here just as a wrong one does.
        EXPECT_EQ(NumberAt(StoredObject(key), "TIME_FLAG"), 0);
    }
}

TEST_F(SaveStoreTest, ALoadedRecordReadsWhatWasSavedInsteadOfDefaults) {
    auto money = Loaded<MoneyData>("M_D");
    money->nCoin = 77;
    money->nCash = 3;
    // The clock moves between load and save, so the stamp kNow + 60 checked below has to come from
    // SaveData and not from the load.
    engine::Clock::shared().advance(60);
    money->SaveData();

    // A second object has fields of its own, so 77 and 3 can reach it through the store alone;
    // untouched defaults would read 10 and 5.
    auto again = Loaded<MoneyData>("M_D");
    EXPECT_EQ(again->nCoin, 77);
    EXPECT_EQ(again->nCash, 3);
    EXPECT_EQ(NumberAt(StoredObject("M_D"), "TIME_FLAG"), kNow + 60);
}

TEST_F(SaveStoreTest, ClearDataEmptiesTheSlotButNotTheRecordAndLoadRecreatesDefaults) {
    auto money = Loaded<MoneyData>("M_D");
    money->nCoin = 500;
    money->SaveData();

    money->ClearData();
    // A cleared slot is not an absent one: it holds the encoded marker NODATA, which IsInitData
    // reports as no data.
    EXPECT_EQ(Raw("M_D"), TestHostBridge::Encode("NODATA"));
    EXPECT_FALSE(GameData::getInstance()->IsInitData("M_D"));
    // The fields outlive the clearing: 500 stays in memory until the LoadData below puts the
    // default 10 over it.
    EXPECT_EQ(money->nCoin, 500);

    money->LoadData();
    EXPECT_EQ(money->nCoin, 10);
    EXPECT_EQ(money->nCash, 5);
    EXPECT_EQ(NumberAt(StoredObject("M_D"), "TIME_FLAG"), 0);
}

TEST_F(SaveStoreTest, SetDataReplacesOnlyANewerTextUnlessForced) {
    struct Case {
        const char* incomingTimeFlag;   // the member text, empty for none
        bool        force;
        bool        replaces;
    };
    // All rows meet a stored TIME_FLAG of 100. Unforced, 99 and 100 leave the record alone and 101
    // replaces it, so an equal stamp does not count as newer. Force skips the comparison.
    const Case cases[] = {
        {"\"TIME_FLAG\":99,", false, false},
        {"\"TIME_FLAG\":100,", false, false},
        {"\"TIME_FLAG\":101,", false, true},
        {"\"TIME_FLAG\":99,", true, true},
        {"", false, false},     // a text without a time counts as older than anything stored
        {"", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.incomingTimeFlag) + (c.force ? " forced" : ""));
        // The stored values differ from the defaults (10 coins, 5 cash) and from the incoming 900
        // and 9, so the checks below can tell which of the three sources a field was read from.
        PutJson("M_D", R"({"nCoin":50,"nCash":1,"nBestCoin":50,"nAhievCoinCount":0,"TIME_FLAG":100})");
        auto money = Loaded<MoneyData>("M_D");
        const std::string before = Raw("M_D");

        // The comma belongs to the time member, so the text stays valid JSON without it: the
        // second row gives {"TIME_FLAG":100,"nCoin":900,"nCash":9}, an empty one
        // {"nCoin":900,"nCash":9}.
        money->SetData(std::string("{") + c.incomingTimeFlag + R"("nCoin":900,"nCash":9})", c.force);

        EXPECT_EQ(money->nCoin, c.replaces ? 900 : 50);
        EXPECT_EQ(money->nCash, c.replaces ? 9 : 1);
        EXPECT_EQ(money->nBestCoin, c.replaces ? 10 : 50);  // a replaced record reads what the text has, the
                                                            // default for the rest
        EXPECT_EQ(Raw("M_D"), before);                      // the caller saves
    }
}

TEST_F(SaveStoreTest, SetDataWithATextThatIsNoObjectChangesNothing) {
    auto money = Loaded<MoneyData>("M_D");
    money->nCoin = 42;
    // Each text is forced, so a time comparison cannot be what turns it away. The list has empty
    // text, text that is no JSON, an array, a bare number, an object cut off after its key, and
    // null.
    for (const char* text : {"", "garbage", "[1,2]", "12", "{\"nCoin\":", "null"}) {
        SCOPED_TRACE(text);
        money->SetData(text, true);
        EXPECT_EQ(money->nCoin, 42);
        // An ASSERT, because the save after the loop depends on this dictionary.
        ASSERT_NE(money->GetDictionary(), nullptr);
    }
    money->SaveData();      // the dictionary is still usable
    EXPECT_EQ(NumberAt(StoredObject("M_D"), "nCoin"), 42);
}

TEST_F(SaveStoreTest, OperationsBeforeLoadDataShowAnErrorAndChangeNothing) {
    // Built directly, because Loaded would call LoadData, the very step this test leaves out.
    MoneyData money("M_D");
    money.nCoin = 3;
    money.SetData(R"({"nCoin":1,"TIME_FLAG":5})", true);
    money.DicToData();
    money.DataToDic();
    money.SaveData();

    EXPECT_TRUE(HasErrorBox("Call LoadData before call SetData"));
    EXPECT_TRUE(HasErrorBox("Call LoadData before call DicToData"));
    EXPECT_TRUE(HasErrorBox("Call LoadData before call DataToDic"));
    EXPECT_EQ(money.nCoin, 3);
    // SaveData ran as well. Without a load before it, it must not create the slot, or a record
    // that was never loaded would leave a trace in the store.
    EXPECT_FALSE(engine::UserDefault::shared().hasKey("M_D"));
}

TEST_F(SaveStoreTest, AStoredTwelveReadsBackAsIntAndAsDouble) {
    // All four members are written as a plain 12, although nCoin and nBestCoin are doubles: the
    // way a number is written must not decide which type it can be read as.
    PutJson("M_D", R"({"nCoin":12,"nCash":12,"nBestCoin":12,"nAhievCoinCount":12,"TIME_FLAG":1})");
    auto money = Loaded<MoneyData>("M_D");
    EXPECT_EQ(money->nCash, 12);
    EXPECT_EQ(money->nAhievCoinCount, 12);
    EXPECT_DOUBLE_EQ(money->nCoin, 12.0);
    EXPECT_DOUBLE_EQ(money->nBestCoin, 12.0);
}

TEST_F(SaveStoreTest, LargeWholeCoinBalancesAreStoredWithoutDecimalsAndReadBackExactly) {
    const struct {
        double      value;
        const char* printed;
    } cases[] = {
        {3000000000.0, "\"nCoin\":3000000000,"},
        {-3000000000.0, "\"nCoin\":-3000000000,"},
        {123456789012345.0, "\"nCoin\":123456789012345,"},
        {2147483647.0, "\"nCoin\":2147483647,"},
    };
    // 3000000000 is beyond a signed 32-bit integer in both signs, 2147483647 is the largest one,
    // and 123456789012345 lies below 2^53, up to which a double holds whole numbers exactly. That
    // is why the last check can compare with plain equality.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        auto money = Loaded<MoneyData>("M_D");
        money->nCoin = c.value;
        money->SaveData();
        // The comma in the expected text pins the end of the number: 3000000000.0 or 3e9 would not
        // match. It also requires another member to follow nCoin.
        EXPECT_NE(Stored("M_D").find(c.printed), std::string::npos) << Stored("M_D");
        EXPECT_EQ(Loaded<MoneyData>("M_D")->nCoin, c.value);
    }
}

TEST_F(SaveStoreTest, ADamagedSlotKeepsItsTextAsideAndTheRecordStartsFromDefaults) {
    // one text the decoder rejects, one that decodes to something that is no JSON object
    for (const char* raw : {"%%tampered%%", "<{\"nCoin\":5,>", "<[1,2,3]>"}) {
        SCOPED_TRACE(raw);
        // The rounds share one clock second and so one name for the copy. Without this removal the
        // next copy would find the name taken and go to one ending in _2.
        engine::UserDefault::shared().deleteValueForKey("M_D_damaged_1700000000");
        PutRaw("M_D", raw);
        // A line left from an earlier round names the same copy and would satisfy the log check of
        // this one.
        logLines.clear();

        auto money = Loaded<MoneyData>("M_D");

        EXPECT_EQ(money->nCoin, 10);
        EXPECT_NE(money->GetDictionary(), nullptr);
        // The copy is the slot's raw text and not a decoded form, so it is complete even when
        // decoding was what failed.
        EXPECT_EQ(engine::UserDefault::shared().getStringForKey("M_D_damaged_1700000000"), raw);
        EXPECT_EQ(NumberAt(StoredObject("M_D"), "nCash"), 5);
        bool logged = false;
        for (const std::string& line : logLines) logged |= line.find("M_D_damaged_1700000000") != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

TEST_F(SaveStoreTest, ASecondDamageInTheSameSecondDoesNotOverwriteTheFirstCopy) {
    PutRaw("M_D", "first");
    // The record is dropped at once; the load is wanted for what it does to the store. It also
    // replaces the damaged text by defaults, so the next damage has to be put in by hand.
    Loaded<MoneyData>("M_D");
    PutRaw("M_D", "second");
    Loaded<MoneyData>("M_D");
    EXPECT_EQ(engine::UserDefault::shared().getStringForKey("M_D_damaged_1700000000"), "first");
    // The clock stands still between the loads, so both copies ask for the same name, and the
    // second one gets the suffix _2.
    EXPECT_EQ(engine::UserDefault::shared().getStringForKey("M_D_damaged_1700000000_2"), "second");
}

TEST_F(SaveStoreTest, WithoutAHostEncoderTheSlotIsNeverOverwritten) {
    auto money = Loaded<MoneyData>("M_D");
    money->nCoin = 321;
    money->SaveData();
    const std::string before = Raw("M_D");

    HostBridge::Install(std::make_unique<NullHostBridge>());
    // Each of the next three calls would otherwise have something to write: SaveData the changed
    // coin, ClearData its marker, and LoadData the defaults. The slot has to come through all of
    // them with 321 in it.
    money->nCoin = 1;
    money->SaveData();
    money->ClearData();
    Loaded<MoneyData>("M_D");

    EXPECT_EQ(Raw("M_D"), before);
}

// the stamps pass 32 bits in 2038: stored as the right positive number, in plain digits, and
// compared whole when a copy comes in
TEST_F(SaveStoreTest, SavesAfter2038AreStampedInPlainDigitsAndCompareWhole) {
    // This is 13 seconds past 2147483647, the largest signed 32-bit value. The half second does
    // not show up in the stamps, which read 2147483660.
    engine::Clock::shared().set(2147483660.5);
    auto money = Loaded<MoneyData>("M_D");
    auto timers = Loaded<CoolTimeData>("C_D");
    money->SaveData();
    timers->SaveData();
    // The closing brace in the expected text shows that nothing follows the last digit, and that
    // TIME_FLAG is the last member written.
    EXPECT_NE(Stored("M_D").find("\"TIME_FLAG\":2147483660}"), std::string::npos) << Stored("M_D");
    EXPECT_NE(Stored("C_D").find("\"nLastPrevCoolTime\":2147483660,"), std::string::npos) << Stored("C_D");
    EXPECT_EQ(ItemsOf<CoolTimeItem>(Loaded<CoolTimeData>("C_D")->arCoolTimeList).front()->nLastPrevCoolTime,
              2147483660);

    // a copy a second newer replaces the record, then one a second older than that does not
    const struct {
        const char* stamp;
        bool        replaces;
    } copies[] = {{"2147483661", true}, {"2147483660", false}};
    for (const auto& copy : copies) {
        // Set back for each copy, so that a 9 can come from the copy of this round and not from
        // the one before.
        money->nCash = 1;
        money->SetData(std::string(R"({"nCash":9,"TIME_FLAG":)") + copy.stamp + "}", false);
        EXPECT_EQ(money->nCash, copy.replaces ? 9 : 1) << copy.stamp;
    }
}

// what every save writes is a debug line: a normal run's terminal does not get a record per save
TEST_F(SaveStoreTest, TheRecordsOfEverySaveAreLoggedOnlyWhenVerbose) {
    auto money = Loaded<MoneyData>("M_D");
    // rfind with position 0 matches at the start of a line or not at all, so lines that start with
    // "SaveData" are not counted for "Data ". The comparison adds 1 or 0.
    auto mentions = [&](const char* start) {
        int count = 0;
        for (const std::string& line : logLines) count += line.rfind(start, 0) == 0;
        return count;
    };
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "normal");
        engine::setLogVerbose(verbose);
        logLines.clear();
        money->SaveData();
        EXPECT_EQ(mentions("SaveData B=>{"), verbose ? 1 : 0);
        EXPECT_EQ(mentions("SaveData A=>"), verbose ? 1 : 0);
        EXPECT_EQ(mentions("Data "), verbose ? 3 : 0) << "the two int fields and the stamp";
    }
}

// texts that parse as JSON objects but are not the record: kept aside like unreadable text, then
// replaced by the defaults
TEST_F(SaveStoreTest, ASlotThatParsesButIsNotItsRecordIsKeptAsideBeforeTheDefaultsReplaceIt) {
    const struct {
        const char* key;
        const char* json;
    } cases[] = {
        {"M_D", "{}"},
        {"M_D", "{\"TIME_FLAG\":5}"},
        {"M_D", "{\"nCash\":true,\"nCoin\":50}"},
        {"M_D", "{\"nCoin\":null}"},
        {"M_D", "{\"nCoin\":50,\"TIME_FLAG\":\"late\"}"},
        {"H_D", "{\"strUserId\":7}"},
        {"H_D", "{\"bSound\":1}"},
        {"BALL_D", "{\"nSelectBall\":1,\"arBallList\":{\"nBallId\":2}}"},
        {"BALL_D", "{\"nSelectBall\":1,\"arBallList\":[{\"nBallId\":1,\"bIsOpen\":true},{}]}"},
        {"BALL_D", "{\"nSelectBall\":1,\"arBallList\":[3]}"},
        {"HERO_D", "{\"arHeroList\":[{\"nHeroId\":\"2\",\"bIsOpen\":true}]}"},
        {"S_D", "{\"arScoreList\":[{\"Score_Id\":\"Stage1_Score\",\"Best_Score\":\"9\"}]}"},
        {"C_D", "{\"arCoolTimeList\":null}"},
        {"STAGE_D", "{\"unknown\":1}"},
    };
    // The rows differ in what is wrong: no known field, a time stamp alone, a field of the wrong
    // type or null, a list that is an object, or an item that is no object, has no id or holds
    // text for a number. One bad item is enough to turn down the whole record.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.json);
        const std::string side = std::string(c.key) + "_damaged_1700000000";
        // Several rows share a key and all share the clock second, so the previous copy has to go
        // for this one to get the name without a suffix.
        engine::UserDefault::shared().deleteValueForKey(side);
        PutJson(c.key, c.json);

        auto record = MakeRecord(c.key);
        record->LoadData();

        // The copy holds the encoded text as it stood in the slot, not the JSON that was read from
        // it and turned down.
        EXPECT_EQ(Raw(side), TestHostBridge::Encode(c.json));
        EXPECT_EQ(NumberAt(StoredObject(c.key), "TIME_FLAG"), 0);   // the defaults took the slot
    }
    // the defaults themselves: no ball without an id crept in
    PutJson("BALL_D", "{\"nSelectBall\":1,\"arBallList\":[{\"nBallId\":1,\"bIsOpen\":true},{}]}");
    auto balls = Loaded<GameBallData>("BALL_D");
    // The rejected text lists two balls, so 24 shows a list built from the defaults and not one
    // that kept the text's items.
    ASSERT_EQ(ItemsOf<BallItem>(balls->arBallList).size(), 24u);
    for (const BallItem* ball : ItemsOf<BallItem>(balls->arBallList)) EXPECT_GT(ball->nBallId, 0);
}

TEST_F(SaveStoreTest, AnOlderRecordWithoutANewerKeyIsStillItsRecord) {
    PutJson("H_D", "{\"nGameCount\":4,\"bSound\":false,\"TIME_FLAG\":9}");
    // Neither a missing TIME_FLAG nor an item without bIsOpen makes this text foreign: members may
    // be absent as long as known ones are there with the right type.
    PutJson("BALL_D", "{\"nSelectBall\":2,\"arBallList\":[{\"nBallId\":2}]}");
    auto profile = Loaded<GameHelperData>("H_D");
    auto balls = Loaded<GameBallData>("BALL_D");
    EXPECT_EQ(profile->nGameCount, 4);
    EXPECT_EQ(profile->nGuideNum, 0);           // the missing key reads its default
    EXPECT_EQ(balls->nSelectBall, 2);
    EXPECT_FALSE(engine::UserDefault::shared().hasKey("H_D_damaged_1700000000"));
    EXPECT_FALSE(engine::UserDefault::shared().hasKey("BALL_D_damaged_1700000000"));
}

TEST_F(SaveStoreTest, SetDataWithAnObjectThatIsNotTheRecordChangesNothing) {
    auto money = Loaded<MoneyData>("M_D");
    money->nCash = 40;
    money->SaveData();
    const std::string before = Raw("M_D");
    // The second text is stamped far ahead of the clock and all three are forced, so neither age
    // nor force carries a text past the check of its fields.
    for (const char* json : {"{}", "{\"nCash\":\"many\",\"TIME_FLAG\":99999999999}", "{\"nCoin\":[1]}"}) {
        SCOPED_TRACE(json);
        money->SetData(json, true);
        EXPECT_EQ(money->nCash, 40);
        // The dictionary is checked besides the field: a SetData that swapped it before checking
        // the text would leave the field right and the dictionary wrong.
        EXPECT_EQ(NumberAt(money->GetDictionary(), "nCash"), 40);
    }
    EXPECT_EQ(Raw("M_D"), before);
}

TEST_F(SaveStoreTest, SavedTogetherTheRecordsReachTheStoreInOneWriteOrNotAtAll) {
    auto money = Loaded<MoneyData>("M_D");
    auto heroes = Loaded<GameHeroData>("HERO_D");
    engine::UserDefault& store = engine::UserDefault::shared();

    money->nCoin = 1;
    ItemsOf<HeroItem>(heroes->arHeroList)[3]->bIsOpen = true;
    const int writes = store.getWriteCount();
    // The null entry is passed over, and the two records around it still share the one write
    // counted below.
    GameData::getInstance()->SaveTogether({money.get(), nullptr, heroes.get()});
    EXPECT_EQ(store.getWriteCount(), writes + 1);
    store.reload();
    EXPECT_EQ(Loaded<MoneyData>("M_D")->nCoin, 1);
    EXPECT_TRUE(ItemsOf<HeroItem>(Loaded<GameHeroData>("HERO_D")->arHeroList)[3]->bIsOpen);

    // a crash during the one write: neither the purchase nor its payment
    money->nCoin = 0;
    // Hero 4 is used because hero 3 is already open in the store. After the reload both values
    // must be the earlier ones: a coin of 0 with hero 4 closed, or the reverse, would mean that
    // half of the save got through.
    ItemsOf<HeroItem>(heroes->arHeroList)[4]->bIsOpen = true;
    store.simulateCrashBeforeRename(true);
    GameData::getInstance()->SaveTogether({money.get(), heroes.get()});
    store.reload();
    EXPECT_EQ(Loaded<MoneyData>("M_D")->nCoin, 1);
    EXPECT_FALSE(ItemsOf<HeroItem>(Loaded<GameHeroData>("HERO_D")->arHeroList)[4]->bIsOpen);
}
