// An hour of game time with the autoplay bot playing, headless, as `quorvel --headless --autoplay`
// runs it: how much faster than real time it goes (overall, while a run is played, by the wall
// clock and by the main thread's own processor time, which other work on the machine does not
// stretch, and over the whole time in the game scene), and the memory at the peak, after a minute,
// after five and after the hour.
//
// A run is played from its kick-off to the hit that ends it. The game scene's time after the hit
// (the end of the run, its save with the disk's syncs, the share shot, the way back to the main
// scene) is counted in the game scene's figure, not in the playing one.
#include "support/BenchGame.h"
#include "support/Figures.h"
#include "support/ProcessMemory.h"

#include "app/AutoplayBot.h"
#include "app/ProgramControls.h"
#include "engine/backend/SdlPlatform.h"
#include "game/Game.h"
#include "ui/GameHelper.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

constexpr double kHour = 3600;
constexpr double kMinute = 60;
constexpr double kFiveMinutes = 300;
constexpr double kStep = 1.0 / 60;

// targets
constexpr double kTimesRealTime = 2000;
constexpr double kPeakMegabytes = 100;
constexpr double kGrowthMegabytes = 2;

} // namespace

static void BM_HourOfAutoplay(benchmark::State& state) {
    BenchGame& game = BenchGame::Shared();
    if (!game.launch()) {
        state.SkipWithError("the game did not start");
        return;
    }
    engine::SdlPlatform& platform = game.platform();
    ProgramControls controls(platform);
    AutoplayBot bot(7);   // seeded like the game
    using Clock = std::chrono::steady_clock;
    double afterMinute = 0, afterFive = 0, playingWall = 0, playingCpu = 0, playingGame = 0, wall = 0;
    double inGameWall = 0, inGameGame = 0;
    // back in the main scene, the same state each time: the first return after five minutes and
    // the last, to see whether anything accumulates once every kind of frame has been drawn
    double mainAfterFive = 0, mainLast = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        double lastStep = platform.gameTime();
        bool minuteTaken = false, fiveTaken = false;
        // the thread's processor clock is a system call (about 1.4 us here, a sixth of a frame of
        // play): read where a stretch of play may begin and once it has ended, never inside a frame
        // that is timed; a stretch's count takes in the one frame after it
        bool wasPlaying = false;
        double stretchCpuStart = 0;
        while (platform.gameTime() + 1e-9 < kHour) {
            const double now = platform.gameTime();
            const double cpuBefore = wasPlaying ? 0 : ThreadCpuSeconds();
            // the bot's turn is part of the frame, as in the program's own loop
            const auto stepStart = Clock::now();
            bot.Advance(now - lastStep, controls);
            lastStep = now;
            const GameHelper* helper = GameHelper::getInstance();
            const Game* run = helper->pGameScene;
            const bool inGame = helper->bInGame;
            const bool playing = inGame && run && run->bStarted && !run->bRunEnded;
            if (!platform.step()) break;
            if (inGame) {
                const double took = std::chrono::duration<double>(Clock::now() - stepStart).count();
                inGameWall += took;
                inGameGame += kStep;
                if (playing) {
                    playingWall += took;
                    playingGame += kStep;
                }
            }
            if (playing) {
                if (!wasPlaying) stretchCpuStart = cpuBefore;
            } else if (wasPlaying) {
                playingCpu += ThreadCpuSeconds() - stretchCpuStart;
            }
            wasPlaying = playing;
            if (inGame && !GameHelper::getInstance()->bInGame && platform.gameTime() >= kFiveMinutes) {
                mainLast = ResidentMegabytes();
                if (mainAfterFive == 0) mainAfterFive = mainLast;
            }
            if (!minuteTaken && platform.gameTime() >= kMinute) {
                afterMinute = ResidentMegabytes();
                minuteTaken = true;
            }
            if (!fiveTaken && platform.gameTime() >= kFiveMinutes) {
                afterFive = ResidentMegabytes();
                fiveTaken = true;
            }
        }
        if (wasPlaying) playingCpu += ThreadCpuSeconds() - stretchCpuStart;
        wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(wall);
    }
    const double afterHour = ResidentMegabytes();
    Scorecard card(state);
    card.figure("playing_x_real_time", playingWall > 0 ? playingGame / playingWall : 0, kTimesRealTime, false);
    card.info("playing_x_main_thread_cpu", playingCpu > 0 ? playingGame / playingCpu : 0);
    card.info("in_game_x_real_time", inGameWall > 0 ? inGameGame / inGameWall : 0);
    card.info("x_real_time", wall > 0 ? platform.gameTime() / wall : 0);
    card.info("game_seconds", platform.gameTime());
    card.info("playing_seconds", playingGame);
    card.info("in_game_seconds", inGameGame);
    card.figure("peak_MB", PeakResidentMegabytes(), kPeakMegabytes);
    card.info("after_minute_MB", afterMinute);
    card.info("after_5_minutes_MB", afterFive);
    card.info("after_hour_MB", afterHour);
    card.figure("growth_MB", afterHour - afterMinute, kGrowthMegabytes);
    card.info("main_scene_after_5_minutes_MB", mainAfterFive);
    card.info("main_scene_last_MB", mainLast);
}
BENCHMARK(BM_HourOfAutoplay)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return BenchGame::RunBenchmarks(argc, argv); }
