// GameApp::SaveDataAll on a real disk, syncs included: what every trip to the background and every
// cloud upload pays.
#include "support/BenchGame.h"
#include "support/Figures.h"

#include "app/GameApp.h"

#include <benchmark/benchmark.h>

namespace {
constexpr double kSaveMs = 2;
}

static void BM_SaveDataAll(benchmark::State& state) {
    BenchGame& game = BenchGame::Shared();
    if (!game.launch()) {
        state.SkipWithError("the game did not start");
        return;
    }
    game.advance(8);   // the intro has gone on to the main scene; every record is loaded
    std::vector<double> saves;
    for (auto _ : state) {
        saves.push_back(MillisecondsOf([] { GameApp::getInstance()->SaveDataAll(); }));
        state.SetIterationTime(saves.back() / 1000);
    }
    Scorecard card(state);
    card.figure("save_ms", Median(saves), kSaveMs);
}
BENCHMARK(BM_SaveDataAll)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BenchGame::RunBenchmarks(argc, argv); }
