// The heaviest frame as a player in a window waits for it: the game's step (logic, drawing into
// the 394 x 700 window at its own pixels and the present), waited for until its pixels are done,
// in turn with the bare replay of the same frame's SDL calls into the same window and present. On all of llvmpipe's threads, then on one (the program runs itself
// again with LP_NUM_THREADS=1, as one core draws). The window is on $DISPLAY (./scripts/bench gives
// it Xvfb); skipped with a note when there is none.
#include "support/BareReplay.h"
#include "support/BenchGame.h"
#include "support/Figures.h"
#include "support/OneThread.h"
#include "support/HeaviestField.h"

#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/scene/Director.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 300;
constexpr int kWindowWidth = 394, kWindowHeight = 700;
constexpr double kFloorRatio = 1.05;
constexpr double kOneThreadMs = 8;

// the bare frame: the recorded calls into the window, presented
void BareWindowFrame(engine::SdlGraphics& graphics, const std::vector<engine::RecordedDraw>& calls) {
    ReplayBareInWindow(graphics, calls);
    graphics.waitForPixels();
}

void HeaviestFrameInAWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display for a window (run under xvfb-run, as ./scripts/bench does)");
        return;
    }
    BenchGame game({.windowed = true, .onDisplay = true});
    if (!MakeHeaviestField(game)) {
        state.SkipWithError("the heaviest field could not be set up");
        return;
    }
    // the phone's own size, whatever the display would open
    SDL_SetWindowSize(game.platform().window(), kWindowWidth, kWindowHeight);
    // a window's step waits for the next sixtieth of a second: here each frame follows at once
    engine::Director::getInstance()->setAnimationInterval(0);
    engine::SdlGraphics& graphics = game.graphics();
    std::vector<double> ours, floor, cpu;
    std::vector<engine::RecordedDraw> calls;
    bool oursFirst = true;
    for (auto _ : state) {
        // this frame's calls, recorded as it is drawn
        calls.clear();
        CallRecorder recorder(calls);
        graphics.observe(&recorder);
        game.drawnFrame();
        graphics.observe(nullptr);
        const auto drawOurs = [&] {
            const Spent spent = SpentOn([&] { game.drawnFrame(); });
            ours.push_back(spent.wallMs);
            cpu.push_back(spent.cpuMs);
        };
        const auto drawFloor = [&] { floor.push_back(MillisecondsOf([&] { BareWindowFrame(graphics, calls); })); };
        if (oursFirst) drawOurs(), drawFloor();
        else drawFloor(), drawOurs();
        oursFirst = !oursFirst;
        state.SetIterationTime(ours.back() / 1000);
    }
    Scorecard card(state);
    if (OnOneThread()) card.figure("frame_ms", Median(ours), kOneThreadMs);
    else card.info("frame_ms", Median(ours));
    card.info("floor_ms", Median(floor));
    card.figure("ratio_to_floor", Median(ours) / Median(floor), kFloorRatio);
    card.info("frame_cpu_ms", Median(cpu));
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(graphics.sdlRenderer(), &w, &h);
    card.info("window_pixels_wide", w);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> again(argv, argv + argc);   // before the benchmark library takes its flags out
    const std::string name = ThreadsName("BM_HeaviestFrameInAWindow");
    benchmark::RegisterBenchmark(name.c_str(), HeaviestFrameInAWindow)
        ->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
    const int status = BenchGame::RunBenchmarks(argc, argv);
    if (status != 0 || OnOneThread()) return status;
    return RunAgainOnOneThread(again);
}
