// An hour of game time with the autoplay bot playing, headless, as `quorvel --headless --autoplay`
// runs it: how much faster than real time it goes (overall, while a run is played, by the wall
// clock and by the main thread's own processor time, which other work on the machine does not
// stretch, and over the whole time in the game scene), and the memory at the peak, after a minute,
// after five and after the hour. Headless, only the share shots are drawn, into the 788 x 1400
// screen: the memory is judged against the floor drawn the same way (bench_memory_floor's screen);
// bench_drawn_hour reads the memory of an hour drawn as a window draws it.
//
// A run is played from its kick-off to the hit that ends it. The game scene's time after the hit
// (the end of the run, its save with the disk's syncs, the share shot, the way back to the main
// scene) is counted in the game scene's figure, not in the playing one.
#include "support/AutoplayHour.h"
#include "support/BenchGame.h"
#include "support/Figures.h"
#include "support/ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// target
constexpr double kTimesRealTime = 2000;

} // namespace

static void BM_HourOfAutoplay(benchmark::State& state) {
    BenchGame& game = BenchGame::Shared();
    if (!game.launch()) {
        state.SkipWithError("the game did not start");
        return;
    }
    AutoplayLoop loop(game.platform());
    MemoryMarks memory;
    // the floor beside the hour, before and after it, in processes of their own: drawn into the
    // screen, as the headless game draws
    const MemoryFloor floorBefore = MeasureMemoryFloor(FloorKind::Screen);
    using Clock = std::chrono::steady_clock;
    double playingWall = 0, playingCpu = 0, playingGame = 0, wall = 0;
    double inGameWall = 0, inGameGame = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // the thread's processor clock is a system call (about 1.4 us here, a sixth of a frame of
        // play): read where a stretch of play may begin and once it has ended, never inside a frame
        // that is timed; a stretch's count takes in the one frame after it
        bool wasPlaying = false;
        double stretchCpuStart = 0;
        while (!loop.hourPlayed()) {
            const double cpuBefore = wasPlaying ? 0 : ThreadCpuSeconds();
            const auto stepStart = Clock::now();
            AutoplayStep step;
            if (!loop.step(step)) break;
            if (step.inGame) {
                const double took = std::chrono::duration<double>(Clock::now() - stepStart).count();
                inGameWall += took;
                inGameGame += AutoplayLoop::kStep;
                if (step.playing) {
                    playingWall += took;
                    playingGame += AutoplayLoop::kStep;
                }
            }
            if (step.playing) {
                if (!wasPlaying) stretchCpuStart = cpuBefore;
            } else if (wasPlaying) {
                playingCpu += ThreadCpuSeconds() - stretchCpuStart;
            }
            wasPlaying = step.playing;
            memory.after(loop.gameTime(), step);
        }
        if (wasPlaying) playingCpu += ThreadCpuSeconds() - stretchCpuStart;
        wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(wall);
    }
    Scorecard card(state);
    card.figure("playing_x_real_time", playingWall > 0 ? playingGame / playingWall : 0, kTimesRealTime, false);
    card.info("playing_x_main_thread_cpu", playingCpu > 0 ? playingGame / playingCpu : 0);
    card.info("in_game_x_real_time", inGameWall > 0 ? inGameGame / inGameWall : 0);
    card.info("x_real_time", wall > 0 ? loop.gameTime() / wall : 0);
    card.info("game_seconds", loop.gameTime());
    card.info("playing_seconds", playingGame);
    card.info("in_game_seconds", inGameGame);
    const MemoryFloor floorAfter = MeasureMemoryFloor(FloorKind::Screen);
    const MemoryFloor floorLast = MeasureMemoryFloor(FloorKind::Screen);
    memory.report(card, MedianFloor(floorBefore, floorAfter, floorLast));
}
BENCHMARK(BM_HourOfAutoplay)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return BenchGame::RunBenchmarks(argc, argv); }
