/*
 * Boots the game in a temporary data folder and steps it by hand for the benchmarks. Construction
 * only makes the folder; launch sets up the environment, then the platform, and must succeed
 * before any stepping or scene call, since those go through the platform it creates. Scene changes
 * are handed to the Director and followed by one step. Destruction runs the other way, with the
 * folder removed last.
 */
#include "BenchGame.h"

#include "app/GameApp.h"
#include "app/GameEnvironment.h"
#include "data/GameHelperData.h"
#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "game/Game.h"
#include "platform/HostBridge.h"
#include "state/GameStageManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr double kStartTime = 1767225600;   // 2026-01-01 00:00 UTC

// A static inside a function is built at first use, and going through the slot lets RunBenchmarks
// empty it while the program is still running normally.
std::unique_ptr<BenchGame>& SharedSlot() {
    static std::unique_ptr<BenchGame> game;
    return game;
}
} // namespace

BenchGame& BenchGame::Shared() {
    // The shared game is only constructed here, not launched; that is left to the caller.
    if (!SharedSlot()) SharedSlot() = std::make_unique<BenchGame>();
    return *SharedSlot();
}

int BenchGame::RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Does nothing when no benchmark asked for the shared game, as the slot is then empty.
    SharedSlot().reset();
    return 0;
}

// mkdtemp writes the final name over the X's in place. If it fails, folder_ stays empty, which
// launch reports and the destructor takes as nothing to remove.
BenchGame::BenchGame(BenchGameOptions options) : options_(std::move(options)) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel_bench_XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    dataDir_ = folder_ + "/data";
}

// The platform goes first, then the pool releases what was still waiting in it, and the bridge is
// replaced by one that does nothing. The folder goes last, so nothing torn down before it loses
// its files. The error code keeps a failed removal from throwing out of a destructor.
BenchGame::~BenchGame() {
    platform_.reset();
    engine::AutoreleasePool::shared().drain();
    HostBridge::Install(std::make_unique<NullHostBridge>());
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

bool BenchGame::launch() {
    if (folder_.empty()) {
        std::fprintf(stderr, "bench: no temporary folder\n");
        return false;
    }
    std::string error;
    const GameEnvironmentOptions environment{.dataDir = dataDir_, .language = "en", .country = options_.country,
                                             .seed = options_.seed, .startTime = kStartTime};
    if (!SetUpGameEnvironment(environment, error)) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        return false;
    }
    if (options_.windowed) {
        // SDL reads these hints when its video and audio start, so they have to be set before the
        // platform opens.
        if (!options_.onDisplay) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    engine::PlatformConfig config = GamePlatformConfig(!options_.windowed);
    // The option counts only together with windowed; a headless game ignores it.
    config.fixedSteps = options_.windowed && options_.fixedSteps;
    platform_ = std::make_unique<engine::SdlPlatform>(config);
    if (!platform_->open() || !platform_->launch(*GameApp::getInstance())) {
        std::fprintf(stderr, "bench: the game did not start\n");
        return false;
    }
    return true;
}

engine::SdlGraphics& BenchGame::graphics() const { return platform_->graphics(); }

void BenchGame::frame() { platform_->step(); }

void BenchGame::drawnFrame() {
    platform_->drawNextFrame();
    platform_->step();
    graphics().waitForPixels();
}

void BenchGame::advance(double seconds) {
    // Rounding to the nearest step absorbs the error of dividing by 1/60: 0.7 s gives 42 steps and
    // 3 s gives 180. Zero or negative time steps nothing.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) frame();
}

Game* BenchGame::startRun(int stage) {
    GameHelper* helper = GameHelper::getInstance();
    helper->pGameHelperData->nGuideNum = 3;
    helper->pGameHelperData->nGuideSubNum = 1;
    GameStageManager::getInstance()->SetSelectStageId(stage);
    engine::Director::getInstance()->replaceScene(Game::createScene());
    // The step lets the Director take up the new scene before pGameScene is read.
    frame();
    return helper->pGameScene;
}

void BenchGame::showMainScene() {
    engine::Director::getInstance()->replaceScene(Main::createScene());
    frame();
}
