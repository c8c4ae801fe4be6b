/*
 * Checks the three ways in which stages change: opening by days played, buying with gems and
 * selecting. All of them reach into GameBallManager, because a stage opens together with its first
 * ball and selecting the stage also selects that ball. SetDayCount sets the day, and it must come
 * before StageOpenByDay or a price query, since both depend on it. Opening by day sets the new
 * mark, and selecting a stage clears its own mark.
 */
#include "StateFixture.h"

#include "data/GameStageData.h"
#include "data/MoneyData.h"
#include "engine/scene/Node.h"
#include "state/GameBallManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"

namespace {

class GameStageManagerTest : public StateTest {
protected:
    GameStageManager* stages = nullptr;
    GameBallManager* balls = nullptr;
    MoneyData* wallet = nullptr;
    void SetUp() override {
        StateTest::SetUp();
        stages = GameStageManager::getInstance();
        balls = GameBallManager::getInstance();
        wallet = MoneyManager::getInstance()->pMoneyData;
        stages->bStageChanged = false;   // the flag is the popup's, not the record's
    }
    engine::RefPtr<engine::Node> Button(int tag) {
        engine::RefPtr<engine::Node> button(engine::Node::create());
        button->setTag(tag);
        return button;
    }
    bool IsNew(int id) { return stages->GetStageItem(id)->STAGE_NEW; }
};

TEST_F(GameStageManagerTest, DaysPlayedOpenStagesWithTheNewMarkAndTheirFirstBalls) {
    // Stages 2, 3 and 4 open on days 2, 5 and 10, so day 5 is just enough for stage 3 and five
    // days short for stage 4.
    SetDayCount(5);
    stages->StageOpenByDay();
    EXPECT_TRUE(stages->IsOpenStage(2));
    EXPECT_TRUE(stages->IsOpenStage(3));
    EXPECT_FALSE(stages->IsOpenStage(4));
    EXPECT_FALSE(IsNew(1));                      // open from the start
    EXPECT_TRUE(IsNew(2));
    EXPECT_TRUE(IsNew(3));
    EXPECT_TRUE(balls->IsOpenBall(7));
    EXPECT_TRUE(balls->IsOpenBall(13));
    EXPECT_FALSE(balls->IsOpenBall(19));
    EXPECT_TRUE(stages->CheckStageBtnNoti());
    EXPECT_EQ(stages->GetStagePrice(4), 125);
}

TEST_F(GameStageManagerTest, OpeningAgainOnTheSameDayMarksNothingNew) {
    SetDayCount(2);
    stages->StageOpenByDay();
    stages->SelectStage(Button(2).get());        // selecting clears the mark
    EXPECT_FALSE(IsNew(2));
    EXPECT_FALSE(stages->CheckStageBtnNoti());
    // Stage 2 is open already, so the second call leaves its cleared mark alone.
    stages->StageOpenByDay();
    EXPECT_FALSE(IsNew(2));
    EXPECT_FALSE(stages->CheckStageBtnNoti());
}

TEST_F(GameStageManagerTest, AStageCostsTwentyFiveGemsForEachDayBeforeItOpens) {
    struct Case {
        int stage, days, price;
    };
    // Stage 4 on day 1 is nine days early: 9 x 25 = 225. Day 0 is counted like any other, so stage
    // 3 then costs 5 x 25 = 125.
    const Case cases[] = {
        {4, 1, 225}, {4, 9, 25}, {4, 5, 125}, {2, 1, 25}, {3, 0, 125},
        {2, 3, 0},   // its day has passed: free, never a refund
        {9, 1, 0},   // no such stage
    };
    for (const Case& c : cases) {
        SetDayCount(c.days);
        EXPECT_EQ(stages->GetStagePrice(c.stage), c.price) << "stage " << c.stage << " day " << c.days;
    }
}

TEST_F(GameStageManagerTest, BuyingAStageOpensSelectsItAndItsFirstBallAndSaves) {
    SetDayCount(1);
    // The price on day 1 is 225, which leaves 5 gems.
    wallet->nCash = 230;
    stages->BuyStage(Button(4).get());
    EXPECT_EQ(wallet->nCash, 5);
    EXPECT_TRUE(stages->IsOpenStage(4));
    EXPECT_FALSE(IsNew(4));                      // bought, not found by day
    EXPECT_EQ(stages->GetSelectedStageId(), 4);
    EXPECT_EQ(stages->nPrevSelectStageId, 1);
    EXPECT_EQ(balls->GetSelectedBallId(), 19);
    EXPECT_TRUE(balls->IsOpenBall(19));
    EXPECT_TRUE(stages->bStageChanged);
    // The reload drops unsaved changes, so a stage still open afterwards was written by the
    // purchase.
    stages->InitData();                          // saved at once
    EXPECT_TRUE(stages->IsOpenStage(4));
}

TEST_F(GameStageManagerTest, TooFewGemsBuyNothing) {
    SetDayCount(1);
    // One gem less than the price of 225.
    wallet->nCash = 224;
    stages->BuyStage(Button(4).get());
    stages->BuyStage(Button(7).get());           // no such stage
    EXPECT_EQ(wallet->nCash, 224);
    EXPECT_FALSE(stages->IsOpenStage(4));
    EXPECT_EQ(stages->GetSelectedStageId(), 1);
    EXPECT_EQ(balls->GetSelectedBallId(), 1);
    EXPECT_FALSE(stages->bStageChanged);
}

TEST_F(GameStageManagerTest, SelectingAStageMovesTheBallToItsFirstBall) {
    SetDayCount(5);
    stages->StageOpenByDay();
    stages->SelectStage(Button(3).get());
    EXPECT_EQ(stages->GetSelectedStageId(), 3);
    EXPECT_EQ(balls->GetSelectedBallId(), 13);
    EXPECT_FALSE(IsNew(3));
    // Only the selected stage loses its mark; stage 2 was opened by the same call and keeps its
    // own.
    EXPECT_TRUE(IsNew(2));
    EXPECT_TRUE(stages->bStageChanged);
}

TEST_F(GameStageManagerTest, NamesAndKeysOfAStage) {
    EXPECT_EQ(stages->GetStageScoreKey(2), "Stage2_Score");
    EXPECT_EQ(stages->GetStageNameKey(3), "stage3");
    // Kinds 1 to 4 map to the letters A to D, and the kinds outside that range, 0 and 7 here, fall
    // back to A.
    const std::pair<int, const char*> kinds[] = {{1, "Stage03_A_0"}, {2, "Stage03_B_0"}, {3, "Stage03_C_0"},
                                                 {4, "Stage03_D_0"}, {7, "Stage03_A_0"}, {0, "Stage03_A_0"}};
    for (const auto& [kind, image] : kinds) EXPECT_EQ(stages->GetStageImgForEnemy(3, kind), image) << kind;
    EXPECT_EQ(stages->GetStageList()->count(), 4u);
}

} // namespace
