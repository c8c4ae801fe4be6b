// The build of a run (tutorial or normal, the run counter, the stage achievement count) and the
// Back key's order of cases.
#include "GameRunFixture.h"

#include "data/GameStageData.h"
#include "data/StageItem.h"
#include "ui/PopupKit.h"

namespace {

using BuildTest = GameRunFixture;

// Each case sets the guide counters and the lock of stage 2, then builds a new game scene in place
// of the last one and reads back which kind of run that build chose.
TEST_F(BuildTest, TheGuideCountersDecideTheKindOfRun) {
    struct Case {
        int  guide, sub;
        bool stage2Open;
        bool first, move;
        int  counted;       // runs added to nGameCount
    };
    const Case cases[] = {
        {0, 0, true, true, false, 0},      // first-ever launch: the first-play tutorial
        {3, 0, true, false, true, 1},      // direction not learned, stage 2 open: direction tutorial
        {3, 0, false, false, false, 1},    // stage 2 closed: a normal run, the direction locked
        {3, 1, true, false, false, 1},
    };
    Launch();
    // A fatal failure inside a helper returns only from the helper, so the test must stop itself
    // before it uses what Launch was to set up.
    ASSERT_FALSE(HasFatalFailure());
    GameHelper* helper = GameHelper::getInstance();
    for (const Case& c : cases) {
        helper->pGameHelperData->nGuideNum = c.guide;
        helper->pGameHelperData->nGuideSubNum = c.sub;
        GameStageManager::getInstance()->GetStageItem(2)->bIsOpen = c.stage2Open;
        // nGameCount grows from case to case, so each case compares with the value just before its
        // own build.
        const int games = helper->pGameHelperData->nGameCount;
        h.director().replaceScene(Game::createScene());
        // The previous scene has been replaced, so game must point to the new one before anything
        // is read through it.
        game = helper->pGameScene;
        h.frame();
        EXPECT_EQ(game->bFirstTutorial, c.first) << c.guide << "/" << c.sub;
        EXPECT_EQ(game->bMoveTutorial, c.move) << c.guide << "/" << c.sub;
        EXPECT_EQ(helper->pGameHelperData->nGameCount - games, c.counted);
        // Both tutorials hold back the same four things: the start flag, the enemy timer, the
        // gauge timer and the gauge bar.
        const bool normal = !c.first && !c.move;
        EXPECT_EQ(game->bStarted, normal);
        EXPECT_EQ(game->isScheduled("MakeEnemy"), normal);
        EXPECT_EQ(game->isScheduled("GageControll"), normal);
        EXPECT_EQ(game->pGaugeBar->isVisible(), normal);
    }
}

TEST_F(BuildTest, EachStageCountsItsFirstThreeRuns) {
    Launch();
    ASSERT_FALSE(HasFatalFailure());
    GameHelper* helper = GameHelper::getInstance();
    helper->pGameHelperData->nGuideNum = 3;
    helper->pGameHelperData->nGuideSubNum = 1;
    GameStageData* stages = GameStageManager::getInstance()->pGameStageData;
    // nS1 rises by one with each build and stops at 3. The guide counters 3 and 1 set above make
    // each build a normal run.
    const int expected[] = {1, 2, 3, 3, 3};
    for (int runs : expected) {
        h.director().replaceScene(Game::createScene());
        h.frame();
        EXPECT_EQ(stages->nS1, runs);
    }
    EXPECT_EQ(stages->nS2, 0);
}

TEST_F(BuildTest, ALockedDirectionButtonOnlyPlaysTheLockSound) {
    Launch();
    ASSERT_FALSE(HasFatalFailure());
    GameHelper* helper = GameHelper::getInstance();
    helper->pGameHelperData->nGuideNum = 2;
    helper->pGameHelperData->nGuideSubNum = 0;
    h.director().replaceScene(Game::createScene());
    game = helper->pGameScene;
    h.frame();
    ASSERT_NE(h.findLabel("D - 1"), nullptr);
    game->NoChangeDirect(nullptr);
    EXPECT_EQ(SoundCount("lock.mp3"), 1);
    EXPECT_EQ(game->getChildByTag(PopupKit::kTagToast), nullptr);   // no toast while nGuideNum <= 2

    // the left half is taken but does nothing yet
    h.advance(0.7);
    // Read after the 0.7 s and just before the tap, so a change during the wait is not put down to
    // the tap.
    const bool up = game->bMovingUp;
    h.tap({100, 300});
    EXPECT_EQ(game->bMovingUp, up);
    EXPECT_EQ(SoundCount("change_direct.mp3"), 0);
}

TEST_F(BuildTest, TutorialPassesMoveTheBallButPayNothing) {
    Launch();
    ASSERT_FALSE(HasFatalFailure());
    GameHelper* helper = GameHelper::getInstance();
    helper->pGameHelperData->nGuideNum = 3;
    helper->pGameHelperData->nGuideSubNum = 0;
    GameStageManager::getInstance()->GetStageItem(2)->bIsOpen = true;
    h.director().replaceScene(Game::createScene());
    game = helper->pGameScene;
    h.frame();
    ASSERT_TRUE(game->bMoveTutorial);
    h.tap({300, 300});                      // the touch halves are off in a tutorial run
    EXPECT_FALSE(game->bBallFlying);

    game->bStarted = true;                  // what the tutorial step does
    const double coins = MoneyManager::getInstance()->GetCoin();
    const int ball = GameBallManager::getInstance()->GetSelectedBallId();
    // Twelve passes and, below, twelve kick sounds: no call was dropped, so the unchanged score,
    // coins and ball id are the result of real passes.
    for (int i = 0; i < 12; ++i) {
        game->DoPass(nullptr);
        h.advance(0.2);
    }
    EXPECT_TRUE(game->bBallUpper);          // an even number of passes: back with the upper runner
    EXPECT_EQ(SoundCount("kick.mp3"), 12);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(MoneyManager::getInstance()->GetCoin(), coins);
    EXPECT_EQ(GameBallManager::getInstance()->GetSelectedBallId(), ball);
}

using BackKeyTest = GameRunFixture;

TEST_F(BackKeyTest, BackOpensThePausePanelAndBackAgainResumes) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    // The pause falls in mid-second: at 1.5 s nPlayTime reads 1, and the 1.0 s after the resume
    // brings the run to about 2.5 s, hence one more tick.
    h.advance(1.5);
    h.back();
    ASSERT_NE(game->getChildByTag(PopupKit::kTagPause), nullptr);
    EXPECT_TRUE(game->bPaused);
    const int seconds = game->nPlayTime;
    h.advance(2);
    EXPECT_EQ(game->nPlayTime, seconds);

    h.back();
    h.frame();
    EXPECT_EQ(game->getChildByTag(PopupKit::kTagPause), nullptr);
    EXPECT_FALSE(game->bPaused);
    h.advance(1.0);
    EXPECT_EQ(game->nPlayTime, seconds + 1);
}

TEST_F(BackKeyTest, BackClosesAToastAndLeavesTheRunOnScreen) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    // The toast would stay for 3 s and the check comes a frame after Back, so it cannot have run
    // out by itself.
    GameHelper::getInstance()->ToastPopup(game, "hello", 3.0f);
    ASSERT_NE(game->getChildByTag(PopupKit::kTagToast), nullptr);
    h.back();
    h.frame();
    EXPECT_EQ(game->getChildByTag(PopupKit::kTagToast), nullptr);
    EXPECT_EQ(h.runningScene(), game->getParent());
    EXPECT_EQ(game->getChildByTag(PopupKit::kTagPause), nullptr);   // only the first case acts
}

}
