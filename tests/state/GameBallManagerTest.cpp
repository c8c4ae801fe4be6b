/*
 * Checks how scores open balls, which ball is thrown, and what survives a reload. UnlockBallCheck
 * opens balls in memory and queues their images, BestBallCeremony empties that queue, and InitData
 * reads the saved record again, dropping whatever was not saved. The tests use this as a reset
 * between cases and as proof that a save took place. A stage owns six consecutive ids, so stage 2
 * begins at ball 7 and stage 4 at ball 19.
 */
#include "StateFixture.h"

#include "data/GameBallData.h"
#include "state/GameBallManager.h"

#include <vector>

namespace {

class GameBallManagerTest : public StateTest {
protected:
    GameBallManager* balls = nullptr;
    void SetUp() override {
        StateTest::SetUp();
        balls = GameBallManager::getInstance();
    }
    // Asks for the ids in rising order, so the expected lists must be sorted too.
    std::vector<int> OpenIds() {
        std::vector<int> ids;
        for (int id = 1; id <= 24; ++id)
            if (balls->IsOpenBall(id)) ids.push_back(id);
        return ids;
    }
};

TEST_F(GameBallManagerTest, BestScoresOpenTheStagesBallsUpToTheirThreshold) {
    struct Case {
        int              stage;
        double           best;
        bool             opened;
        std::vector<int> open;
    };
    const Case cases[] = {
        {1, 0, false, {1}},
        {1, 9.99, false, {1}},
        {1, 10, true, {1, 2}},                  // the threshold itself is enough
        {1, 35, true, {1, 2, 3}},
        {1, 100, true, {1, 2, 3, 4, 5, 6}},
        {2, 50, true, {1, 7, 8, 9, 10}},        // only the given stage's balls
    };
    for (const Case& c : cases) {
        // Unlocks are not saved by UnlockBallCheck, so reloading closes the balls that the
        // previous case opened.
        balls->InitData();
        EXPECT_EQ(balls->UnlockBallCheck(c.stage, c.best), c.opened) << "stage " << c.stage << " best " << c.best;
        EXPECT_EQ(OpenIds(), c.open) << "stage " << c.stage << " best " << c.best;
        // Empties the queue so that no case hands its new balls to the next one.
        balls->BestBallCeremony(nullptr);
    }
}

TEST_F(GameBallManagerTest, NewBallsQueueForTheCeremonyOnceInUnlockOrder) {
    EXPECT_TRUE(balls->UnlockBallCheck(1, 35));
    EXPECT_EQ(balls->GetCeremonyImages(), (std::vector<std::string>{"Ball2_S.png", "Ball3_S.png"}));
    // The same score finds both balls already open, so nothing is reported as new and the queue
    // keeps its two entries.
    EXPECT_FALSE(balls->UnlockBallCheck(1, 35));
    EXPECT_EQ(balls->GetCeremonyImages().size(), 2u);
    EXPECT_TRUE(balls->UnlockBallCheck(1, 50));
    EXPECT_EQ(balls->GetCeremonyImages().back(), "Ball4_S.png");
    balls->BestBallCeremony(nullptr);   // no scene: only the queue empties
    EXPECT_TRUE(balls->GetCeremonyImages().empty());
}

TEST_F(GameBallManagerTest, TheThrownBallChangesOnlyAtExactThresholds) {
    struct Case {
        int  stage, score;
        bool changed;
        int  selected;
    };
    // Stage 2 has thresholds 0, 10 and 30 for balls 7, 8 and 9, so 30 picks ball 9 while 31
    // matches none. The result reports a match, not a different id: stage 1 at score 0 answers
    // true although ball 1 was selected already.
    const Case cases[] = {
        {2, 30, true, 9}, {2, 31, false, 1}, {2, 10, true, 8}, {1, 0, true, 1},
        {4, 100, true, 24}, {1, 99, false, 1}, {3, 80, true, 17},
    };
    for (const Case& c : cases) {
        balls->SetSelectBallId(1);
        EXPECT_EQ(balls->SetBallIdForInGame(c.stage, c.score), c.changed) << c.stage << "/" << c.score;
        EXPECT_EQ(balls->GetSelectedBallId(), c.selected) << c.stage << "/" << c.score;
    }
}

TEST_F(GameBallManagerTest, AStagesFirstBallOpensAndIsSelectedWithTheStage) {
    balls->OpenFirstBallForStage(2);
    EXPECT_EQ(OpenIds(), (std::vector<int>{1, 7}));
    balls->InitBallForStage(4);
    EXPECT_EQ(balls->GetSelectedBallId(), 19);
    EXPECT_EQ(balls->nPrevSelectBallId, 1);
    balls->InitBallForStage(9);                  // no such stage: the selection stays
    EXPECT_EQ(balls->GetSelectedBallId(), 19);
}

TEST_F(GameBallManagerTest, TheBestOpenBallOfAStageOrElseTheSelectedOne) {
    balls->SetSelectBallId(5);
    // None of stage 3's balls, 13 to 18, is open yet, so the answer falls back to the selection.
    EXPECT_EQ(balls->GetBestSelectBallId(3), 5);
    balls->GetBallItem(13)->bIsOpen = true;
    EXPECT_EQ(balls->GetBestSelectBallId(3), 13);
    balls->GetBallItem(15)->bIsOpen = true;
    EXPECT_EQ(balls->GetBestSelectBallId(3), 15);
    EXPECT_FALSE(balls->IsAllBestBall(3));
    for (int id = 13; id <= 18; ++id) balls->GetBallItem(id)->bIsOpen = true;
    EXPECT_TRUE(balls->IsAllBestBall(3));
    EXPECT_EQ(balls->GetBestSelectBallId(3), 18);
}

TEST_F(GameBallManagerTest, CoinValueAndNextBallOfTheSelection) {
    // The value follows the place within the stage: 6 and 24 are both the last ball of theirs and
    // both give 40.
    const std::pair<int, int> coins[] = {{1, 2}, {2, 4}, {3, 8}, {4, 12}, {5, 20}, {6, 40}, {24, 40}};
    for (const auto& [id, coin] : coins) {
        balls->SetSelectBallId(id);
        EXPECT_EQ(balls->GetNowBallCoin(), coin) << id;
    }
    balls->SetSelectBallId(8);
    EXPECT_EQ(balls->GetNextBallId(), 9);
    EXPECT_EQ(balls->GetNextBestScore(9), 30);
    EXPECT_FALSE(balls->IsOpenBall(25));
    EXPECT_EQ(balls->GetImageBall(3), "Ball3_S.png");
    EXPECT_EQ(balls->GetImageBallForList(3), "Ball3_B.png");
}

TEST_F(GameBallManagerTest, OpenAllPricesTheLockedBallsAndSaves) {
    EXPECT_EQ(balls->GetUnlockBallNum(), 23);
    // 23 locked balls at 30 each make 690.
    EXPECT_EQ(balls->GetUnlockAllBallPrice(), 690);
    balls->OpenAllBall();
    EXPECT_TRUE(balls->IsOpenBallAll());
    // The reload shows that OpenAllBall wrote the record itself.
    balls->InitData();
    EXPECT_TRUE(balls->IsOpenBallAll());
    EXPECT_EQ(balls->GetUnlockAllBallPrice(), 0);
}

TEST_F(GameBallManagerTest, UnlocksAreKeptByTheNextSaveOnly) {
    balls->UnlockBallCheck(1, 10);
    // Nothing was saved since the unlock, so the reload locks ball 2 again.
    balls->InitData();
    EXPECT_FALSE(balls->IsOpenBall(2));
    balls->UnlockBallCheck(1, 10);
    balls->pGameBallData->SaveData();
    balls->InitData();
    EXPECT_TRUE(balls->IsOpenBall(2));
}

} // namespace
