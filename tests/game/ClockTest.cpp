// The run's clock: the speed-up every ten seconds, its floor, and no ticks while paused.
#include "GameRunFixture.h"

namespace {

using ClockTest = GameRunFixture;

TEST_F(ClockTest, TheSweepSpeedsUpEveryTenSecondsDownToOneAndAHalf) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    KeepRunAlive();
    struct Step {
        double until;
        int    seconds;
        float  sweep;
    };
    const Step steps[] = {{9.5, 9, 2.5f}, {10.5, 10, 2.4f}, {50.5, 50, 2.0f}, {100.5, 100, 1.5f},
                          {130.5, 130, 1.5f}};
    double now = 0;
    for (const Step& step : steps) {
        h.advance(step.until - now);
        now = step.until;
        EXPECT_EQ(game->nPlayTime, step.seconds);
        EXPECT_NEAR(game->fMoveTime, step.sweep, 1e-4) << "after " << step.seconds << " s";
    }
}

TEST_F(ClockTest, NothingTicksOrMovesWhilePaused) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    h.advance(3.5);
    game->GamePauseAll();
    const int seconds = game->nPlayTime;
    const double gauge = game->dGauge;
    const engine::Vec2 upper = game->pUpperHero->getPosition();
    h.advance(5);
    EXPECT_EQ(game->nPlayTime, seconds);
    EXPECT_EQ(game->dGauge, gauge);
    EXPECT_EQ(game->pUpperHero->getPosition().y, upper.y);
    h.tap({300, 300});
    EXPECT_FALSE(game->bBallFlying);

    game->GameResumeAll();
    h.advance(1.0);
    EXPECT_EQ(game->nPlayTime, seconds + 1);
    EXPECT_NE(game->pUpperHero->getPosition().y, upper.y);
}

}
