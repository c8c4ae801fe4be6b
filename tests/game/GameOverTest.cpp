// The end of a run: who gets the revive offer, the grace after a revive, the recording of a new
// best and the way back to the main scene.
#include "common/GameConfig.h"
#include "GameRunFixture.h"

#include "data/ScoreItem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "common/OrvikCommon.h"
#include "host/DesktopHost.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

#include <string>
#include <variant>

namespace {

class GameOverTest : public GameRunFixture {
protected:
    ScoreItem* Scores() {
        return ScoreManager::getInstance()->GetScoreItem(
            GameStageManager::getInstance()->GetStageScoreKey(game->nSelStageId));
    }

    void SetScores(double now, double best) {
        ScoreItem* item = Scores();
        ASSERT_NE(item, nullptr);
        item->Now_Score = now;
        item->Best_Score = best;
    }

    // an enemy standing on the ball, held still
    engine::Sprite* EnemyOnBall() {
        game->MakeEnemyReal(1, 5, 500);
        engine::Sprite* enemy = game->arEnemies.back();
        enemy->stopAllActions();
        StandOnBall(enemy);
        return enemy;
    }

    void StandOnBall(engine::Sprite* enemy) {
        const engine::Vec2 ball = game->pBall->getPosition();
        enemy->setPosition(ball.x - enemy->getContentSize().width / 3, ball.y - 15);
    }

    // the hit as the frame update finds it
    engine::Sprite* Hit() {
        engine::Sprite* enemy = EnemyOnBall();
        game->CheckEnemies();
        return enemy;
    }

    bool Offered() const { return game->bRevivePopup && game->getChildByTag(6) != nullptr && !game->bRunEnded; }

    // the revive video has paid, the way the ads manager reports it
    void AcceptRevive() {
        GameHelper::getInstance()->bReviveVideoPending = false;
        game->GameResumeAll();
        game->DoReborn();
    }

    void EndAndRecord(double score, double best);

    // the offer's video button tapped; the host's video, then the reward polled by the top bar
    void WatchReviveVideo() {
        engine::Label* caption = h.findLabel("Revive");
        ASSERT_NE(caption, nullptr);
        const engine::Vec2 button = caption->convertToWorldSpace(
            {caption->getContentSize().width * 0.5f, caption->getContentSize().height * 0.5f});
        h.tap(button);
        ASSERT_EQ(h.host().calls("ShowVideoAd").size(), 1u);
        h.advance(2.5);                             // the video is still playing
        EXPECT_TRUE(Offered());
        EXPECT_TRUE(game->bPaused);
        // the top bar polls the host each second; the reward comes within one poll of the video's end
        for (int frame = 0; frame < 120 && !game->bReviving; ++frame) h.frame();
        ASSERT_TRUE(game->bReviving);
    }

    void TapLabel(const std::string& text) {
        engine::Label* label = h.findLabel(text);
        ASSERT_NE(label, nullptr) << text;
        h.tap(label->convertToWorldSpace({label->getContentSize().width * 0.5f, label->getContentSize().height * 0.5f}));
    }

    // a run back to running after a case of the rule
    void Reset() {
        game->removeChildByTag(6);
        GameHelper::getInstance()->bPopupOpen = false;
        GameHelper::getInstance()->bReviveVideoPending = false;
        if (game->bPaused) game->GameResumeAll();
        for (const char* timer : {"GameOver", "MakeGameScreenShot"}) game->unschedule(timer);
        game->bRevivePopup = game->bReviveUsed = game->bRunEnded = false;
        game->pKiller = game->pBallThief = nullptr;
    }
};

TEST_F(GameOverTest, TheReviveIsOfferedOnlyToAScoreOfTenWithinFiveUnderTheBest) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    struct Case {
        double score, best;
        bool   offered;
    };
    const Case cases[] = {
        {14, 20, false}, {15, 20, true}, {16, 20, true}, {17, 20, true}, {18, 20, true}, {19, 20, true},
        {20, 20, true},  {21, 20, false}, {9, 12, false}, {10, 12, true}, {0, 0, false}, {3, 0, false},
        {15.9, 20.9, true},     // whole points decide
        {20, -1e300, false},    // a hand-made best below every int
    };
    for (const Case& c : cases) {
        Reset();
        SetScores(c.score, c.best);
        game->GamePauseAll();               // the field holds still while the hit is placed
        engine::Sprite* enemy = EnemyOnBall();
        game->GameResumeAll();
        game->pKiller = enemy;
        game->CheckRevive();
        EXPECT_EQ(Offered(), c.offered) << c.score << " against " << c.best;
        EXPECT_EQ(game->bRunEnded, !c.offered) << c.score << " against " << c.best;
        EXPECT_TRUE(game->bReviveUsed || !c.offered);
        if (!c.offered) {
            EXPECT_EQ(game->pBallThief, enemy);
            EXPECT_EQ(enemy->getTag(), Game::kTagThief);
        } else {
            EXPECT_TRUE(game->bPaused);     // the field waits for the answer
        }
    }
}

