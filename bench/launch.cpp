// Launch to the first drawn frame of the main scene, as a whole process, against its floor: this
// program starts itself again with --launch-child, which boots the game as the program does
// (folders, host, lock, screen, GameApp), lets the intro go straight on to the main scene (its
// waits skipped), draws that frame, waits for its pixels and says so down a pipe; and with
// --floor-child, a bare program that makes the same window and renderer (same hints, flags and
// size: the design's hidden, in a window the display's fit) and presents one frame, and says so.
// Both are timed from the spawn to that word, one after the other in turn, and the figure is the
// ratio of their medians: the machine's load stretches both alike. Headless (SDL's offscreen video) and in a window (the display of $DISPLAY, e.g.
// under Xvfb; skipped with a note when there is none); a first start (a new data folder), a
// returning player's (the folder of an earlier start) and a Korean first start (other fonts, one
// of them 4.6 MB). The exit that follows is timed too, apart.
#include "support/ChildProcess.h"
#include "support/Figures.h"

#include "app/GameApp.h"
#include "app/GameEnvironment.h"
#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/FileUtils.h"
#include "engine/store/FolderLock.h"
#include "engine/system/WindowFit.h"
#include "ui/front/Intro.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

constexpr double kFloorRatio = 1.25;
constexpr const char* kChildFlag = "--launch-child";
constexpr const char* kFloorFlag = "--floor-child";
constexpr const char* kSaveFlag = "--save";
constexpr const char* kWindowMode = "window";
constexpr const char* kHeadlessMode = "headless";

// a player's language and country
struct Locale {
    const char*         language;
    const char*         country;
};
constexpr Locale kEnglish{"en", "US"};
constexpr Locale kKorean{"ko", "KR"};

std::string self;   // this program's path

