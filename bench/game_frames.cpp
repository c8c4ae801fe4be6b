// The two busiest scenes, frame by frame: the game scene's heaviest moment (stage 1 after 91 s, the
// gauge empty, the field full) and the main scene's ball ceremony; logic alone, logic with drawing
// waited for until the pixels are done, the pixels blended, and our drawing against the same SDL
// calls made bare.
#include "support/BareReplay.h"
#include "support/BenchGame.h"
#include "support/Figures.h"
#include "support/HeaviestField.h"

#include "engine/backend/SdlGraphics.h"
#include "data/ScoreItem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/Game.h"
#include "state/GameStageManager.h"
#include "state/ScoreManager.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double kScreenPixels = 788.0 * 1400.0;
constexpr int kFrames = 300;

// targets
constexpr double kLogicMs = 0.05;
constexpr double kLogicAndDrawingMs = 4;
constexpr double kBlendedScreens = 2.5;
constexpr double kFloorRatio = 1.05;
constexpr double kFrameBudgetMs = 1000.0 / 60;

// the benchmarks below run in order on the same field
BenchGame& Shared() { return BenchGame::Shared(); }

Game* heaviest = nullptr;

bool HeaviestFrameReady(benchmark::State& state) {
    if (!heaviest) heaviest = MakeHeaviestField(Shared());
    if (!heaviest) state.SkipWithError("the heaviest field could not be set up");
    return heaviest != nullptr;
}

// the running scene drawn now and waited for; `cut` false draws everything as the nodes ask
void DrawNow(bool cut = true) {
    engine::SdlGraphics& graphics = Shared().graphics();
    graphics.setCutting(cut);
    graphics.drawFrame(engine::Director::getInstance()->getRunningScene());
    graphics.setCutting(true);
    graphics.waitForPixels();
}

// counts what each call asks of the rasteriser, and keeps the calls when asked to
struct FrameCounter : engine::DrawObserver {
    engine::DrawStats   stats;
    std::vector<engine::RecordedDraw>* calls = nullptr;

    void drawn(const engine::DrawCall& call) override {
        stats.add(call);
        if (calls) calls->push_back(engine::RecordedDraw::of(call));
    }
};

// the pixels of one frame drawn with counting on, and its calls
engine::DrawStats CountFrame(std::vector<engine::RecordedDraw>* calls = nullptr, bool cut = true) {
    engine::SdlGraphics& graphics = Shared().graphics();
    FrameCounter counter;
    counter.calls = calls;
    graphics.observe(&counter);
    DrawNow(cut);
    graphics.observe(nullptr);
    return counter.stats;
}

// our drawing, the bare replay of its calls and the drawing of everything uncut, on the same
// frames, in turn
struct DrawingAgainstFloor {
    std::vector<double> ours, floor, uncut;
};

DrawingAgainstFloor MeasureAgainstFloor(benchmark::State& state) {
    BenchGame& game = Shared();
    engine::SdlGraphics& graphics = game.graphics();
    DrawingAgainstFloor out;
    std::vector<engine::RecordedDraw> calls;
    bool oursFirst = true;
    for (auto _ : state) {
        game.frame();
        calls.clear();
        CountFrame(&calls);
        const auto drawOurs = [&] { out.ours.push_back(MillisecondsOf([] { DrawNow(); })); };
        const auto drawFloor = [&] {
            out.floor.push_back(MillisecondsOf([&] {
                ReplayBare(graphics, calls);
                graphics.waitForPixels();
            }));
        };
        if (oursFirst) drawOurs(), drawFloor();
        else drawFloor(), drawOurs();
        oursFirst = !oursFirst;
        out.uncut.push_back(MillisecondsOf([] { DrawNow(false); }));
        state.SetIterationTime(out.ours.back() / 1000);
    }
    return out;
}

} // namespace

