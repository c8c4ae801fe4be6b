/*
 * Checks how a video reward reported by the host turns into gems, and how ad calls are counted and
 * set up. A pending flag on the helper says what a reward is for; CheckVideoReward asks the host,
 * and the answer "1" clears the flags and pays 10 gems for a gem video. Answers are queued one at
 * a time with AnswerOnce, and an ask with none queued pays nothing. The manager, helper and wallet
 * are shared instances, fetched after the base fixture is set up, and the wallet starts at 5 gems.
 */
#include "PlainImages.h"
#include "StateFixture.h"

#include "data/AdData.h"
#include "data/MoneyData.h"
#include "state/AdManager.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"

namespace {

class AdManagerTest : public StateTest {
protected:
    AdManager* ads = nullptr;
    GameHelper* helper = nullptr;
    MoneyData* wallet = nullptr;
    void SetUp() override {
        StateTest::SetUp();
        ads = AdManager::getInstance();
        helper = GameHelper::getInstance();
        wallet = MoneyManager::getInstance()->pMoneyData;
    }
};

TEST_F(AdManagerTest, OneRewardSettlesEveryPendingKind) {
    helper->bGemVideoPending = true;
    helper->bReviveVideoPending = true;   // no game scene: the flag still clears
    host().AnswerOnce("GetVideoRewardStatus", "1");
    ads->CheckVideoReward();
    EXPECT_FALSE(helper->bGemVideoPending);
    EXPECT_FALSE(helper->bReviveVideoPending);
    EXPECT_FALSE(ads->bRewardEarned);
    // Two kinds were pending but gems are paid once: 5 at the start and 10 for the gem video, with
    // nothing added for the revive.
    EXPECT_EQ(wallet->nCash, 5 + 10);
}

// the gem notice shows on the main scene even when another kit popup was open there
TEST_F(AdManagerTest, AGemRewardShowsItsNoticeOnTheMainScene) {
    for (const char* image : {"Black_blank.png", "PopupBg.png", "Pink_Btn.png", "Pink_Btn_t.png"})
        AddPlainImage(image);
    engine::RefPtr<Main> main(new Main());
    main->release();   // the RefPtr keeps the one reference
    main->init();
    helper->pMainScene = main.get();
    helper->bPopupOpen = true;
    helper->bGemVideoPending = true;
    host().AnswerOnce("GetVideoRewardStatus", "1");
    ads->CheckVideoReward();
    EXPECT_NE(main->getChildByTag(6), nullptr);
    EXPECT_TRUE(helper->bPopupOpen);   // now for the notice
    // The helper holds a plain pointer and outlives this test, so it is cleared before the scene
    // goes.
    helper->pMainScene = nullptr;
    engine::TextureCache::shared().removeAllTextures();
}

TEST_F(AdManagerTest, NothingIsPaidUntilTheHostReportsAReward) {
    helper->bGemVideoPending = true;
    // Any answer here other than "1" leaves the flag set, so the reward that comes later still
    // finds its purpose.
    for (const char* answer : {"0", "", "2"}) {
        host().AnswerOnce("GetVideoRewardStatus", answer);
        ads->CheckVideoReward();
        EXPECT_TRUE(helper->bGemVideoPending) << answer;
        EXPECT_EQ(wallet->nCash, 5) << answer;
    }
    host().AnswerOnce("GetVideoRewardStatus", "1");
    ads->CheckVideoReward();
    EXPECT_EQ(wallet->nCash, 15);
    ads->CheckVideoReward();                   // the host reports each video once
    EXPECT_EQ(wallet->nCash, 15);
}

TEST_F(AdManagerTest, ARewardWithNothingPendingIsUsedUp) {
    host().AnswerOnce("GetVideoRewardStatus", "1");
    ads->CheckVideoReward();
    EXPECT_EQ(wallet->nCash, 5);
    EXPECT_FALSE(ads->bRewardEarned);
    helper->bGemVideoPending = true;           // a later video start is not paid by the old reward
    ads->CheckVideoReward();
    EXPECT_EQ(wallet->nCash, 5);
    EXPECT_TRUE(helper->bGemVideoPending);
}

TEST_F(AdManagerTest, OnlyCodeOneCountsTowardsTheDailyLimitAndCodeZeroCallsNothing) {
    struct Case {
        int  code;
        int  countAfter;
        std::size_t hostCalls;
    };
    // The rows build on each other: codes 0, 1, 2, 1 take the count through 0, 1, 1, 2 and the
    // host calls through 0, 1, 2, 3.
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 2}, {1, 2, 3}};
    for (const Case& c : cases) {
        ads->ShowVideoAd(c.code);
        EXPECT_EQ(ads->pAdData->nDailyVideoCnt, c.countAfter) << c.code;
        EXPECT_EQ(host().Calls("ShowVideoAd").size(), c.hostCalls) << c.code;
    }
    const auto calls = host().Calls("ShowVideoAd");
    // Code 0 made no call, so index 1 is the call for code 2, sent as text.
    EXPECT_EQ(std::get<std::string>(calls.at(1).at(0)), "2");
}

TEST_F(AdManagerTest, TwentyOneVideosADayThenTheCountResets) {
    // At 20 one more is allowed; that video makes 21 and closes the day.
    ads->pAdData->nDailyVideoCnt = 20;
    EXPECT_TRUE(ads->IsEnableDailyVideo());
    ads->ShowVideoAd(1);
    EXPECT_FALSE(ads->IsEnableDailyVideo());
    ads->InitDailyVideoLimit();
    EXPECT_TRUE(ads->IsEnableDailyVideo());
    EXPECT_EQ(ads->pAdData->nDailyVideoCnt, 0);
}

TEST_F(AdManagerTest, AdsAreSetUpOncePerStart) {
    ads->InitAd();
    ads->SetAd();
    ads->InitAdForPaid();
    // The first set-up takes the turn: SetAd and InitAdForPaid after it reach the host with
    // nothing.
    EXPECT_EQ(host().Calls("InitAd").size(), 1u);
    EXPECT_TRUE(host().Calls("InitAdForPaid").empty());
    ads->InitData();                           // a restart sets them up again
    ads->SetAd();
    EXPECT_EQ(host().Calls("InitAdForPaid").size(), 1u);
}

TEST_F(AdManagerTest, HostAnswersAreReadAsFlags) {
    host().AnswerOnce("HasVideoAd", "1");
    host().AnswerOnce("HasTnkFinishAd", "1");
    EXPECT_EQ(ads->HasVideoAd(), 1);
    EXPECT_TRUE(ads->HasTnkFinishAd());
    // The queued answers are used up, and without one both read as no.
    EXPECT_EQ(ads->HasVideoAd(), 0);
    EXPECT_FALSE(ads->HasTnkFinishAd());
    EXPECT_FALSE(ads->InstallFarhollow());
    EXPECT_TRUE(ads->InstallBastionet());
}

} // namespace