// the child: up to the main scene's first frame, told on `signal`; `save` also leaves through the
// background handler
int LaunchChild(const std::string& dataDir, const std::string& report, int signal, const Locale& locale, bool window,
                bool save) {
    const auto began = std::chrono::steady_clock::now();
    const auto since = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    };
    std::string error;
    const GameEnvironmentOptions environment{.dataDir = dataDir, .language = locale.language, .country = locale.country, .seed = 7,
                                             .startTime = 1767225600};
    if (!SetUpGameEnvironment(environment, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const engine::FolderLock lock(engine::FileUtils::shared().getWritablePath());
    engine::SdlPlatform platform(GamePlatformConfig(!window));
    if (!lock.isHeld() || !platform.open() || !platform.launch(*GameApp::getInstance())) return 1;
    const double launched = since();
    // the intro's waits skipped: straight on to the main scene
    for (engine::Node* node : engine::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* intro = dynamic_cast<Intro*>(node)) intro->GoMainScene(0);
    platform.drawNextFrame();
    platform.step();
    platform.graphics().waitForPixels();
    const double drawn = since();
    const char word = '!';
    if (write(signal, &word, 1) != 1) return 1;
    close(signal);
    std::ofstream(report) << launched << " " << drawn << "\n";
    if (save) platform.enterBackground();
    return 0;
}

// the floor: the game's hints, window and renderer, one frame cleared, presented and waited for
int FloorChild(int signal, bool window) {
    if (!window) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (window ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
    // the size the game opens: its design size hidden, in a window the largest of its shape the display takes
    engine::Size size = GamePlatformConfig(!window).designSize;
    SDL_Rect usable;
    if (window && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = engine::openingWindowSize({static_cast<float>(usable.w), static_cast<float>(usable.h)}, size);
    SDL_Window* screen = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height), flags);
    SDL_Renderer* renderer =
        screen ? SDL_CreateRenderer(screen, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (auto* finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) finish();
    const char word = '!';
    if (write(signal, &word, 1) != 1) return 1;
    close(signal);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(screen);
    SDL_Quit();
    return 0;
}

struct ChildRun {
    double              processMs = 0;      // spawn to the first frame drawn
    double              exitMs = 0;         // the first frame drawn to the exit
    double              launchedMs = 0;     // inside it: GameApp's launch done
    double              drawnMs = 0;        // inside it: the main scene's first frame drawn
    bool                ok = false;
};

// spawns this program with args and times it up to its word down the pipe (whose end is the
// argument "{fd}"), then to its exit
ChildRun Spawn(std::vector<std::string> args) {
    ChildRun run;
    args.insert(args.begin(), self);
    ChildProcess child;
    bool told = false;
    run.processMs = MillisecondsOf([&] {
        std::string said;
        told = child.start(args, false) && child.readUntil('!', said);
    });
    int status = -1;
    run.exitMs = MillisecondsOf([&] { status = child.wait(); });
    run.ok = told && status == 0;
    return run;
}

ChildRun RunChild(const std::string& dataDir, bool save, bool window, const Locale& locale = kEnglish) {
    const std::string report = dataDir + ".times";
    std::vector<std::string> args{kChildFlag, dataDir, report, "{fd}", locale.language, locale.country,
                                  window ? kWindowMode : kHeadlessMode};
    if (save) args.emplace_back(kSaveFlag);
    ChildRun run = Spawn(args);
    std::ifstream in(report);
    run.ok = run.ok && (in >> run.launchedMs >> run.drawnMs);
    return run;
}

ChildRun RunFloor(bool window) { return Spawn({kFloorFlag, "{fd}", window ? kWindowMode : kHeadlessMode}); }

// a window needs a display
bool CanRun(benchmark::State& state, bool window) {
    if (!window || std::getenv("DISPLAY")) return true;
    state.SkipWithError("no display for a window (run under xvfb-run, as ./scripts/bench does)");
    return false;
}

void Report(benchmark::State& state, const std::vector<ChildRun>& runs, const std::vector<double>& floor) {
    std::vector<double> process, exits, launched, drawn, beforeMain;
    for (const ChildRun& run : runs) {
        process.push_back(run.processMs);
        exits.push_back(run.exitMs);
        launched.push_back(run.launchedMs);
        drawn.push_back(run.drawnMs);
        // the spawn, the loader and the libraries' own start, up to the child's first line
        beforeMain.push_back(run.processMs - run.drawnMs);
    }
    Scorecard card(state);
    card.figure("ratio_to_floor", Median(process) / Median(floor), kFloorRatio);
    card.info("process_ms", Median(process));
    card.info("floor_ms", Median(floor));
    card.info("in_process_launched_ms", Median(launched));
    card.info("in_process_first_frame_ms", Median(drawn));
    card.info("before_main_ms", Median(beforeMain));
    card.info("then_exit_ms", Median(exits));
}

// the floor's run beside each of the game's, first one and then the other in turn
bool FloorBeside(benchmark::State& state, bool window, const std::function<bool()>& game, std::vector<double>& floor,
                 bool& gameFirst) {
    const auto runFloor = [&] {
        const ChildRun run = RunFloor(window);
        if (run.ok) floor.push_back(run.processMs);
        return run.ok;
    };
    const bool ok = gameFirst ? game() && runFloor() : runFloor() && game();
    gameFirst = !gameFirst;
    if (!ok) state.SkipWithError("a launch failed");
    return ok;
}

void FirstLaunches(benchmark::State& state, const Locale& locale, bool window) {
    if (!CanRun(state, window)) return;
    std::vector<ChildRun> runs;
    std::vector<double> floor;
    bool gameFirst = true;
    for (auto _ : state) {
        const auto game = [&] {
            const std::string folder = NewTempFolder("quorvel_launch");
            const ChildRun run = RunChild(folder + "/data", false, window, locale);
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
            std::filesystem::remove(folder + "/data.times", ec);
            if (run.ok) runs.push_back(run);
            return run.ok;
        };
        if (!FloorBeside(state, window, game, floor, gameFirst)) return;
        state.SetIterationTime(runs.back().processMs / 1000);
    }
    Report(state, runs, floor);
}

void ReturningLaunches(benchmark::State& state, bool window) {
    if (!CanRun(state, window)) return;
    const std::string folder = NewTempFolder("quorvel_launch");
    const std::string data = folder + "/data";
    if (!RunChild(data, true, window).ok) {
        state.SkipWithError("the first launch failed");
        return;
    }
    std::vector<ChildRun> runs;
    std::vector<double> floor;
    bool gameFirst = true;
    for (auto _ : state) {
        const auto game = [&] {
            const ChildRun run = RunChild(data, false, window);
            if (run.ok) runs.push_back(run);
            return run.ok;
        };
        if (!FloorBeside(state, window, game, floor, gameFirst)) break;
        state.SetIterationTime(runs.back().processMs / 1000);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    Report(state, runs, floor);
}

} // namespace

static void BM_FirstLaunch(benchmark::State& state) { FirstLaunches(state, kEnglish, false); }
BENCHMARK(BM_FirstLaunch)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_FirstLaunchInAWindow(benchmark::State& state) { FirstLaunches(state, kEnglish, true); }
BENCHMARK(BM_FirstLaunchInAWindow)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_FirstLaunchKorean(benchmark::State& state) { FirstLaunches(state, kKorean, false); }
BENCHMARK(BM_FirstLaunchKorean)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_ReturningLaunch(benchmark::State& state) { ReturningLaunches(state, false); }
BENCHMARK(BM_ReturningLaunch)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_ReturningLaunchInAWindow(benchmark::State& state) { ReturningLaunches(state, true); }
BENCHMARK(BM_ReturningLaunchInAWindow)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    self = argv[0];
    if (argc >= 8 && std::strcmp(argv[1], kChildFlag) == 0)
        return LaunchChild(argv[2], argv[3], std::atoi(argv[4]), Locale{argv[5], argv[6]},
                           std::strcmp(argv[7], kWindowMode) == 0, argc >= 9 && std::strcmp(argv[8], kSaveFlag) == 0);
    if (argc >= 4 && std::strcmp(argv[1], kFloorFlag) == 0)
        return FloorChild(std::atoi(argv[2]), std::strcmp(argv[3], kWindowMode) == 0);
    // no sound device here: the window's children would say so on every launch, after the frame
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
