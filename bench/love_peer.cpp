// The game beside a LÖVE program drawing the same heaviest frame in the same 394 x 700 window on the
// same display (./scripts/bench gives it Xvfb) and llvmpipe. The frame is recorded once as the game
// draws it straight into the window and exported (its textures as PNGs, a list of its calls, in
// the window's pixels); bench/love replays it. Each round, one after the other in turn: the game's
// frame (its step drawn, presented and waited for, as bench_window_frames times it) and its launch
// (bench_launch's child in a window, a first start, spawn to the main scene's first frame drawn),
// then a LÖVE process: its launch (spawn to the replayed frame presented and waited for), its
// memory once that frame is up, and the same number of replayed frames. The figures are game ÷
// LÖVE: frame, launch, and the memory of the game holding the heaviest frame in its window against
// LÖVE's holding the replay. Both pictures are saved and compared. On all of llvmpipe's threads,
// then on one (the program runs itself again with LP_NUM_THREADS=1). Skipped with a note when
// Debian's love is not installed or there is no display.
//
// --keep FOLDER keeps the export and both pictures there (game.png, love.png).
#include "support/BenchGame.h"
#include "support/ChildProcess.h"
#include "support/Figures.h"
#include "support/HeaviestField.h"
#include "support/ProcessMemory.h"

#include "engine/backend/DrawExport.h"
#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/image/PngReader.h"
#include "engine/image/PngWriter.h"
#include "engine/scene/Director.h"
#include "engine/system/WindowFit.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 9;
constexpr int kFrames = 60;             // each round's, the game's and LÖVE's alike
constexpr int kWindowWidth = 394, kWindowHeight = 700;
constexpr const char* kThreads = "LP_NUM_THREADS";
constexpr const char* kKeepFlag = "--keep";

std::string keep;   // --keep's folder, or empty

bool OnOneThread() {
    const char* threads = std::getenv(kThreads);
    return threads && std::string(threads) == "1";
}

std::string Beside(const std::string& program) {
    std::error_code ec;
    return (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / program).string();
}

std::string NewFolder(const char* stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(stem) + "_XXXXXX")).string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// one LÖVE process: its launch, its memory with the frame up, its frames' median
struct LoveRun {
    double              launchMs = 0;
    double              residentMb = 0, anonymousMb = 0;
    double              frameMs = 0;
    bool                ok = false;
    std::string         said;               // what it printed, for a failure's note
};

LoveRun RunLove(const std::string& love, const std::string& frame, int frames, const std::string& screenshot = {}) {
    LoveRun run;
    std::vector<std::string> args{love, QUORVEL_LOVE_REPLAY, frame, "frames", std::to_string(frames)};
    if (!screenshot.empty()) args.insert(args.end(), {"screenshot", screenshot});
    ChildProcess child;
    std::string line;
    bool presented = false;
    run.launchMs = MillisecondsOf([&] { presented = child.start(args, true) && child.readUntil('\n', line); });
    run.said = line;
    presented = presented && line == "presented\n";
    while (child.readUntil('\n', line)) {
        run.said += line;
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "memory") words >> run.residentMb >> run.anonymousMb;
        else if (key == "frame_ms") words >> run.frameMs;
    }
    run.ok = child.wait() == 0 && presented && run.residentMb > 0 && (frames == 0 || run.frameMs > 0);
    return run;
}

// the game's first start in a window, as bench_launch times it: spawn to the first frame drawn
double GameLaunchMs() {
    const std::string folder = NewFolder("quorvel_peer_launch");
    if (folder.empty()) return 0;
    ChildProcess child;
    std::string word;
    bool told = false;
    const double ms = MillisecondsOf([&] {
        told = child.start({Beside("bench_launch"), "--launch-child", folder + "/data", folder + "/times", "{fd}", "en",
                            "US", "window"},
                           false) &&
               child.readUntil('!', word);
    });
    const bool ok = child.wait() == 0 && told;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return ok ? ms : 0;
}

