// The three flat records: their stored defaults and keys missing from an older stored object.
#include "RecordTestSupport.h"
#include "StoreFixture.h"

using ProfileRecordsTest = StoreFixture;

// Loading from an empty store writes the defaults at once. The text is compared whole, so the
// order of the keys counts as well as the values. The time is 0, not the clock's, because this
// first write is not stamped as a save is.
TEST_F(ProfileRecordsTest, FirstStartStoresExactlyTheDefaultsOfEachProfileRecord) {
    const struct {
        const char* key;
        const char* json;
    } cases[] = {
        {"H_D", R"({"nGameCount":0,"nDay":0,"nDayCount":0,"bReviewOK":false,"bSound":true,"bPush":false,)"
                R"("nGuideNum":0,"nGuideSubNum":0,"bFirstBallChange":false,"strUserId":"","strTempUserId":"1",)"
                R"("bIdFix":false,"bGDPR_P":false,"bData_Ok":false,"TIME_FLAG":0})"},
        {"M_D", R"({"nCoin":10,"nCash":5,"nBestCoin":10,"nAhievCoinCount":0,"TIME_FLAG":0})"},
        {"A_D", R"({"nAdcnt":0,"Ad_Show_Ok":false,"nDailyVideoCnt":0,"install_farhollow":false,)"
                R"("install_bastionet":true,"TIME_FLAG":0})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The record is a temporary and is gone after this line, so what is compared next can come
        // only from the store.
        MakeRecord(c.key)->LoadData();
        EXPECT_EQ(Stored(c.key), c.json);
    }
}

TEST_F(ProfileRecordsTest, EveryProfileFieldSurvivesASaveAndALoad) {
    // The values set here differ from the defaults, so a field that was not saved or not read
    // would come back wrong.
    auto profile = Loaded<GameHelperData>("H_D");
    profile->nGameCount = 7;
    profile->nDay = 1231;
    profile->bSound = false;
    profile->bPush = true;
    profile->strUserId = "player-42";
    profile->bData_Ok = true;
    profile->SaveData();

    auto again = Loaded<GameHelperData>("H_D");
    EXPECT_EQ(again->nGameCount, 7);
    EXPECT_EQ(again->nDay, 1231);
    EXPECT_FALSE(again->bSound);
    EXPECT_TRUE(again->bPush);
    EXPECT_EQ(again->strUserId, "player-42");
    // This field was not touched, and its default must pass through the save unchanged.
    EXPECT_EQ(again->strTempUserId, "1");
    EXPECT_TRUE(again->bData_Ok);
}

TEST_F(ProfileRecordsTest, KeysMissingFromAStoredRecordTakeTheirDefaults) {
    // an older store or a partial copy: what the text holds is read, the rest is the record's default
    PutJson("H_D", R"({"nGameCount":4,"bPush":true,"TIME_FLAG":10})");
    // The best balance is not stored here and stays at its default of 10, although the coins are
    // 70: loading fills gaps and does not derive one field from another.
    PutJson("M_D", R"({"nCoin":70,"TIME_FLAG":10})");
    PutJson("A_D", R"({"nAdcnt":3,"TIME_FLAG":10})");
    auto profile = Loaded<GameHelperData>("H_D");
    auto money = Loaded<MoneyData>("M_D");
    auto ads = Loaded<AdData>("A_D");
    // Several of the missing fields have defaults other than zero, so reading an absent key as 0
    // or false would be noticed.
    const struct {
        const char* field;
        double read, expected;
    } cases[] = {
        {"nGameCount (stored)", double(profile->nGameCount), 4},
        {"bPush (stored)", double(profile->bPush), 1},
        {"nGuideNum", double(profile->nGuideNum), 0},
        {"nGuideSubNum", double(profile->nGuideSubNum), 0},
        {"bSound", double(profile->bSound), 1},
        {"nCoin (stored)", money->nCoin, 70},
        {"nCash", double(money->nCash), 5},
        {"nBestCoin", money->nBestCoin, 10},
        {"nAdcnt (stored)", double(ads->nAdcnt), 3},
        {"install_bastionet", double(ads->install_bastionet), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read, c.expected) << c.field;
    // A string does not fit the table of doubles, so it is checked on its own.
    EXPECT_EQ(profile->strTempUserId, "1");
}

TEST_F(ProfileRecordsTest, UnknownStoredKeysAreKeptOnSave) {
    // a later version's key must not be dropped by an older build's save
    PutJson("A_D", R"({"nAdcnt":2,"nFutureKey":9,"TIME_FLAG":10})");
    auto ads = Loaded<AdData>("A_D");
    ads->SaveData();
    // No field of the record holds this key. It survives because the save keeps what the load read
    // and writes its own fields into it.
    EXPECT_EQ(NumberAt(StoredObject("A_D"), "nFutureKey"), 9);
    EXPECT_EQ(NumberAt(StoredObject("A_D"), "nAdcnt"), 2);
}
