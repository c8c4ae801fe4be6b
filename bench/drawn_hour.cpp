// The memory of an hour of autoplay drawn as a window draws it. Headless, the program draws only
// its share shots, so its first minute holds none of a field's textures nor the driver's shaders
// for them; here every thirtieth step is drawn (two frames a second of game time: every scene and
// popup that shows for half a second is drawn), each waited for until its pixels are done, as a
// window's present waits. What a scene holds does not depend on how often it is drawn.
//
// The same seeded game as bench_hour_of_play, in a process of its own: the peak is the process's.
#include "support/AutoplayHour.h"
#include "support/BenchGame.h"
#include "support/Figures.h"
#include "support/ProcessMemory.h"

#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlPlatform.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
constexpr int kDrawEvery = 30;
}

static void BM_DrawnHourOfAutoplay(benchmark::State& state) {
    BenchGame& game = BenchGame::Shared();
    if (!game.launch()) {
        state.SkipWithError("the game did not start");
        return;
    }
    engine::SdlPlatform& platform = game.platform();
    AutoplayLoop loop(platform);
    MemoryMarks memory;
    // the floor beside the hour, before and after it, in processes of their own
    const MemoryFloor floorBefore = MeasureMemoryFloor();
    double wall = 0, drawn = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (long steps = 1; !loop.hourPlayed(); ++steps) {
            const bool draw = steps % kDrawEvery == 0;
            if (draw) platform.drawNextFrame();
            AutoplayStep step;
            if (!loop.step(step)) break;
            if (draw) {
                platform.graphics().waitForPixels();
                ++drawn;
            }
            memory.after(loop.gameTime(), step);
        }
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
    }
    Scorecard card(state);
    card.info("frames_drawn", drawn);
    card.info("x_real_time", wall > 0 ? loop.gameTime() / wall : 0);
    const MemoryFloor floorAfter = MeasureMemoryFloor();
    const MemoryFloor floorLast = MeasureMemoryFloor();
    memory.report(card, MedianFloor(floorBefore, floorAfter, floorLast));
}
BENCHMARK(BM_DrawnHourOfAutoplay)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return BenchGame::RunBenchmarks(argc, argv); }