// how far two pictures of one size are apart: RGB only (a window's alpha is no part of what shows)
struct Apart {
    double              meanDifference = 0;     // of the colour channels, 0..255
    double              pixelsOffPercent = 0;   // pixels with a channel off by more than 8
    int                 most = 0;               // the largest difference of a channel
    bool                ok = false;
};

Apart Compare(const std::vector<uint8_t>& ours, const std::string& theirsPng, int w, int h) {
    Apart apart;
    std::ifstream in(theirsPng, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::PngReader reader(file.data(), file.size());
    if (reader.status() != engine::PngStatus::Ok || reader.width() != w || reader.height() != h) return apart;
    std::vector<uint8_t> theirs(ours.size());
    if (reader.decode(theirs.data(), static_cast<std::size_t>(w) * 4) != engine::PngStatus::Ok) return apart;
    double sum = 0;
    std::size_t off = 0;
    for (std::size_t p = 0; p + 3 < ours.size(); p += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const int d = std::abs(ours[p + c] - theirs[p + c]);
            sum += d;
            worst = std::max(worst, d);
        }
        off += worst > 8;
        apart.most = std::max(apart.most, worst);
    }
    const double pixels = static_cast<double>(ours.size() / 4);
    apart.meanDifference = sum / (pixels * 3);
    apart.pixelsOffPercent = 100.0 * static_cast<double>(off) / pixels;
    apart.ok = true;
    return apart;
}

// the frame drawn straight into the window with its calls recorded, its pixels read before the
// present, and the calls exported to `folder` with the textures they draw
bool ExportFrame(engine::SdlGraphics& graphics, const std::string& folder, std::vector<uint8_t>& picture, int& w,
                 int& h, std::string& error) {
    SDL_Renderer* renderer = graphics.sdlRenderer();
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const engine::Texture* screen = graphics.screen();
    const engine::Placement placed =
        engine::placePicture({static_cast<float>(w), static_cast<float>(h)},
                             {static_cast<float>(screen->getPixelWidth()), static_cast<float>(screen->getPixelHeight())});
    const SDL_Rect place{static_cast<int>(std::lround(placed.x)), static_cast<int>(std::lround(placed.y)),
                         static_cast<int>(std::lround(placed.width)), static_cast<int>(std::lround(placed.height))};
    struct Recorder : engine::DrawObserver {
        std::vector<engine::RecordedDraw> calls;
        void drawn(const engine::DrawCall& call) override { calls.push_back(engine::RecordedDraw::of(call)); }
    } recorder;
    graphics.observe(&recorder);
    graphics.drawFrameInWindow(engine::Director::getInstance()->getRunningScene(), place);
    graphics.observe(nullptr);
    graphics.waitForPixels();
    picture.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.data(), w * 4) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_RenderPresent(renderer);
    return engine::exportDraws(renderer, recorder.calls, w, h, {place.x, place.y}, folder, error) &&
           (engine::writeRgbaPng(folder + "/game.png", picture.data(), w, h) || (error = "cannot write game.png", false));
}

