// The memory of an hour of autoplay drawn as a window draws it: the game in a 394 x 700 window
// (SDL's offscreen driver), each frame drawn straight into the window at its own pixels and
// presented, stepping 1/60 s of game time a step as headless does. Headless, the program draws only
// its share shots, so its first minute holds none of a field's textures nor the driver's shaders
// for them; here every thirtieth step is drawn (two frames a second of game time: every scene and
// popup that shows for half a second is drawn), each waited for until its pixels are done, as a
// window's present waits. What a scene holds does not depend on how often it is drawn. Judged
// against the floor drawn the same way (bench_memory_floor's window).
//
// The same seeded game as bench_hour_of_play, in a process of its own: the peak is the process's.
#include "support/AutoplayHour.h"
#include "support/BenchGame.h"
#include "support/Figures.h"
#include "support/ProcessMemory.h"

#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlPlatform.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {
constexpr int kDrawEvery = 30;
constexpr int kWindowWidth = 394, kWindowHeight = 700;
}

static void BM_DrawnHourOfAutoplay(benchmark::State& state) {
    BenchGame game({.windowed = true, .fixedSteps = true});
    if (!game.launch()) {
        state.SkipWithError("the game did not start");
        return;
    }
    engine::SdlPlatform& platform = game.platform();
    // the phone's own size, whatever the display would open; only the steps asked for draw
    SDL_SetWindowSize(platform.window(), kWindowWidth, kWindowHeight);
    platform.setDrawing(false);
    AutoplayLoop loop(platform);
    MemoryMarks memory;
    // the floor beside the hour, before and after it, in processes of their own: drawn straight
    // into the window, as the game's window draws
    const MemoryFloor floorBefore = MeasureMemoryFloor(FloorKind::Window);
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
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(platform.graphics().sdlRenderer(), &w, &h);
    card.info("window_pixels_wide", w);
    card.info("screen_target_made", platform.graphics().hasScreen() ? 1 : 0);
    const MemoryFloor floorAfter = MeasureMemoryFloor(FloorKind::Window);
    const MemoryFloor floorLast = MeasureMemoryFloor(FloorKind::Window);
    memory.report(card, MedianFloor(floorBefore, floorAfter, floorLast));
}
BENCHMARK(BM_DrawnHourOfAutoplay)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return BenchGame::RunBenchmarks(argc, argv); }
