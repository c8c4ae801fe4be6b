// Start-up brings up every record in its fixed order; the save of every record.
#include "StartedGame.h"

using StartUpTest = StartedGame;

TEST_F(StartUpTest, StartUpOnAFreshStoreBringsUpEveryRecordAndWritesItsDefaults) {
    // StartedGame has already run InitSetting in SetUp, on the new empty folder, so the test only
    // looks at the result.
    EXPECT_TRUE(GameApp::getInstance()->IsSettingReady());
    for (const DataInterface* record : AllRecordObjects()) EXPECT_NE(record, nullptr);
    for (const std::string& key : kCloudOrder) {
        SCOPED_TRACE(key);
        EXPECT_EQ(NumberAt(StoredObject(key), "TIME_FLAG"), 0);
    }
}

TEST_F(StartUpTest, SaveDataAllWritesEveryRecordWithTheTimeOfTheSave) {
    // Start-up left each record with a time of 0. Moving the clock by 42 means that a record which
    // SaveDataAll missed would still show 0 and be named by the trace.
    engine::Clock::shared().advance(42);
    Wallet()->nCash = 99;
    GameApp::getInstance()->SaveDataAll();
    for (const std::string& key : kCloudOrder) {
        SCOPED_TRACE(key);
        EXPECT_EQ(NumberAt(StoredObject(key), "TIME_FLAG"), kNow + 42);
    }
    EXPECT_EQ(NumberAt(StoredObject("M_D"), "nCash"), 99);
}

TEST_F(StartUpTest, StartUpClearsTheTransientFlagsButKeepsTheSignInOption) {
    GameHelper* helper = GameHelper::getInstance();
    // The flags are reached through pointers so that one loop can raise them all. A new transient
    // flag has to go into this list and into the one below, where bSignInOption is left out
    // because it must stay set.
    for (bool* flag : {&helper->bPopupOpen, &helper->bListPopupOpen, &helper->bCloudLoadPending,
                       &helper->bSignInPending, &helper->bSignInOption, &helper->bGemVideoPending,
                       &helper->bReviveVideoPending, &helper->bShareRewardPending, &helper->bParentSet,
                       &helper->bExternalScreen, &helper->bInMain, &helper->bPausePopup, &helper->bInGame})
        *flag = true;

    // This is the second start-up in the same process, after the one in SetUp, so the helper
    // object keeps its state unless InitSetting clears it.
    GameApp::getInstance()->InitSetting();

    EXPECT_TRUE(helper->bSignInOption);
    for (bool flag : {helper->bPopupOpen, helper->bListPopupOpen, helper->bCloudLoadPending, helper->bSignInPending,
                      helper->bGemVideoPending, helper->bReviveVideoPending, helper->bShareRewardPending,
                      helper->bParentSet, helper->bExternalScreen, helper->bInMain, helper->bPausePopup,
                      helper->bInGame})
        EXPECT_FALSE(flag);
}

TEST_F(StartUpTest, StartUpCreditsARunningTimerWithTheTimeSpentAwayOnce) {
    // The slot is overwritten after the start-up in SetUp, with a timer last seen at 1699999900,
    // 100 seconds before the fixture's clock.
    PutJson("C_D", R"({"arCoolTimeList":[{"CoolTime_id":"FreeGem","bEnableCoolTime":true,"nCoolTime":150,)"
                   R"("nNowCoolTimeSec":10,"nLastPrevCoolTime":1699999900,"nLastPrevCoolTimeSec":10,)"
                   R"("bAdjustCoolTime":false,"nAdjustDelayCoolTime":0,"bCoolTimeDone":false}],"TIME_FLAG":1699999900})");
    GameApp::getInstance()->InitSetting();
    const auto timers = ItemsOf<CoolTimeItem>(CoolTimeManager::getInstance()->pCoolTimeData->arCoolTimeList);
    // The list must hold the stored timer alone; those from the first start-up may not remain
    // beside it.
    ASSERT_EQ(timers.size(), 1u);
    // 10 seconds already run plus 100 away make 110. Added twice it would be 210, past the limit
    // of 150, and the timer would wrongly count as done.
    EXPECT_EQ(timers[0]->nNowCoolTimeSec, 110);     // 100 s away, added once
    EXPECT_FALSE(timers[0]->bCoolTimeDone);
}