void LovePeer(benchmark::State& state) {
    const std::string love = FindOnPath("love");
    if (love.empty()) {
        state.SkipWithError("skipped: Debian's love is not installed (./scripts/setup bench)");
        return;
    }
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display for a window (run under xvfb-run, as ./scripts/bench does)");
        return;
    }
    BenchGame game({.windowed = true, .onDisplay = true});
    if (!MakeHeaviestField(game)) {
        state.SkipWithError("the heaviest field could not be set up");
        return;
    }
    SDL_SetWindowSize(game.platform().window(), kWindowWidth, kWindowHeight);
    engine::Director::getInstance()->setAnimationInterval(0);
    engine::SdlGraphics& graphics = game.graphics();
    for (int i = 0; i < 3; ++i) game.drawnFrame();
    // the game's memory with the frame up, before the export reads anything back
    const double gameResident = ResidentMegabytes(), gameAnonymous = AnonymousMegabytes();
    const std::string folder = keep.empty() ? NewFolder("quorvel_love_peer") : keep;
    std::vector<uint8_t> picture;
    int w = 0, h = 0;
    std::string error;
    if (folder.empty() || !ExportFrame(graphics, folder, picture, w, h, error)) {
        state.SkipWithError(("the frame could not be exported: " + error).c_str());
        return;
    }
    const LoveRun shot = RunLove(love, folder, 0, folder + "/love.png");
    const Apart apart = shot.ok ? Compare(picture, folder + "/love.png", w, h) : Apart{};
    std::vector<double> ours, loveFrames, gameLaunches, loveLaunches, loveResident, loveAnonymous;
    bool gameFirst = true;
    bool failed = !shot.ok || !apart.ok;
    for (auto _ : state) {
        if (failed) continue;
        const auto runGame = [&] {
            const double launch = GameLaunchMs();
            if (launch > 0) gameLaunches.push_back(launch);
            else failed = true;
            for (int i = 0; i < kFrames; ++i) ours.push_back(MillisecondsOf([&] { game.drawnFrame(); }));
        };
        const auto runLove = [&] {
            const LoveRun run = RunLove(love, folder, kFrames);
            if (!run.ok) {
                failed = true;
                error = run.said;
                return;
            }
            loveLaunches.push_back(run.launchMs);
            loveFrames.push_back(run.frameMs);
            loveResident.push_back(run.residentMb);
            loveAnonymous.push_back(run.anonymousMb);
        };
        if (gameFirst) runGame(), runLove();
        else runLove(), runGame();
        gameFirst = !gameFirst;
        state.SetIterationTime(Median(ours) / 1000);
    }
    if (keep.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    if (failed) {
        state.SkipWithError(("the LÖVE replay failed: " + (shot.ok ? error : shot.said)).c_str());
        return;
    }
    Scorecard card(state);
    card.info("frame_ratio", Median(ours) / Median(loveFrames));
    card.info("launch_ratio", Median(gameLaunches) / Median(loveLaunches));
    card.info("resident_ratio", gameResident / Median(loveResident));
    card.info("anonymous_ratio", gameAnonymous / Median(loveAnonymous));
    card.info("game_frame_ms", Median(ours));
    card.info("love_frame_ms", Median(loveFrames));
    card.info("game_launch_ms", Median(gameLaunches));
    card.info("love_launch_ms", Median(loveLaunches));
    card.info("game_resident_MB", gameResident);
    card.info("love_resident_MB", Median(loveResident));
    card.info("game_anonymous_MB", gameAnonymous);
    card.info("love_anonymous_MB", Median(loveAnonymous));
    card.info("picture_mean_difference", apart.meanDifference);
    card.info("picture_pixels_off_percent", apart.pixelsOffPercent);
    card.info("picture_most_difference", apart.most);
    state.SetLabel("game / LOVE");
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> again(argv, argv + argc);   // before the benchmark library takes its flags out
    again.push_back(nullptr);
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], kKeepFlag) == 0 && i + 1 < argc) keep = argv[++i];
        else rest.push_back(argv[i]);
    }
    if (!keep.empty() && OnOneThread()) keep += "/one_thread";
    // no sound device here: the game's launches would say so each time, after their first frame
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string name = OnOneThread() ? "BM_LovePeer/one_thread" : "BM_LovePeer/all_threads";
    benchmark::RegisterBenchmark(name.c_str(), LovePeer)->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMillisecond);
    int count = static_cast<int>(rest.size());
    const int status = BenchGame::RunBenchmarks(count, rest.data());
    if (status != 0 || OnOneThread() || FindOnPath("love").empty()) return status;
    // again, on one of llvmpipe's threads: the driver reads it when it loads
    setenv(kThreads, "1", 1);
    pid_t pid = 0;
    if (posix_spawn(&pid, again[0], nullptr, nullptr, again.data(), environ) != 0) return 1;
    int childStatus = 0;
    waitpid(pid, &childStatus, 0);
    return WIFEXITED(childStatus) ? WEXITSTATUS(childStatus) : 1;
}
