// GameApp::SaveDataAll on a real disk, syncs included: what every trip to the background and every
// cloud upload pays; in turn with its floor, one bare crash-safe write of the same bytes to a file
// beside the store (the disk's syncs stretch both alike).
#include "support/BenchGame.h"
#include "support/Figures.h"

#include "app/GameApp.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/FileUtils.h"
#include "engine/store/UserDefault.h"

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

namespace {
constexpr double kFloorRatio = 1.25;
}

static void BM_SaveDataAll(benchmark::State& state) {
    BenchGame& game = BenchGame::Shared();
    if (!game.launch()) {
        state.SkipWithError("the game did not start");
        return;
    }
    game.advance(8);   // the intro has gone on to the main scene; every record is loaded
    const std::string store = engine::UserDefault::shared().getFilePath();
    const std::string bare = store + ".bare";
    std::vector<double> saves, floor;
    bool saveFirst = true;
    for (auto _ : state) {
        GameApp::getInstance()->SaveDataAll();
        std::string bytes, why;
        engine::FileUtils::readText(store, bytes, why);
        const auto save = [&] { saves.push_back(MillisecondsOf([] { GameApp::getInstance()->SaveDataAll(); })); };
        const auto write = [&] { floor.push_back(MillisecondsOf([&] { engine::writeFileAtomically(bare, bytes); })); };
        if (saveFirst) save(), write();
        else write(), save();
        saveFirst = !saveFirst;
        state.SetIterationTime(saves.back() / 1000);
    }
    std::error_code ec;
    std::filesystem::remove(bare, ec);
    Scorecard card(state);
    card.figure("ratio_to_floor", Median(saves) / Median(floor), kFloorRatio);
    card.info("save_ms", Median(saves));
    card.info("floor_ms", Median(floor));
}
BENCHMARK(BM_SaveDataAll)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BenchGame::RunBenchmarks(argc, argv); }