TEST_F(GameOverTest, AfterARevivedHitTheNextHitEndsTheRun) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    SetScores(18, 20);
    game->GamePauseAll();
    Hit();
    ASSERT_TRUE(Offered());
    AcceptRevive();
    EXPECT_EQ(game->getChildByTag(6), nullptr);
    EXPECT_FALSE(GameHelper::getInstance()->bPopupOpen);
    h.advance(1.6);
    ASSERT_FALSE(game->bReviving);
    game->GamePauseAll();
    Hit();
    EXPECT_TRUE(game->bRunEnded);
    EXPECT_FALSE(game->bRevivePopup);
    EXPECT_EQ(game->getChildByTag(6), nullptr);
}

TEST_F(GameOverTest, ARevivedRunIsSafeForOneAndAHalfSecondsThenEnemiesHitAgain) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    SetScores(16, 18);
    game->GamePauseAll();
    engine::Sprite* killer = Hit();
    ASSERT_TRUE(Offered());
    AcceptRevive();
    EXPECT_TRUE(game->bReviving);
    // the killer stays on the ball every frame of the grace; a hit now would end the run
    for (int frame = 0; frame < 87; ++frame) {
        StandOnBall(killer);
        h.frame();
    }
    EXPECT_TRUE(game->bReviving);
    EXPECT_FALSE(game->bRunEnded);
    EXPECT_FALSE(game->bRevivePopup);
    killer->setPosition(-500, -500);
    h.advance(0.1);
    EXPECT_FALSE(game->bReviving);
    // the enemy timer is back: within a second a new enemy has come
    const int before = game->nEnemySerial;
    game->nPlayTime = 3;
    h.advance(1.05);
    EXPECT_GT(game->nEnemySerial, before);
    StandOnBall(killer);
    h.frame();
    EXPECT_TRUE(game->bRunEnded);              // the touch counts again
    EXPECT_EQ(game->pBallThief, killer);
}

TEST_F(GameOverTest, TheEndOfTheRunSendsTheKillerOffWithTheBallAndPlaysAGameOverSound) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    SetScores(3, 10);
    game->GamePauseAll();
    engine::Sprite* killer = Hit();
    game->GameResumeAll();
    EXPECT_TRUE(game->bRunEnded);
    EXPECT_EQ(game->pBallThief, killer);
    EXPECT_FALSE(game->pGaugeBar->isVisible());
    int sounds = 0;
    for (int n = 2; n <= 6; ++n) sounds += SoundCount("gameover" + std::to_string(n) + ".mp3");
    EXPECT_EQ(sounds, 1);
    killer->setPosition(200, 300);
    h.frame();
    EXPECT_NEAR(game->pBall->getPositionX(), 200 - game->pBall->getContentSize().width * 0.25f, 0.01);
    EXPECT_NEAR(game->pBall->getPositionY(), 321, 0.01);
    h.advance(0.25);                        // dressed for the screenshot
    EXPECT_FALSE(game->pBtnMenu->isVisible());
}

