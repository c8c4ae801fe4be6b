// The five list records: the lists built in code, the merge with the stored lists, and the
// stamps that every save writes into the timers.
#include "RecordTestSupport.h"
#include "StoreFixture.h"

using CollectionRecordsTest = StoreFixture;

// Loading a key that is not stored writes the record's defaults with empty lists. The items built
// in code are then there in memory, and they reach the store with the next save.
TEST_F(CollectionRecordsTest, AFreshStoreGivesTheCodeListsButStoresEmptyLists) {
    auto scores = Loaded<ScoreData>("S_D");
    auto timers = Loaded<CoolTimeData>("C_D");
    auto heroes = Loaded<GameHeroData>("HERO_D");
    auto balls = Loaded<GameBallData>("BALL_D");
    auto stages = Loaded<GameStageData>("STAGE_D");

    const auto scoreItems = ItemsOf<ScoreItem>(scores->arScoreList);
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(scoreItems.size(), 7u);
    EXPECT_EQ(scoreItems[0]->Score_Id, "Stage1_Score");
    EXPECT_EQ(scoreItems[6]->Score_Id, "Stage7_Score");

    const auto timerItems = ItemsOf<CoolTimeItem>(timers->arCoolTimeList);
    ASSERT_EQ(timerItems.size(), 1u);
    EXPECT_EQ(timerItems[0]->CoolTime_id, "FreeGem");
    EXPECT_EQ(timerItems[0]->nCoolTime, 150);
    EXPECT_TRUE(timerItems[0]->bCoolTimeDone);
    EXPECT_FALSE(timerItems[0]->bEnableCoolTime);
    // A timer built in code starts with the time of the load as its stamp, not with zero.
    EXPECT_EQ(timerItems[0]->nLastPrevCoolTime, kNow);

    const auto heroItems = ItemsOf<HeroItem>(heroes->arHeroList);
    ASSERT_EQ(heroItems.size(), 24u);
    const auto ballItems = ItemsOf<BallItem>(balls->arBallList);
    ASSERT_EQ(ballItems.size(), 24u);
    const auto stageItems = ItemsOf<StageItem>(stages->arStageList);
    ASSERT_EQ(stageItems.size(), 4u);
    // Ids count from 1 and the lists from 0, and only the first entry of each list starts open.
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(heroItems[i]->nHeroId, i + 1);
        EXPECT_EQ(heroItems[i]->bIsOpen, i == 0);
        EXPECT_EQ(heroItems[i]->HERO_BALL, i + 1);
        EXPECT_EQ(ballItems[i]->nBallId, i + 1);
        EXPECT_EQ(ballItems[i]->bIsOpen, i == 0);
        // Integer division puts six balls on each stage: indexes 0 to 5 give stage 1, and index 23
        // gives 23 / 6 + 1 = 4.
        EXPECT_EQ(ballItems[i]->BALL_STAGE, i / 6 + 1);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(stageItems[i]->bIsOpen, i == 0);
    EXPECT_EQ(stageItems[3]->STAGE_DAY, 10);

    // The stored text is searched, not the object, because the object already holds the full list.
    EXPECT_NE(Stored("S_D").find("\"arScoreList\":[]"), std::string::npos);
    EXPECT_NE(Stored("C_D").find("\"arCoolTimeList\":[]"), std::string::npos);
    EXPECT_NE(Stored("HERO_D").find("\"arHeroList\":[]"), std::string::npos);
    EXPECT_NE(Stored("BALL_D").find("\"arBallList\":[]"), std::string::npos);
    EXPECT_NE(Stored("STAGE_D").find("\"arStageList\":[]"), std::string::npos);
}

