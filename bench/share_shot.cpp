// The share screenshot taken after a new best: the frame that takes it, and the one after it.
#include "support/BenchGame.h"
#include "support/Figures.h"

#include "common/OrvikCommon.h"

#include <benchmark/benchmark.h>

namespace {
constexpr double kShotFrameMs = 20;
}

static void BM_ShareScreenshot(benchmark::State& state) {
    BenchGame& game = BenchGame::Shared();
    if (!game.launch()) {
        state.SkipWithError("the game did not start");
        return;
    }
    game.advance(8);   // on the main scene
    OrvikCommon* common = OrvikCommon::getInstance();
    std::vector<double> shots, after;
    for (auto _ : state) {
        game.frame();
        common->ScreenCapture();                  // as a run's end asks for it
        shots.push_back(MillisecondsOf([&] { game.frame(); }));
        after.push_back(MillisecondsOf([&] { game.frame(); }));
        state.SetIterationTime(shots.back() / 1000);
    }
    Scorecard card(state);
    card.figure("shot_frame_ms", Median(shots), kShotFrameMs);
    card.info("next_frame_ms", Median(after));
}
BENCHMARK(BM_ShareScreenshot)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BenchGame::RunBenchmarks(argc, argv); }
