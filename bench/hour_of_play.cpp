// An hour of game time with the autoplay bot tapping, headless, as `quorvel --headless --autoplay`
// runs it: how much faster than real time it goes (overall and while a run is being played), and
// the memory at the peak, after a minute and after the hour.
#include "support/BenchGame.h"
#include "support/Figures.h"
#include "support/ProcessMemory.h"

#include "app/AutoplayBot.h"
#include "app/ProgramControls.h"
#include "engine/backend/SdlPlatform.h"
#include "ui/GameHelper.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double kHour = 3600;
constexpr double kMinute = 60;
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
    double afterMinute = 0, playingWall = 0, playingGame = 0, wall = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        double lastStep = platform.gameTime();
        bool minuteTaken = false;
        while (platform.gameTime() + 1e-9 < kHour) {
            const double now = platform.gameTime();
            bot.Advance(now - lastStep, controls);
            lastStep = now;
            const bool playing = GameHelper::getInstance()->bInGame;
            const auto stepStart = Clock::now();
            if (!platform.step()) break;
            if (playing) {
                playingWall += std::chrono::duration<double>(Clock::now() - stepStart).count();
                playingGame += kStep;
            }
            if (!minuteTaken && platform.gameTime() >= kMinute) {
                afterMinute = ResidentMegabytes();
                minuteTaken = true;
            }
        }
        wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(wall);
    }
    const double afterHour = ResidentMegabytes();
    Scorecard card(state);
    card.figure("playing_x_real_time", playingWall > 0 ? playingGame / playingWall : 0, kTimesRealTime, false);
    card.info("x_real_time", wall > 0 ? platform.gameTime() / wall : 0);
    card.info("game_seconds", platform.gameTime());
    card.info("playing_seconds", playingGame);
    card.figure("peak_MB", PeakResidentMegabytes(), kPeakMegabytes);
    card.info("after_minute_MB", afterMinute);
    card.info("after_hour_MB", afterHour);
    card.figure("growth_MB", afterHour - afterMinute, kGrowthMegabytes);
}
BENCHMARK(BM_HourOfAutoplay)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return BenchGame::RunBenchmarks(argc, argv); }
