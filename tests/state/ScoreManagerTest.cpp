/*
 * Checks how a stage's current, previous and best scores move through a run and across a restart.
 * A run goes through InitScore, IncreaseScore and RecordScoreWithCheckBest, and the last one's
 * result says whether the best was beaten. The tests share the one ScoreManager, which the fixture
 * brings up again before each test, and some set its record directly to start from a known best.
 */
#include "StateFixture.h"

#include "data/ScoreData.h"
#include "engine/base/Log.h"
#include "state/ScoreManager.h"

namespace {

const std::string kStage1 = "Stage1_Score";

class ScoreManagerTest : public StateTest {
protected:
    ScoreManager* scores = nullptr;
    void SetUp() override {
        // The base has to run first: it sets up the store and initialises the manager used here.
        StateTest::SetUp();
        scores = ScoreManager::getInstance();
    }
    // a whole run: start, score points, close
    bool PlayRun(double points) {
        // InitScore puts the current score back to zero, so the run ends with exactly these points
        // even when several runs follow one another.
        scores->InitScore(kStage1);
        scores->IncreaseScore(kStage1, points);
        return scores->RecordScoreWithCheckBest(kStage1);
    }
};

TEST_F(ScoreManagerTest, FirstRunOfAStageStartsAtZeroAndZeroIsNoBest) {
    EXPECT_EQ(scores->GetNowScore(kStage1), 0);
    EXPECT_EQ(scores->GetPrevScore(kStage1), 0);
    EXPECT_EQ(scores->GetBestScore(kStage1), 0);
    EXPECT_FALSE(PlayRun(0));
    EXPECT_EQ(scores->GetBestScore(kStage1), 0);
}

TEST_F(ScoreManagerTest, OnlyAHigherScoreIsANewBest) {
    struct Case {
        double best, run;
        bool   newBest;
        double bestAfter;
    };
    const Case cases[] = {
        {5, 5, false, 5},    // a tie is not a new best
        {5, 6, true, 6},
        {10, 3, false, 10},
        {0, 1, true, 1},
    };
    for (const Case& c : cases) {
        // Overwrites what the row before left, so rows don't depend on their order: the second
        // leaves 6, the third starts from 10 and a run of 3 keeps it.
        scores->GetScoreItem(kStage1)->Best_Score = c.best;
        EXPECT_EQ(PlayRun(c.run), c.newBest) << "best " << c.best << " run " << c.run;
        EXPECT_EQ(scores->GetBestScore(kStage1), c.bestAfter) << "best " << c.best << " run " << c.run;
    }
}

TEST_F(ScoreManagerTest, StartingARunMovesTheLastRunToPreviousAndClearsTheNudge) {
    PlayRun(12);
    scores->SetBestScoreShareNudge(true);
    scores->InitScore(kStage1);
    EXPECT_EQ(scores->GetPrevScore(kStage1), 12);
    EXPECT_EQ(scores->GetNowScore(kStage1), 0);
    EXPECT_FALSE(scores->GetIsBestScoreShareNudge());
    // The current score is 0 against a previous 12 here; the 12 points added next make it a tie.
    EXPECT_FALSE(scores->IsBetterScorePrevScore(kStage1));
    scores->IncreaseScore(kStage1, 12);
    EXPECT_TRUE(scores->IsBetterScorePrevScore(kStage1));   // equal counts as at least as good
}

TEST_F(ScoreManagerTest, StagesKeepSeparateScores) {
    scores->IncreaseScore("Stage2_Score", 4);
    EXPECT_EQ(scores->GetNowScore("Stage2_Score"), 4);
    EXPECT_EQ(scores->GetNowScore(kStage1), 0);
}

TEST_F(ScoreManagerTest, AnUnknownKeyIsReportedAndReadsZero) {
    // The journal is shared by the process, so it is emptied for front() below to be this test's
    // own entry.
    engine::clearMessageBoxJournal();
    EXPECT_EQ(scores->GetScoreItem("Stage9_Score"), nullptr);
    EXPECT_EQ(scores->GetBestScore("Stage9_Score"), 0);
    EXPECT_FALSE(scores->RecordScoreWithCheckBest("Stage9_Score"));
    // An assertion that ends the test, because front() on an empty journal is undefined.
    ASSERT_FALSE(engine::messageBoxJournal().empty());
    EXPECT_EQ(engine::messageBoxJournal().front().title, "Error");
}

TEST_F(ScoreManagerTest, BestAndPreviousScoresSurviveARestart) {
    PlayRun(7);
    scores->InitScore(kStage1);   // the run after is lost with the process
    scores->IncreaseScore(kStage1, 3);
    // The 3 points were never passed to RecordScoreWithCheckBest, so the saved best is still 7,
    // and InitScore has already moved 7 to previous.
    scores->pScoreData->SaveData();
    scores->InitData();
    EXPECT_EQ(scores->GetBestScore(kStage1), 7);
    EXPECT_EQ(scores->GetPrevScore(kStage1), 7);
}

} // namespace
