// The frame at the heaviest moment of a run — stage 1 after 91 s with the gauge empty, the swarm
// on top of the schedule — stays far inside a 60 Hz frame.
#include "GameRunFixture.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using HeaviestFrameTest = GameRunFixture;

TEST_F(HeaviestFrameTest, TheSwarmOnTopOfTheScheduleStaysFarInsideAFrame) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    game->nPlayTime = 91;
    game->dGauge = 0;
    game->pBall->setPosition(-1000, -1000);   // enemies pass the ball: the run goes on
    game->bBallFlying = true;                 // keeps the ball where it was put
    h.advance(3);                             // the field fills up
    ASSERT_TRUE(game->bGaugeEmpty);
    ASSERT_GE(game->arEnemies.size(), 12u);

    using Clock = std::chrono::steady_clock;
    Clock::duration total{}, frames{};
    std::vector<double> updatesMs;
    constexpr int kFrames = 300;
    for (int i = 0; i < kFrames; ++i) {
        const auto start = Clock::now();
        game->update(1.0f / 60);
        const auto spent = Clock::now() - start;
        total += spent;
        updatesMs.push_back(std::chrono::duration<double, std::milli>(spent).count());
        const auto frameStart = Clock::now();
        h.frame();                            // actions, timers and spawns of the whole engine frame
        frames += Clock::now() - frameStart;
    }
    ASSERT_FALSE(game->bPaused);
    ASSERT_GE(game->arEnemies.size(), 12u);
    const double meanMs = std::chrono::duration<double, std::milli>(total).count() / kFrames;
    RecordProperty("mean_update_ms", std::to_string(meanMs));
    const double frameMs = std::chrono::duration<double, std::milli>(frames).count() / kFrames;
    RecordProperty("mean_frame_ms", std::to_string(frameMs));
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "times under the sanitizers say nothing about the shipped game";
#endif
    EXPECT_LT(meanMs, 2.0);                   // a 60 Hz frame is 16.7 ms
    EXPECT_LT(frameMs, 4.0);
    // the slowest updates but the last three, so one frame the system took away does not count
    std::sort(updatesMs.begin(), updatesMs.end());
    EXPECT_LT(updatesMs[updatesMs.size() - 4], 8.0);
}

}