// Coins and threshold depend on (id - 1) % 6, so ids 2 and 20 share them: 1 % 6 and 19 % 6 are
// both 1. The price does not repeat and differs from group to group.
TEST_F(CollectionRecordsTest, CodeValuesFollowTheTablesByPlaceInTheGroupOfSix) {
    auto heroes = Loaded<GameHeroData>("HERO_D");
    auto balls = Loaded<GameBallData>("BALL_D");
    const auto heroItems = ItemsOf<HeroItem>(heroes->arHeroList);
    const auto ballItems = ItemsOf<BallItem>(balls->arBallList);
    // The rows take the first, second, fifth and last place of a group from several groups, so
    // both the repeating columns and the running price are covered.
    const struct {
        int    id;
        double price;
        int    autoCoin;
        int    threshold;
        int    coin;
    } cases[] = {
        {1, 0, 1, 0, 1},          {2, 200, 2, 10, 2},        {6, 1500, 20, 100, 20},
        {7, 3000, 1, 0, 1},       {12, 22000, 20, 100, 20},  {17, 230000, 10, 80, 10},
        {20, 1000000, 2, 10, 2},  {24, 4000000, 20, 100, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(heroItems[c.id - 1]->HERO_PRICE, c.price);
        EXPECT_EQ(heroItems[c.id - 1]->HERO_AUTOCOIN, c.autoCoin);
        EXPECT_EQ(heroItems[c.id - 1]->HERO_NAME, "hero" + std::to_string(c.id));
        EXPECT_EQ(ballItems[c.id - 1]->BALL_THRESHOLD, c.threshold);
        EXPECT_EQ(ballItems[c.id - 1]->BALL_COIN, c.coin);
    }
}

TEST_F(CollectionRecordsTest, TheMergeKeepsStoredFlagsTakesCodeFieldsKeepsUnknownIdsAndAppendsNewItems) {
    // The stored ids are out of order on purpose, and one of them is not in the code list, so a
    // merge that sorted by id or followed the code order would be noticed.
    PutJson("HERO_D", R"({"nSelectHero":5,"arHeroList":[{"nHeroId":5,"bIsOpen":true},)"
                      R"({"nHeroId":99,"bIsOpen":true},{"nHeroId":1,"bIsOpen":false}],"TIME_FLAG":10})");
    auto heroes = Loaded<GameHeroData>("HERO_D");
    const auto items = ItemsOf<HeroItem>(heroes->arHeroList);

    // Three stored entries stay, and of the 24 code items the ids 5 and 1 are already among them:
    // 3 + 22 = 25.
    ASSERT_EQ(items.size(), 25u);
    EXPECT_EQ(items[0]->nHeroId, 5);
    EXPECT_TRUE(items[0]->bIsOpen);
    EXPECT_EQ(items[0]->HERO_PRICE, 1000);           // the price comes from the code list
    EXPECT_EQ(items[0]->HERO_AUTOCOIN, 10);
    EXPECT_EQ(items[1]->nHeroId, 99);                // unknown to the code: stays in place
    EXPECT_TRUE(items[1]->bIsOpen);
    EXPECT_EQ(items[2]->nHeroId, 1);
    // The code opens pair 1 by default, so a false here can come from nowhere but the stored text.
    EXPECT_FALSE(items[2]->bIsOpen);                 // the stored flag wins over the code's
    EXPECT_EQ(items[3]->nHeroId, 2);                 // new code items follow in code order
    // The new items fill indexes 3 to 24 with ids 2, 3, 4 and 6 to 24, so the last index and the
    // last id are both 24.
    EXPECT_EQ(items[24]->nHeroId, 24);
    EXPECT_FALSE(items[3]->bIsOpen);
    EXPECT_EQ(heroes->nSelectHero, 5);

    // The merged list is saved as it stands, so progress on an id this build does not know
    // outlives its save.
    heroes->SaveData();                              // the unknown id is written back too
    EXPECT_NE(Stored("HERO_D").find(R"({"nHeroId":99,"bIsOpen":true})"), std::string::npos);
}

TEST_F(CollectionRecordsTest, BallsAndStagesKeepTheirStoredOpenFlagAndTakeTheCodeFields) {
    // One entry is stored, so it comes first after the merge and the other 23 code balls follow
    // it.
    PutJson("BALL_D", R"({"nSelectBall":8,"arBallList":[{"nBallId":8,"bIsOpen":true}],"TIME_FLAG":1})");
    PutJson("STAGE_D", R"({"nSelectStage":3,"arStageList":[{"nStageId":3,"bIsOpen":true}],"TIME_FLAG":1})");
    auto balls = Loaded<GameBallData>("BALL_D");
    auto stages = Loaded<GameStageData>("STAGE_D");

    const auto ball = ItemsOf<BallItem>(balls->arBallList).front();
    EXPECT_EQ(ball->nBallId, 8);
    EXPECT_TRUE(ball->bIsOpen);
    // Ball 8 is the second of the second group: 7 / 6 + 1 = 2 for the stage and 7 % 6 = 1 for the
    // place, which has threshold 10.
    EXPECT_EQ(ball->BALL_STAGE, 2);
    EXPECT_EQ(ball->BALL_THRESHOLD, 10);
    EXPECT_EQ(ball->BALL_NAME, "ball8");
    EXPECT_EQ(ItemsOf<BallItem>(balls->arBallList).size(), 24u);

    const auto stage = ItemsOf<StageItem>(stages->arStageList).front();
    EXPECT_EQ(stage->nStageId, 3);
    EXPECT_TRUE(stage->bIsOpen);
    EXPECT_EQ(stage->STAGE_DAY, 5);
    EXPECT_EQ(ItemsOf<StageItem>(stages->arStageList).size(), 4u);
}

// Unlike a price, the cool time is part of the stored state: the stored 600 stays although the
// code item says 150.
TEST_F(CollectionRecordsTest, AStoredTimerKeepsItsCoolTimeAndState) {
    PutJson("C_D", R"({"arCoolTimeList":[{"CoolTime_id":"FreeGem","bEnableCoolTime":true,"nCoolTime":600,)"
                   R"("nNowCoolTimeSec":40,"nLastPrevCoolTime":1000,"nLastPrevCoolTimeSec":40,)"
                   R"("bAdjustCoolTime":false,"nAdjustDelayCoolTime":0,"bCoolTimeDone":false}],"TIME_FLAG":1000})");
    auto timers = Loaded<CoolTimeData>("C_D");
    const auto items = ItemsOf<CoolTimeItem>(timers->arCoolTimeList);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->nCoolTime, 600);
    EXPECT_EQ(items[0]->nNowCoolTimeSec, 40);
    // Loading must not renew the stamp. The clock stands at kNow, but the time of the last save is
    // still 1000 after the load.
    EXPECT_EQ(items[0]->nLastPrevCoolTime, 1000);
    EXPECT_TRUE(items[0]->bEnableCoolTime);
    EXPECT_FALSE(items[0]->bCoolTimeDone);
}

