// The share screenshot taken after a new best, on the field of a run: the frame that takes it
// against the same frame drawn without it, and, headless, the frame after it, which waits for the
// file (a window's loop never waits: the answer comes with the first frame after the file is whole).
#include "support/BenchGame.h"
#include "support/Figures.h"

#include "common/OrvikCommon.h"
#include "engine/backend/SdlGraphics.h"
#include "game/Game.h"

#include <benchmark/benchmark.h>

namespace {
constexpr double kShotFrameMs = 20;
}

static void BM_ShareScreenshot(benchmark::State& state) {
    BenchGame& game = BenchGame::Shared();
    Game* run = game.launch() ? game.startRun(1) : nullptr;
    if (!run) {
        state.SkipWithError("the game did not start");
        return;
    }
    game.advance(2);
    run->bReviving = true;   // enemies pass through: the field stays as it is
    OrvikCommon* common = OrvikCommon::getInstance();
    std::vector<double> shots, drawn, after, reads;
    std::vector<uint8_t> rgba;
    for (auto _ : state) {
        drawn.push_back(MillisecondsOf([&] { game.drawnFrame(); }));
        reads.push_back(MillisecondsOf([&] { game.graphics().readPixels(game.graphics().screen(), rgba); }));
        common->ScreenCapture();                  // as a run's end asks for it
        shots.push_back(MillisecondsOf([&] { game.frame(); }));
        after.push_back(MillisecondsOf([&] { game.frame(); }));
        state.SetIterationTime(shots.back() / 1000);
    }
    Scorecard card(state);
    card.figure("shot_frame_ms", Median(shots), kShotFrameMs);
    card.info("same_frame_unshot_ms", Median(drawn));
    card.info("reading_the_screen_ms", Median(reads));
    card.info("headless_next_frame_ms", Median(after));
}
BENCHMARK(BM_ShareScreenshot)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BenchGame::RunBenchmarks(argc, argv); }