// a run of stage 2 ends at score against best; what the end records, reports and photographs
void GameOverTest::EndAndRecord(double score, double best) {
    const bool newBest = score > best;
    StartRun(2);
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    SetScores(score, best);
    const std::size_t reported = h.host().calls("RecordScore").size();
    game->GamePauseAll();
    Hit();
    game->GameResumeAll();
    h.advance(0.95);
    EXPECT_DOUBLE_EQ(Scores()->Best_Score, best);      // nothing recorded yet
    h.advance(0.1);
    EXPECT_DOUBLE_EQ(Scores()->Best_Score, newBest ? score : best);
    EXPECT_EQ(ScoreManager::getInstance()->GetIsBestScoreShareNudge(), newBest);
    EXPECT_EQ(game->getChildByTag(7) != nullptr, newBest);    // the best-score toast
    const auto calls = h.host().calls("RecordScore");
    const std::string stageBoard = GameConfig::Get().String("games_service.leaderboards.S2", "");
    ASSERT_EQ(stageBoard.size(), 18u);
    bool stage = false;
    for (std::size_t i = reported; i < calls.size(); ++i) {
        if (calls[i].args.size() != 2 || std::get<std::string>(calls[i].args[1]) != stageBoard) continue;
        stage = true;
        EXPECT_EQ(std::get<std::string>(calls[i].args[0]), "8");
    }
    EXPECT_EQ(stage, newBest) << "the stage's leaderboard hears of a new best only";
    const int shots = SoundCount("camera.mp3");
    game->RealScreenShot(0);
    EXPECT_EQ(game->getChildByTag(7), nullptr);              // the toast is out of the picture
    EXPECT_EQ(SoundCount("camera.mp3") - shots, newBest ? 1 : 0);
}

TEST_F(GameOverTest, ANewBestIsRecordedNudgedReportedAndPhotographed) { EndAndRecord(8, 5); }

TEST_F(GameOverTest, AnEqualScoreIsNoNewBestAndTakesNoPicture) { EndAndRecord(8, 8); }

TEST_F(GameOverTest, TheMainSceneFollowsTwoPointTwoSecondsAfterTheHit) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    SetScores(2, 30);
    game->GamePauseAll();
    Hit();
    game->GameResumeAll();
    engine::Scene* field = h.runningScene();
    h.advance(2.15);
    EXPECT_EQ(h.runningScene(), field);
    EXPECT_EQ(GameHelper::getInstance()->pGameScene, game);
    h.advance(0.1);
    Main* main = GameHelper::getInstance()->pMainScene;
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getParent(), h.runningScene());
}

// the whole way: the offer's button, the host's video, the reward polled by the top bar, the grace
TEST_F(GameOverTest, WatchingTheReviveVideoBringsTheRunBack) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    SetScores(18, 20);
    game->GamePauseAll();
    Hit();
    ASSERT_TRUE(Offered());
    WatchReviveVideo();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(game->bRevivePopup);
    EXPECT_FALSE(game->bRunEnded);
    EXPECT_FALSE(game->bPaused);
    EXPECT_NE(h.findLabel("You're back! Keep passing!"), nullptr);
    // the success popup holds the run until its button is pressed
    EXPECT_TRUE(h.director().isPaused());
    h.advance(3.0);
    EXPECT_TRUE(game->bReviving);
    TapLabel("OK");
    EXPECT_FALSE(h.director().isPaused());
    EXPECT_EQ(game->getChildByTag(6), nullptr);
    h.advance(1.45);
    EXPECT_TRUE(game->bReviving);
    h.advance(0.1);
    EXPECT_FALSE(game->bReviving);
    EXPECT_TRUE(game->isScheduled("MakeEnemy"));
    EXPECT_FALSE(game->bRunEnded);
}

// a trip to the background and back while "You're back!" holds the revived run: still held
TEST_F(GameOverTest, TheReviveSuccessPopupHoldsTheFieldOverATripToTheBackground) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    SetScores(18, 20);
    game->GamePauseAll();
    engine::Sprite* killer = Hit();
    ASSERT_TRUE(Offered());
    WatchReviveVideo();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(h.findLabel("You're back! Keep passing!"), nullptr);
    ASSERT_TRUE(h.director().isPaused());

    const engine::Vec2 upper = game->pUpperHero->getPosition();
    const engine::Vec2 enemy = killer->getPosition();
    const int seconds = game->nPlayTime;
    h.background();
    h.foreground();
    EXPECT_TRUE(h.director().isPaused());
    h.advance(3.0);
    EXPECT_EQ(game->pUpperHero->getPosition(), upper);
    EXPECT_EQ(killer->getPosition(), enemy);
    EXPECT_EQ(game->nPlayTime, seconds);
    EXPECT_TRUE(game->bReviving) << "the grace waits for the popup's button";
    EXPECT_NE(h.findLabel("You're back! Keep passing!"), nullptr);

    TapLabel("OK");
    EXPECT_FALSE(h.director().isPaused());
    h.advance(1.0);
    EXPECT_NE(game->pUpperHero->getPosition(), upper);
}

