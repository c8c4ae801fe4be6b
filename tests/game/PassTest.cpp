// The pass: the tap bands, one pass per flight, the point and coins of an arrival, direction taps.
#include "GameRunFixture.h"

#include "engine/scene/Sprite.h"

namespace {

using PassTest = GameRunFixture;

TEST_F(PassTest, APassTakesItsTimeAndScoresOnePointAndTheBallsCoins) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    const double coins = MoneyManager::getInstance()->GetCoin();
    const int perPass = GameBallManager::getInstance()->GetNowBallCoin();
    ASSERT_GT(perPass, 0);

    h.tap({300, 300});
    EXPECT_TRUE(game->bBallFlying);
    h.advance(0.1);
    h.tap({300, 300});                      // inside the flight: refused
    EXPECT_TRUE(game->bBallFlying);
    EXPECT_EQ(Score(), 0);
    h.advance(0.1);                         // 0.2 s after the kick: arrived

    EXPECT_FALSE(game->bBallFlying);
    EXPECT_FALSE(game->bBallUpper);         // the lower runner holds it now
    EXPECT_EQ(Score(), 1);
    EXPECT_DOUBLE_EQ(MoneyManager::getInstance()->GetCoin(), coins + perPass);
    EXPECT_EQ(SoundCount("kick.mp3"), 1);
    EXPECT_NE(h.findLabel("1"), nullptr);   // the score panel shows it
    EXPECT_NE(h.findSprite("coin.png"), nullptr);

    // the ball sits at the lower runner again once it has arrived
    h.frame();
    const engine::Sprite* lower = game->pLowerHero;
    EXPECT_NEAR(game->pBall->getPositionY(), lower->getPositionY() + 21, 0.01);
}

TEST_F(PassTest, APassKickedJustBeforeTheEndStillScores) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    h.tap({300, 300});
    game->bRunEnded = true;
    h.advance(0.2);
    EXPECT_EQ(Score(), 1);
    h.tap({300, 300});                      // nothing is kicked after the end
    EXPECT_FALSE(game->bBallFlying);
}

TEST_F(PassTest, TheFlightLastsNoLessThanItsTime) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    h.tap({300, 300});
    h.advance(0.15);
    EXPECT_TRUE(game->bBallFlying);
    EXPECT_EQ(Score(), 0);
}

struct BandCase {
    engine::Vec2 at;
    bool         passes;
};

TEST_F(PassTest, OnlyTapsInsideTheBandOnTheRightHalfPass) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    const float half = h.director().getVisibleSize().width * 0.5f;
    const BandCase cases[] = {
        {{300, 160}, true}, {{300, 470}, true}, {{300, 159.9f}, false},
        {{300, 470.1f}, false}, {{half, 300}, false}, {{half + 0.5f, 300}, true},
    };
    for (const BandCase& c : cases) {
        ASSERT_FALSE(game->bBallFlying);
        h.tap(c.at);
        EXPECT_EQ(game->bBallFlying, c.passes) << c.at.x << ", " << c.at.y;
        h.advance(0.25);
    }
}

TEST_F(PassTest, TheLeftHalfReversesTheSweepButNotDuringAPass) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    const float half = h.director().getVisibleSize().width * 0.5f;
    ASSERT_TRUE(game->bUpDownStarted);
    const bool up = game->bMovingUp;
    h.tap({half, 300});                     // x = W / 2 counts as the left half
    EXPECT_NE(game->bMovingUp, up);
    EXPECT_EQ(SoundCount("change_direct.mp3"), 1);
    const float y = game->pUpperHero->getPositionY();
    h.advance(0.2);
    EXPECT_EQ(game->pUpperHero->getPositionY() > y, !up);

    h.tap({300, 300});
    const bool during = game->bMovingUp;
    game->DoChangeDirect(nullptr);          // by button, while the ball flies
    EXPECT_EQ(game->bMovingUp, during);
}

TEST_F(PassTest, DirectionChangesWaitForTheFirstSweep) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    h.advance(0.3);
    ASSERT_FALSE(game->bUpDownStarted);
    game->DoChangeDirect(nullptr);
    EXPECT_TRUE(game->bMovingUp);
    EXPECT_EQ(SoundCount("change_direct.mp3"), 0);
}

TEST_F(PassTest, RunnersStayInsideTheirBandWhileTheyDrift) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    KeepRunAlive();
    h.advance(20);                          // the holder drifts back, the free runner ahead
    EXPECT_FLOAT_EQ(game->pUpperHero->getPositionX(), -10);
    EXPECT_GE(game->pLowerHero->getPositionX(), -10);
    EXPECT_LE(game->pLowerHero->getPositionX(), 70);
    for (int i = 0; i < 4; ++i) {           // the passer drifts ahead to the front bound
        h.tap({300, 300});
        h.advance(0.3);
    }
    h.advance(10);
    EXPECT_FLOAT_EQ(game->pUpperHero->getPositionX(), -10);   // holder again, backed off
    // the turning points hold the upper runner between 349 and 500 give or take one frame's step
    EXPECT_GE(game->pUpperHero->getPositionY(), 349 - 5);
    EXPECT_LE(game->pUpperHero->getPositionY(), 500 + 5);
}

}