TEST_F(CollectionRecordsTest, EverySaveStampsTheTimersWithTheTimeAndTheSecondsCounted) {
    auto timers = Loaded<CoolTimeData>("C_D");
    // The pointer is borrowed from the list and used across both saves, so a save has to update
    // the items in place and not build new ones.
    CoolTimeItem* freeGem = ItemsOf<CoolTimeItem>(timers->arCoolTimeList).front();
    freeGem->nNowCoolTimeSec = 33;

    // Two saves at different times show that the stamp is renewed on each one and not just set on
    // the first.
    for (const double later : {100.0, 250.0}) {
        SCOPED_TRACE(later);
        engine::Clock::shared().set(kNow + later);
        timers->SaveData();
        EXPECT_EQ(freeGem->nLastPrevCoolTime, kNow + later);
        // The save copies the seconds counted so far into the previous seconds, in the object as
        // well as in the store.
        EXPECT_EQ(freeGem->nLastPrevCoolTimeSec, 33);
        auto* stored = dynamic_cast<engine::Dictionary*>(
            dynamic_cast<engine::Array*>(StoredObject("C_D")->objectForKey("arCoolTimeList"))->getObjectAtIndex(0));
        EXPECT_EQ(NumberAt(stored, "nLastPrevCoolTime"), kNow + later);
        EXPECT_EQ(NumberAt(stored, "nLastPrevCoolTimeSec"), 33);
    }
}

TEST_F(CollectionRecordsTest, ScoresAreStoredAsWholeDoublesAndComeBackExactly) {
    auto scores = Loaded<ScoreData>("S_D");
    ScoreItem* first = ItemsOf<ScoreItem>(scores->arScoreList).front();
    // The value is beyond the 32-bit range, signed or unsigned, and must be printed in full,
    // without an exponent or a decimal point.
    first->Best_Score = 5000000000.0;
    first->Now_Score = 12;
    scores->SaveData();
    EXPECT_NE(Stored("S_D").find(R"("Score_Id":"Stage1_Score","Now_Score":12,"Prev_Score":0,"Best_Score":5000000000)"),
              std::string::npos);
    auto again = Loaded<ScoreData>("S_D");
    EXPECT_EQ(ItemsOf<ScoreItem>(again->arScoreList).front()->Best_Score, 5000000000.0);
    // The save wrote all seven scores, so the second load finds each id stored and the merge adds
    // none.
    EXPECT_EQ(ItemsOf<ScoreItem>(again->arScoreList).size(), 7u);
}