// the same for the pause panel: the trip away leaves the run paused until Resume
TEST_F(GameOverTest, ThePausePanelHoldsTheRunOverATripToTheBackground) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    h.back();
    ASSERT_NE(game->getChildByTag(PopupKit::kTagPause), nullptr);
    GameHelper* helper = GameHelper::getInstance();
    const int seconds = game->nPlayTime;
    h.background();
    h.foreground();
    EXPECT_TRUE(h.director().isPaused());
    h.advance(3.0);
    EXPECT_EQ(game->nPlayTime, seconds);
    ASSERT_NE(game->getChildByTag(PopupKit::kTagPause), nullptr);

    TapLabel(OrvikCommon::getInstance()->GetStringFromKey("resume", "resume"));
    EXPECT_FALSE(h.director().isPaused());
    EXPECT_FALSE(helper->bPausePopup);
    h.advance(1.05);
    EXPECT_EQ(game->nPlayTime, seconds + 1);
}

TEST_F(GameOverTest, TheBackKeyOnTheReviveOfferEndsTheRunLikeADecline) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    SetScores(12, 12);
    game->GamePauseAll();
    Hit();
    ASSERT_TRUE(Offered());
    h.back();
    h.frame();
    EXPECT_EQ(game->getChildByTag(6), nullptr);
    EXPECT_TRUE(game->bRunEnded);
    EXPECT_FALSE(game->bReviving);
    EXPECT_FALSE(game->bPaused);
}

// the top bar's Pause and Resume while the offer waits: the field stays exactly where it stopped
TEST_F(GameOverTest, TheReviveOfferHoldsTheFieldThroughPauseAndResume) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    SetScores(18, 20);
    engine::Sprite* killer = Hit();
    ASSERT_TRUE(Offered());
    GameHelper* helper = GameHelper::getInstance();

    // the offer covers the top bar: its Pause button is not reached
    engine::Sprite* pauseButton = h.findSprite("Pause.png");
    ASSERT_NE(pauseButton, nullptr);
    h.tap(pauseButton->convertToWorldSpace(
        {pauseButton->getContentSize().width * 0.5f, pauseButton->getContentSize().height * 0.5f}));
    EXPECT_FALSE(helper->bPausePopup);

    // and were the pause panel opened and resumed anyway, the field would not move
    const engine::Vec2 upper = game->pUpperHero->getPosition();
    const engine::Vec2 ball = game->pBall->getPosition();
    const engine::Vec2 enemy = killer->getPosition();
    const double score = Score();
    helper->PausePopup(game, false);
    ASSERT_TRUE(helper->bPausePopup);
    helper->PauseRight(nullptr);
    h.advance(3.0);
    EXPECT_TRUE(game->bPaused);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(game->pUpperHero->getPosition(), upper);
    EXPECT_EQ(game->pBall->getPosition(), ball);
    EXPECT_EQ(killer->getPosition(), enemy);
    EXPECT_EQ(Score(), score);

    // declining ends the run with the killer taking the ball
    helper->ClosePopup(nullptr);
    EXPECT_TRUE(game->bRunEnded);
    EXPECT_EQ(game->pBallThief, killer);
    EXPECT_FALSE(game->bPaused);
}

// the run keeps no pointer to an enemy that has left: a late decline touches nothing freed
TEST_F(GameOverTest, AKillerThatLeavesTheFieldIsForgotten) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    SetScores(18, 20);
    engine::Sprite* killer = Hit();
    ASSERT_TRUE(Offered());
    ASSERT_EQ(game->pKiller, killer);
    game->EnemyMoveDone(killer);
    EXPECT_EQ(game->pKiller, nullptr);
    h.frame();
    GameHelper::getInstance()->ClosePopup(nullptr);
    EXPECT_TRUE(game->bRunEnded);
    EXPECT_EQ(game->pBallThief, nullptr);
}

}   // namespace
