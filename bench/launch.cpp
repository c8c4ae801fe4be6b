// Launch to the first drawn frame of the main scene, as a whole process: this program starts
// itself again with --launch-child, which boots the game as the program does (folders, host, lock,
// headless screen, GameApp), lets the intro go straight on to the main scene (its waits skipped),
// draws that frame, waits for its pixels and says so down a pipe. Timed from the spawn to that
// word, for a first start (a new data folder) and a returning player's (the folder of an earlier
// start), in English, and a first start in Korean (other fonts, one of them 4.6 MB); the exit that
// follows is timed too, apart.
#include "support/Figures.h"

#include "app/GameApp.h"
#include "app/GameEnvironment.h"
#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/FileUtils.h"
#include "engine/store/FolderLock.h"
#include "ui/Intro.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace {

constexpr double kLaunchMs = 120;
constexpr const char* kChildFlag = "--launch-child";
constexpr const char* kSaveFlag = "--save";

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
int LaunchChild(const std::string& dataDir, const std::string& report, int signal, const Locale& locale, bool save) {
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
    engine::SdlPlatform platform(engine::PlatformConfig{.headless = true});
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

struct ChildRun {
    double              processMs = 0;      // spawn to the first frame drawn
    double              exitMs = 0;         // the first frame drawn to the exit
    double              launchedMs = 0;     // inside it: GameApp's launch done
    double              drawnMs = 0;        // inside it: the main scene's first frame drawn
    bool                ok = false;
};

ChildRun RunChild(const std::string& dataDir, bool save, const Locale& locale = kEnglish) {
    ChildRun run;
    const std::string report = dataDir + ".times";
    int signal[2];
    if (pipe(signal) != 0) return run;
    std::vector<std::string> args{self, kChildFlag, dataDir, report, std::to_string(signal[1]), locale.language,
                                  locale.country};
    if (save) args.emplace_back(kSaveFlag);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    char word = 0;
    bool told = false;
    run.processMs = MillisecondsOf([&] {
        if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return;
        close(signal[1]);
        told = read(signal[0], &word, 1) == 1;
    });
    run.exitMs = MillisecondsOf([&] {
        if (pid > 0) waitpid(pid, &status, 0);
    });
    if (pid <= 0) close(signal[1]);
    close(signal[0]);
    std::ifstream in(report);
    run.ok = told && WIFEXITED(status) && WEXITSTATUS(status) == 0 && (in >> run.launchedMs >> run.drawnMs);
    return run;
}

std::string NewFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel_launch_XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

void Report(benchmark::State& state, const std::vector<ChildRun>& runs) {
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
    card.figure("process_ms", Median(process), kLaunchMs);
    card.info("in_process_launched_ms", Median(launched));
    card.info("in_process_first_frame_ms", Median(drawn));
    card.info("before_main_ms", Median(beforeMain));
    card.info("then_exit_ms", Median(exits));
}

void FirstLaunches(benchmark::State& state, const Locale& locale) {
    std::vector<ChildRun> runs;
    for (auto _ : state) {
        const std::string folder = NewFolder();
        const ChildRun run = RunChild(folder + "/data", false, locale);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::filesystem::remove(folder + "/data.times", ec);
        if (!run.ok) {
            state.SkipWithError("the launch failed");
            return;
        }
        runs.push_back(run);
        state.SetIterationTime(run.processMs / 1000);
    }
    Report(state, runs);
}

} // namespace

static void BM_FirstLaunch(benchmark::State& state) { FirstLaunches(state, kEnglish); }
BENCHMARK(BM_FirstLaunch)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_FirstLaunchKorean(benchmark::State& state) { FirstLaunches(state, kKorean); }
BENCHMARK(BM_FirstLaunchKorean)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_ReturningLaunch(benchmark::State& state) {
    const std::string folder = NewFolder();
    const std::string data = folder + "/data";
    if (!RunChild(data, true).ok) {
        state.SkipWithError("the first launch failed");
        return;
    }
    std::vector<ChildRun> runs;
    for (auto _ : state) {
        const ChildRun run = RunChild(data, false);
        if (!run.ok) {
            state.SkipWithError("the launch failed");
            break;
        }
        runs.push_back(run);
        state.SetIterationTime(run.processMs / 1000);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    Report(state, runs);
}
BENCHMARK(BM_ReturningLaunch)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    self = argv[0];
    if (argc >= 7 && std::strcmp(argv[1], kChildFlag) == 0)
        return LaunchChild(argv[2], argv[3], std::atoi(argv[4]), Locale{argv[5], argv[6]},
                           argc >= 8 && std::strcmp(argv[7], kSaveFlag) == 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