TEST_F(CollectionRecordsTest, KeysMissingFromAStoredListRecordTakeTheDefaultsOfTheRecordAndOfTheCodeItem) {
    // an older store or a partial copy: each missing scalar is the record's default, each missing
    // key of a stored item the value of the code item with its id
    PutJson("HERO_D", R"({"nAutoCoin":5,"arHeroList":[{"nHeroId":1},{"nHeroId":2,"bIsOpen":true}]})");
    PutJson("BALL_D", R"({"bBallShield":true,"arBallList":[{"nBallId":1}]})");
    PutJson("STAGE_D", R"({"nS1":2,"arStageList":[{"nStageId":1}]})");
    PutJson("C_D", R"({"arCoolTimeList":[{"CoolTime_id":"FreeGem","bEnableCoolTime":true,"nNowCoolTimeSec":40}]})");
    auto heroes = Loaded<GameHeroData>("HERO_D");
    auto balls = Loaded<GameBallData>("BALL_D");
    auto stages = Loaded<GameStageData>("STAGE_D");
    auto timers = Loaded<CoolTimeData>("C_D");
    // The checked access throws if the list is shorter than expected, so the test fails there
    // instead of reading past the end.
    const HeroItem* hero1 = ItemsOf<HeroItem>(heroes->arHeroList).at(0);
    const HeroItem* hero2 = ItemsOf<HeroItem>(heroes->arHeroList).at(1);
    const CoolTimeItem* timer = ItemsOf<CoolTimeItem>(timers->arCoolTimeList).at(0);
    // Flags, integers and doubles are all turned into double so that one table can hold them. The
    // timer's missing stamp becomes kNow, the time at which its code item was built.
    const struct {
        const char* field;
        double read, expected;
    } cases[] = {
        {"nAutoCoin (stored)", heroes->nAutoCoin, 5},
        {"nSelectHero", double(heroes->nSelectHero), 1},
        {"nMaxAutoCoin", heroes->nMaxAutoCoin, 200},
        {"nMaxAutoUpgradePrice", heroes->nMaxAutoUpgradePrice, 10},
        {"hero 1 bIsOpen", double(hero1->bIsOpen), 1},
        {"hero 2 bIsOpen (stored)", double(hero2->bIsOpen), 1},
        {"bBallShield (stored)", double(balls->bBallShield), 1},
        {"nSelectBall", double(balls->nSelectBall), 1},
        {"ball 1 bIsOpen", double(ItemsOf<BallItem>(balls->arBallList).at(0)->bIsOpen), 1},
        {"nS1 (stored)", double(stages->nS1), 2},
        {"nSelectStage", double(stages->nSelectStage), 1},
        {"stage 1 bIsOpen", double(ItemsOf<StageItem>(stages->arStageList).at(0)->bIsOpen), 1},
        {"timer nNowCoolTimeSec (stored)", double(timer->nNowCoolTimeSec), 40},
        {"timer nCoolTime", double(timer->nCoolTime), 150},
        {"timer nLastPrevCoolTime", double(timer->nLastPrevCoolTime), double(kNow)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read, c.expected) << c.field;
}

TEST_F(CollectionRecordsTest, KeysOfAStoredListItemThatTheCodeDoesNotKnowAreKeptOnSave) {
    // a later version's key inside a list item must not be dropped by an older build's save
    const struct {
        const char* key;
        const char* json;
        const char* entry;   // as it must be stored again
    } cases[] = {
        {"HERO_D", R"({"arHeroList":[{"nHeroId":2,"nLevel":7,"bIsOpen":true}]})",
         R"({"nHeroId":2,"nLevel":7,"bIsOpen":true})"},
        {"BALL_D", R"({"arBallList":[{"nBallId":3,"bIsOpen":true,"strSkin":"gold"}]})",
         R"({"nBallId":3,"bIsOpen":true,"strSkin":"gold"})"},
        {"STAGE_D", R"({"arStageList":[{"nStageId":2,"bIsOpen":false,"arStars":[1,2]}]})",
         R"({"nStageId":2,"bIsOpen":false,"arStars":[1,2]})"},
        {"S_D", R"({"arScoreList":[{"Score_Id":"Stage1_Score","nRuns":12,"Best_Score":30}]})",
         R"({"Score_Id":"Stage1_Score","nRuns":12,"Best_Score":30,"Now_Score":0,"Prev_Score":0})"},
        {"C_D", R"({"arCoolTimeList":[{"CoolTime_id":"FreeGem","bNew":null}]})", R"("bNew":null)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case overwrites one slot and works with a new record, so no case depends on the one
        // before.
        PutJson(c.key, c.json);
        std::unique_ptr<DataRecord> record = MakeRecord(c.key);
        // The unknown keys come from the text read here. A save without this load would have
        // nothing to carry over.
        record->LoadData();
        record->SaveData();
        EXPECT_NE(Stored(c.key).find(c.entry), std::string::npos) << Stored(c.key);
    }
}
