// The run's clock: the speed-up every ten seconds, its floor, and no ticks while paused; and the
// Unix time the game reads across a stall of the platform.
#include "GameRunFixture.h"

#include "data/GameData.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/base/Clock.h"
#include "engine/base/Value.h"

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

// A stall of 15 s (a system sleep, a stopped process): in a window the Unix time moves by the real
// time that passed while the frame step stays capped; headless both move by one frame, so a run
// repeats exactly. The real time is the test's own, so nothing sleeps.
struct Stall {
    double unixMoved;       // by the stalled frame
    double stepMoved;
};

Stall StallFifteenSeconds(bool windowed) {
    double real = 1000;
    engine::Clock& clock = engine::Clock::shared();
    clock.setRealSource([&] { return real; });
    Stall stall{};
    {
        GameHarness h({.windowed = windowed});
        h.launch();
        for (int i = 0; i < 60; ++i) {
            real += 1.0 / 60;
            h.frame();
        }
        const double unix = clock.now(), step = h.platform().gameTime();
        real += 15;
        h.frame();
        stall = {clock.now() - unix, h.platform().gameTime() - step};

        // what the game stamps its saves with
        h.background();
        engine::Dictionary* const stored = GameData::getInstance()->LoadData("M_D");
        const auto* stamp = stored ? dynamic_cast<engine::Number*>(stored->objectForKey("TIME_FLAG")) : nullptr;
        EXPECT_EQ(stamp ? stamp->getDoubleValue() : -1, static_cast<double>(clock.unixSeconds()));
    }
    clock.setRealSource({});
    return stall;
}

TEST(ClockStall, AWindowCreditsTheWholeStallToTheUnixTimeAndCapsTheStep) {
    const Stall stall = StallFifteenSeconds(true);
    EXPECT_NEAR(stall.unixMoved, 15.0, 1e-6);
    EXPECT_NEAR(stall.stepMoved, 0.25, 1e-9);
}

TEST(ClockStall, HeadlessTheUnixTimeMovesByFramesOnly) {
    const Stall stall = StallFifteenSeconds(false);
    EXPECT_NEAR(stall.unixMoved, 1.0 / 60, 1e-6);   // Unix seconds near 2e9 carry about 7 decimals
    EXPECT_NEAR(stall.stepMoved, 1.0 / 60, 1e-9);
}

}