// 1. the heaviest frame's logic: the game layer's update alone, and the whole engine step undrawn
static void BM_HeaviestFrameLogic(benchmark::State& state) {
    if (!HeaviestFrameReady(state)) return;
    std::vector<double> update, step;
    for (auto _ : state) {
        update.push_back(MillisecondsOf([] { heaviest->update(1.0f / 60); }));
        step.push_back(MillisecondsOf([] { Shared().frame(); }));
        state.SetIterationTime(update.back() / 1000);
    }
    Scorecard card(state);
    card.figure("update_ms", Median(update), kLogicMs);
    card.info("engine_step_ms", Median(step));
    card.info("enemies", static_cast<double>(heaviest->arEnemies.size()));
}
BENCHMARK(BM_HeaviestFrameLogic)->Iterations(2 * kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// 1. the heaviest frame drawn: logic and drawing, waited for, and the pixels blended
static void BM_HeaviestFrameDrawn(benchmark::State& state) {
    if (!HeaviestFrameReady(state)) return;
    std::vector<double> frames, cpu;
    for (auto _ : state) {
        const Spent spent = SpentOn([] { Shared().drawnFrame(); });
        frames.push_back(spent.wallMs);
        cpu.push_back(spent.cpuMs);
        state.SetIterationTime(spent.wallMs / 1000);
    }
    const engine::DrawStats stats = CountFrame();
    const engine::DrawStats uncut = CountFrame(nullptr, false);
    Scorecard card(state);
    card.figure("frame_ms", Median(frames), kLogicAndDrawingMs);
    card.info("frame_cpu_ms", Median(cpu));
    card.figure("blended_screens", stats.blendedPixels / kScreenPixels, kBlendedScreens);
    card.info("opaque_screens", stats.opaquePixels / kScreenPixels);
    card.info("uncut_blended_screens", uncut.blendedPixels / kScreenPixels);
    card.info("calls", stats.calls);
}
BENCHMARK(BM_HeaviestFrameDrawn)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// 3. our drawing of the heaviest frame against its own SDL calls replayed bare, in the same run
static void BM_HeaviestFrameAgainstFloor(benchmark::State& state) {
    if (!HeaviestFrameReady(state)) return;
    const DrawingAgainstFloor times = MeasureAgainstFloor(state);
    const double ours = Median(times.ours), floor = Median(times.floor);
    Scorecard card(state);
    card.info("drawing_ms", ours);
    card.info("floor_ms", floor);
    card.figure("ratio", ours / floor, kFloorRatio);
    card.info("uncut_ms", Median(times.uncut));
}
BENCHMARK(BM_HeaviestFrameAgainstFloor)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// 2. the main scene while three newly unlocked balls rain down (3 x 70 spinning sprites)
static void BM_BallCeremony(benchmark::State& state) {
    if (!HeaviestFrameReady(state)) return;
    BenchGame& game = Shared();
    const std::string key = GameStageManager::getInstance()->GetStageScoreKey(1);
    ScoreManager::getInstance()->GetScoreItem(key)->Best_Score = 50;   // balls of 10, 30 and 50 open
    game.showMainScene();
    const auto balls = [] {
        int count = 0;
        for (engine::Node* node : engine::Director::getInstance()->getRunningScene()->getChildren().front()->getChildren())
            count += node->getLocalZOrder() == 9000;
        return count;
    };
    const int raining = balls();
    std::vector<double> frames, cpu;
    for (auto _ : state) {
        const Spent spent = SpentOn([&] { game.drawnFrame(); });
        frames.push_back(spent.wallMs);
        cpu.push_back(spent.cpuMs);
        state.SetIterationTime(spent.wallMs / 1000);
    }
    const engine::DrawStats stats = CountFrame();
    const engine::DrawStats uncut = CountFrame(nullptr, false);
    Scorecard card(state);
    card.figure("frame_ms", Median(frames), kFrameBudgetMs);
    card.info("frame_cpu_ms", Median(cpu));
    card.info("balls", raining);
    card.info("blended_screens", stats.blendedPixels / kScreenPixels);
    card.info("opaque_screens", stats.opaquePixels / kScreenPixels);
    card.info("uncut_blended_screens", uncut.blendedPixels / kScreenPixels);
}
// the first second: every ball still falling and spinning
BENCHMARK(BM_BallCeremony)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BenchGame::RunBenchmarks(argc, argv); }
